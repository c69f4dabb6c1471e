/*
 * Turns a PlistValue tree into XML property list text. Plist::toXml puts the fixed header and
 * closing tag around one recursive walk, in which a container writes its own tags and calls write
 * for its children one level deeper. The walk appends to a single string passed down by reference,
 * so the text comes out in walk order.
 */
#include "engine/formats/Plist.h"

namespace eng {

namespace {

// Works byte by byte, which leaves multi-byte UTF-8 intact: "a<b" becomes "a&lt;b". Quotes can
// stay because the result is only placed between tags, never in an attribute.
std::string escaped(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// Nulls have no plist form and are left out.
void write(const PlistValue& v, int depth, std::string& out) {
    std::string indent(static_cast<size_t>(depth), '\t');
    switch (v.type()) {
        case PlistValue::Type::Null: return;
        case PlistValue::Type::String: out += indent + "<string>" + escaped(v.asString()) + "</string>\n"; return;
        case PlistValue::Type::Integer: out += indent + "<integer>" + v.asString() + "</integer>\n"; return;
        case PlistValue::Type::Real: out += indent + "<real>" + v.asString() + "</real>\n"; return;
        case PlistValue::Type::Boolean: out += indent + (v.asBool() ? "<true/>\n" : "<false/>\n"); return;
        case PlistValue::Type::Array:
            out += indent + "<array>\n";
            for (const PlistValue& item : v.items()) write(item, depth + 1, out);
            out += indent + "</array>\n";
            return;
        case PlistValue::Type::Dict:
            out += indent + "<dict>\n";
            for (size_t i = 0; i < v.size(); ++i) {
                // Must come before the key is written: write() emits nothing for a null, which
                // would leave a key without a value.
                if (v.at(i).isNull()) continue;
                out += indent + "\t<key>" + escaped(v.keys()[i]) + "</key>\n";
                write(v.at(i), depth + 1, out);
            }
            out += indent + "</dict>\n";
            return;
    }
}

}  // namespace

std::string Plist::toXml(const PlistValue& root) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    write(root, 0, out);
    out += "</plist>\n";
    return out;
}

}  // namespace eng
