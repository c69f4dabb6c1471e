/*
 * Reads XML property lists into PlistValue trees and flattens arrays of dictionaries into string
 * maps. tinyxml2 first builds the XML tree; Reader then descends through it, with read() choosing
 * a method by element name and the dict and array methods calling read() again for what they hold.
 * The first fault is kept in the reader's error text, which makes the calls above it give up, and
 * parseString() logs it once and returns null.
 */
#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/formats/Plist.h"
#include "engine/platform/FileUtils.h"

namespace eng {

namespace {

// Deeper nesting than any real file has is taken as hostile (and would eat the stack).
constexpr int kMaxDepth = 200;

std::string trimmed(const std::string& s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// Good for one document: error is not reset, so after a fault further reads return null at once.
class Reader {
public:
    // Empty until the first fault; reading stops there.
    std::string error;

    PlistValue read(const tinyxml2::XMLElement* e, int depth) {
        if (!error.empty()) return {};
        // The outermost value has depth 0 and each container adds one, so depth 200 is still read
        // and 201 is refused.
        if (depth > kMaxDepth) return fail(e, "nested too deeply");
        std::string tag = e->Name();
        // Pairs an element name with its reading method. The methods share one signature to fit
        // the table, which is why some take a depth or an element they do not use.
        struct Kind {
            const char* tag;
            PlistValue (Reader::*read)(const tinyxml2::XMLElement*, int);
        };
        // clang-format off
        static const Kind kinds[] = {
            {"dict", &Reader::readDict},       {"array", &Reader::readArray}, {"string", &Reader::readString},
            {"data", &Reader::readString},     {"date", &Reader::readString}, {"integer", &Reader::readInteger},
            {"real", &Reader::readReal},       {"true", &Reader::readTrue},   {"false", &Reader::readFalse},
        };
        // clang-format on
        for (const auto& k : kinds)
            if (tag == k.tag) return (this->*k.read)(e, depth);
        return fail(e, "unknown element <" + tag + ">");
    }

private:
    PlistValue fail(const tinyxml2::XMLElement* e, const std::string& what) {
        // The first fault wins, so a later one met while the calls unwind cannot hide the line
        // where the trouble began.
        if (error.empty()) error = "line " + std::to_string(e->GetLineNum()) + ": " + what;
        return {};
    }

    // All text inside a scalar element; an element inside one is a fault.
    bool textOf(const tinyxml2::XMLElement* e, std::string& out) {
        out.clear();
        // Text may come in several pieces, for example split by a comment or held in CDATA. The
        // pieces are joined and comments dropped, so "ab", a comment and "cd" give "abcd".
        for (const tinyxml2::XMLNode* n = e->FirstChild(); n; n = n->NextSibling()) {
            if (const tinyxml2::XMLText* t = n->ToText())
                out += t->Value();
            else if (n->ToElement()) {
                fail(e, std::string("<") + e->Name() + "> holds an element");
                return false;
            }
        }
        return true;
    }

    // Children must alternate between key and value. Each round takes a key and the element after
    // it, then moves k onto the value so that the loop's step lands on the next key. A repeated
    // key keeps its first position but takes the last value, as set() replaces.
    PlistValue readDict(const tinyxml2::XMLElement* e, int depth) {
        PlistValue dict = PlistValue::dict();
        for (const tinyxml2::XMLElement* k = e->FirstChildElement(); k && error.empty(); k = k->NextSiblingElement()) {
            if (std::string(k->Name()) != "key")
                return fail(k, std::string("<") + k->Name() + "> where a <key> belongs");
            std::string key;
            if (!textOf(k, key)) return {};
            const tinyxml2::XMLElement* v = k->NextSiblingElement();
            if (!v) return fail(k, "key \"" + key + "\" has no value");
            // If the value fails to read, a null is stored here, but the loop then ends and the
            // whole dictionary is dropped.
            dict.set(key, read(v, depth + 1));
            k = v;
        }
        return error.empty() ? dict : PlistValue();
    }

    PlistValue readArray(const tinyxml2::XMLElement* e, int depth) {
        PlistValue arr = PlistValue::array();
        for (const tinyxml2::XMLElement* c = e->FirstChildElement(); c && error.empty(); c = c->NextSiblingElement())
            arr.push(read(c, depth + 1));
        // A fault in any element discards the array, so a caller never gets half of one.
        return error.empty() ? arr : PlistValue();
    }

    PlistValue readString(const tinyxml2::XMLElement* e, int) {
        std::string s;
        if (!textOf(e, s)) return {};
        // Encoded bytes and dates are kept as text; blanks around them mean nothing.
        if (std::string(e->Name()) != "string") s = trimmed(s);
        return PlistValue::string(std::move(s));
    }

    PlistValue readInteger(const tinyxml2::XMLElement* e, int) {
        std::string s;
        if (!textOf(e, s)) return {};
        s = trimmed(s);
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // make a good number look out of range.
        errno = 0;
        long long i = std::strtoll(s.c_str(), &end, 10);
        // The end test refuses leftovers such as the "px" in "12px". Empty text needs its own
        // test, because there end already stands on the terminator.
        if (s.empty() || *end != '\0') return fail(e, "\"" + s + "\" is not an integer");
        if (errno == ERANGE) return fail(e, "integer " + s + " is out of range");
        return PlistValue::integer(i);
    }

    PlistValue readReal(const tinyxml2::XMLElement* e, int) {
        std::string s;
        if (!textOf(e, s)) return {};
        s = trimmed(s);
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        // strtod also accepts "inf" and "nan" and turns 1e999 into infinity; the finite test
        // refuses all three.
        if (s.empty() || *end != '\0' || !std::isfinite(d)) return fail(e, "\"" + s + "\" is not a real number");
        return PlistValue::real(d);
    }

    PlistValue readTrue(const tinyxml2::XMLElement*, int) { return PlistValue::boolean(true); }
    PlistValue readFalse(const tinyxml2::XMLElement*, int) { return PlistValue::boolean(false); }
};

}  // namespace

// Checks the frame in steps, each with its own log line: well-formed XML, a plist root, exactly
// one value in it. The elements handed to the reader belong to doc, which therefore has to outlive
// the read.
PlistValue Plist::parseString(const std::string& text, const std::string& sourceName) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        log("plist %s: not well-formed XML (line %d: %s)", sourceName.c_str(), doc.ErrorLineNum(), doc.ErrorName());
        return {};
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::string(root->Name()) != "plist") {
        log("plist %s: root element is <%s>, expected <plist>", sourceName.c_str(), root ? root->Name() : "");
        return {};
    }
    const tinyxml2::XMLElement* value = root->FirstChildElement();
    if (!value) {
        log("plist %s: <plist> holds no value", sourceName.c_str());
        return {};
    }
    if (value->NextSiblingElement()) {
        log("plist %s: <plist> holds more than one value", sourceName.c_str());
        return {};
    }
    Reader reader;
    PlistValue result = reader.read(value, 0);
    if (!reader.error.empty()) {
        log("plist %s: %s", sourceName.c_str(), reader.error.c_str());
        return {};
    }
    return result;
}

// The full path is used for reading, while log lines carry the name the caller asked for.
PlistValue Plist::loadFile(const std::string& resourceName) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(resourceName);
    std::string text;
    if (full.empty() || !FileUtils::readWholeFile(full, text)) {
        log("plist %s: %s", resourceName.c_str(), full.empty() ? "file not found" : "file unreadable");
        return {};
    }
    return parseString(text, resourceName);
}

std::vector<std::map<std::string, std::string>> Plist::loadArrayOfDicts(const std::string& resourceName) {
    return arrayOfDicts(loadFile(resourceName), resourceName);
}

std::vector<std::map<std::string, std::string>> Plist::arrayOfDicts(const PlistValue& root,
                                                                    const std::string& sourceName) {
    std::vector<std::map<std::string, std::string>> rows;
    if (root.isNull()) return rows;  // the reader has said why
    if (!root.isArray()) {
        log("plist %s: root is not an array of dictionaries", sourceName.c_str());
        return rows;
    }
    // Counts two kinds of loss: elements that are not dictionaries, and containers inside those
    // that are. An array holding a dictionary with a = 1 and b = an array, then a string, gives
    // one row with a = "1" and a count of 2.
    size_t skipped = 0;
    for (const PlistValue& item : root.items()) {
        if (!item.isDict()) {
            ++skipped;
            continue;
        }
        // Skipped elements leave no gap, so a row's index can be lower than that of its source
        // element. An empty dictionary still gives an empty row.
        auto& row = rows.emplace_back();
        for (size_t i = 0; i < item.size(); ++i) {
            if (item.at(i).isArray() || item.at(i).isDict())
                ++skipped;
            else
                row[item.keys()[i]] = item.at(i).asString();
        }
    }
    if (skipped) log("plist %s: skipped %zu entries that are not plain dictionary values", sourceName.c_str(), skipped);
    return rows;
}

}  // namespace eng
