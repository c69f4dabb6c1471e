/*
 * Builds JSON text by appending to one string as calls come in. Values, keys and opening brackets
 * go through separator(), which decides about the comma from a stack with one flag per open
 * container. The caller keeps the order valid: each end call needs its begin, and a key needs a
 * value after it.
 */
#include "engine/base/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace eng {

std::string jsonEscape(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    // Unsigned, so UTF-8 bytes from 0x80 up are not taken for negative control characters and pass
    // through unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

// In [1,2] the first value finds the flag true and clears it; the second finds it false and writes
// the comma. After a key, that key has already dealt with the comma.
void JsonWriter::separator() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::beginObject() {
    separator();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::endObject() {
    out_ += '}';
    first_.pop_back();
}

void JsonWriter::beginArray() {
    separator();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::endArray() {
    out_ += ']';
    first_.pop_back();
}

void JsonWriter::key(const std::string& k) {
    separator();
    out_ += '"' + jsonEscape(k) + "\":";
    afterKey_ = true;
}

void JsonWriter::value(const std::string& v) {
    separator();
    out_ += '"' + jsonEscape(v) + '"';
}

void JsonWriter::value(double v) {
    separator();
    if (!std::isfinite(v)) {
        out_ += "null";
        return;
    }
    char buf[32];
    // Two decimals are plenty for pixels and keep dumps stable across platforms.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // Small negatives round to this: -0.001 prints as "-0.00" and is trimmed to "-0".
    if (s == "-0") s = "0";
    out_ += s;
}

void JsonWriter::value(int v) {
    separator();
    out_ += std::to_string(v);
}

void JsonWriter::value(bool v) {
    separator();
    out_ += v ? "true" : "false";
}

void JsonWriter::null() {
    separator();
    out_ += "null";
}

}  // namespace eng
