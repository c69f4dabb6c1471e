/*
 * Holds a plist value as a type tag plus one field per kind of content. Containers share items_,
 * and a dictionary adds keys_, whose entry i names item i. The as... readers convert between
 * scalar types and return the caller's default when that cannot be done. Lookups that miss through
 * at() or [] give one shared null value, so chained access through missing entries stays valid.
 */
#include "engine/formats/PlistValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

const PlistValue& nullValue() {
    static const PlistValue none;
    return none;
}

// The whole of `s` (surrounding blanks allowed) as a number.
bool parseWholeNumber(const std::string& s, double& out) {
    // strtod skips leading blanks itself and the loop below skips trailing ones, so " 12 " is 12
    // while "12px", blank text and "nan" are refused. On refusal out is not written.
    const char* begin = s.c_str();
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end != '\0' || !std::isfinite(d)) return false;
    out = d;
    return true;
}

}  // namespace

// Gives the shortest text that reads back as the same double: 0.1 becomes "0.1" and 5.0 becomes
// "5". Infinities and NaN become "0".
std::string formatPlistReal(double d) {
    if (!std::isfinite(d)) return "0";
    char buf[64];
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no floating-point to_chars: the shortest
    // precision that reads back as the same number gives the same text.
    for (int digits = 1; digits <= 17; ++digits) {
        // For 0.25, one digit prints "0.2", which reads back different; two digits print "0.25"
        // and the loop stops. Seventeen digits are enough for any double.
        std::snprintf(buf, sizeof buf, "%.*g", digits, d);
        if (std::strtod(buf, nullptr) == d) break;
    }
    return buf;
#else
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    // to_chars writes no terminator, so the end comes from res.ptr.
    return std::string(buf, res.ptr);
#endif
}

PlistValue PlistValue::string(std::string s) {
    PlistValue v;
    v.type_ = Type::String;
    v.str_ = std::move(s);
    return v;
}

PlistValue PlistValue::integer(int64_t i) {
    PlistValue v;
    v.type_ = Type::Integer;
    v.int_ = i;
    return v;
}

PlistValue PlistValue::real(double d) {
    PlistValue v;
    v.type_ = Type::Real;
    v.real_ = d;
    return v;
}

PlistValue PlistValue::boolean(bool b) {
    PlistValue v;
    v.type_ = Type::Boolean;
    v.bool_ = b;
    return v;
}

PlistValue PlistValue::array() {
    PlistValue v;
    v.type_ = Type::Array;
    return v;
}

PlistValue PlistValue::dict() {
    PlistValue v;
    v.type_ = Type::Dict;
    return v;
}

int64_t PlistValue::asInt(int64_t def) const {
    // Reals outside the integer range would be undefined to convert.
    auto fromReal = [def](double d) { return (d > -9.2e18 && d < 9.2e18) ? static_cast<int64_t>(d) : def; };
    switch (type_) {
        case Type::Integer: return int_;
        case Type::Real: return fromReal(real_);
        case Type::Boolean: return bool_ ? 1 : 0;
        case Type::String: {
            double d;
            return parseWholeNumber(str_, d) ? fromReal(d) : def;
        }
        default: return def;
    }
}

double PlistValue::asReal(double def) const {
    switch (type_) {
        case Type::Integer: return static_cast<double>(int_);
        case Type::Real: return real_;
        case Type::Boolean: return bool_ ? 1 : 0;
        case Type::String: {
            double d;
            return parseWholeNumber(str_, d) ? d : def;
        }
        default: return def;
    }
}

bool PlistValue::asBool(bool def) const {
    // Strings must match one of these words exactly: "True" or " yes" falls through to the
    // default.
    static const struct {
        const char* text;
        bool value;
    } words[] = {{"true", true}, {"yes", true}, {"1", true}, {"false", false}, {"no", false}, {"0", false}};
    switch (type_) {
        case Type::Boolean: return bool_;
        case Type::Integer: return int_ != 0;
        case Type::Real: return real_ != 0;
        case Type::String:
            for (const auto& w : words)
                if (str_ == w.text) return w.value;
            return def;
        default: return def;
    }
}

std::string PlistValue::asString(const std::string& def) const {
    switch (type_) {
        case Type::String: return str_;
        case Type::Integer: return std::to_string(int_);
        case Type::Real: return formatPlistReal(real_);
        case Type::Boolean: return bool_ ? "true" : "false";
        // Null values and containers have no text form here and give the default.
        default: return def;
    }
}

const PlistValue& PlistValue::at(size_t i) const { return i < items_.size() ? items_[i] : nullValue(); }

// A linear search. The pointer leads into items_, so a later set() that adds a key can leave it
// dangling.
const PlistValue* PlistValue::find(const std::string& key) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    const PlistValue* v = find(key);
    return v ? *v : nullValue();
}

void PlistValue::push(PlistValue v) {
    // On anything but an array the value is dropped without notice; set() does the same for
    // anything but a dictionary.
    if (type_ == Type::Array) items_.push_back(std::move(v));
}

// Replaces in place or appends to both vectors, which keeps them equal in length and in insertion
// order. Setting a, b, then a again leaves the keys a, b with the new value under a.
void PlistValue::set(const std::string& key, PlistValue v) {
    if (type_ != Type::Dict) return;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            items_[i] = std::move(v);
            return;
        }
    }
    keys_.push_back(key);
    items_.push_back(std::move(v));
}

// Types must match first, so integer 1 and real 1 differ. Dictionaries compare in order: the same
// pairs inserted in another order are unequal. Two nulls reach the default case and are equal.
bool PlistValue::operator==(const PlistValue& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::String: return str_ == o.str_;
        case Type::Integer: return int_ == o.int_;
        case Type::Real: return real_ == o.real_;
        case Type::Boolean: return bool_ == o.bool_;
        case Type::Array:
        case Type::Dict: return keys_ == o.keys_ && items_ == o.items_;
        default: return true;
    }
}

}  // namespace eng
