/*
 * Parses JSON text into a rapidjson document under a nesting limit, and looks up a member two
 * levels down. The reader does not feed the document directly: its events pass through a filter
 * that counts open arrays and objects and stops the parse once the limit is passed. On failure the
 * document is left null and the error tells the cause and the byte.
 */
#include "engine/formats/JsonParse.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstring>

namespace eng {

namespace {

using rapidjson::Document;
using rapidjson::SizeType;

// Hands every event to the document, counting how deep arrays and objects go.
struct DepthLimit {
    Document& doc;
    int maxDepth;
    int depth = 0;
    bool tooDeep = false;

    bool open() {
        // With maxDepth 2, two nested arrays pass and a third raises depth to 3 and is refused.
        // Returning false makes the reader stop with a general termination error, so tooDeep
        // records the real cause for the message.
        if (++depth <= maxDepth) return true;
        tooDeep = true;
        return false;
    }
    bool Null() { return doc.Null(); }
    bool Bool(bool b) { return doc.Bool(b); }
    bool Int(int i) { return doc.Int(i); }
    bool Uint(unsigned u) { return doc.Uint(u); }
    bool Int64(int64_t i) { return doc.Int64(i); }
    bool Uint64(uint64_t u) { return doc.Uint64(u); }
    bool Double(double d) { return doc.Double(d); }
    bool RawNumber(const char* s, SizeType n, bool copy) { return doc.RawNumber(s, n, copy); }
    bool String(const char* s, SizeType n, bool copy) { return doc.String(s, n, copy); }
    bool Key(const char* s, SizeType n, bool copy) { return doc.Key(s, n, copy); }
    bool StartObject() { return open() && doc.StartObject(); }
    bool EndObject(SizeType members) {
        --depth;
        return doc.EndObject(members);
    }
    bool StartArray() { return open() && doc.StartArray(); }
    bool EndArray(SizeType elements) {
        --depth;
        return doc.EndArray(elements);
    }
};

}  // namespace

bool parseJson(const char* text, size_t size, Document& doc, int maxDepth, std::string& error) {
    doc.SetNull();
    // The reader takes a NUL for the end of the text and would quietly ignore what follows.
    if (const void* nul = std::memchr(text, '\0', size)) {
        error = "a NUL byte at byte " + std::to_string(static_cast<const char*>(nul) - text);
        return false;
    }
    rapidjson::ParseResult result;
    DepthLimit limit{doc, maxDepth};
    auto parse = [&](Document&) {
        // The stream is bounded by size, so the text needs no terminating NUL. The encoded wrapper
        // passes over a UTF-8 byte order mark at the start.
        rapidjson::MemoryStream bytes(text, size);
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
        rapidjson::Reader reader;
        // The iterative mode keeps its state on a heap stack instead of recursing per level. Text
        // after the first value is an error, as no flag asks to stop there.
        result = reader.Parse<rapidjson::kParseIterativeFlag>(in, limit);
        return !result.IsError();
    };
    doc.Populate(parse);
    if (!result.IsError()) return true;
    doc.SetNull();
    error = limit.tooDeep ? "nested deeper than " + std::to_string(maxDepth) + " levels"
                          : std::string(rapidjson::GetParseError_En(result.Code()));
    error += " at byte " + std::to_string(result.Offset());
    return false;
}

// The result points into root and lives only as long as that value stays unchanged. It may be of
// any JSON type, so the caller still has to check it.
const rapidjson::Value* findNested(const rapidjson::Value& root, const char* outer, const char* inner) {
    if (!root.IsObject()) return nullptr;
    auto o = root.FindMember(outer);
    if (o == root.MemberEnd() || !o->value.IsObject()) return nullptr;
    auto i = o->value.FindMember(inner);
    return i == o->value.MemberEnd() ? nullptr : &i->value;
}

}  // namespace eng
