/*
 * Turns an AlbumPiece into one line of JSON and back. The writer puts out every field under a
 * fixed key; the reader looks the same keys up, so a key changed on one side must change on the
 * other. Reading is bounded in text size, nesting and entry counts, and only the id and the kind
 * are required: any other field that is absent or of the wrong type keeps its default. The reader
 * fills a local piece and hands it over as its last step, which keeps a refused text from
 * half-changing the caller's piece.
 */
#include "state/AlbumPiece.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/formats/JsonParse.h"

namespace {

// A piece record is flat: an object holding one object and one array.
constexpr int kMaxDepth = 4;
// In bytes, checked before the parser runs; a longer text is refused whole.
constexpr size_t kMaxText = 4096;
constexpr size_t kMaxChoices = 32;
constexpr size_t kMaxWords = 512;

const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// 0 stands for absent, not a number, a fraction such as 2.5 or a value beyond int. The id and kind
// check in albumPieceFromJson relies on that.
int intOf(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* v = memberOf(object, key);
    return v && v->IsInt() ? v->GetInt() : 0;
}

// A string over the limit becomes empty rather than being cut short.
std::string textOf(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* v = memberOf(object, key);
    if (!v || !v->IsString() || v->GetStringLength() > kMaxWords) return "";
    return {v->GetString(), v->GetStringLength()};
}

}  // namespace

std::string albumPieceToJson(const AlbumPiece& piece) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> out(buffer);
    out.StartObject();
    out.Key("id");
    out.Int(piece.id);
    out.Key("kind");
    out.Int(piece.kind);
    out.Key("customer");
    out.Int(piece.customer);
    out.Key("choices");
    out.StartObject();
    for (const auto& [field, tag] : piece.choices) {
        out.Key(field.c_str(), static_cast<rapidjson::SizeType>(field.size()));
        out.Int(tag);
    }
    out.EndObject();
    out.Key("decorations");
    out.Int(piece.decorations);
    out.Key("box");
    out.StartArray();
    for (int part : piece.box) out.Int(part);
    out.EndArray();
    out.Key("date");
    out.String(piece.date.c_str(), static_cast<rapidjson::SizeType>(piece.date.size()));
    out.Key("photo");
    out.Bool(piece.photo);
    out.EndObject();
    // The buffer dies with this function, so its text is copied out here.
    return {buffer.GetString(), buffer.GetSize()};
}

bool albumPieceFromJson(const std::string& text, AlbumPiece& piece) {
    if (text.size() > kMaxText) return false;
    rapidjson::Document doc;
    std::string error;
    if (!eng::parseJson(text.data(), text.size(), doc, kMaxDepth, error) || !doc.IsObject()) return false;
    AlbumPiece read;
    read.id = intOf(doc, "id");
    read.kind = intOf(doc, "kind");
    read.customer = intOf(doc, "customer");
    // Ids and kinds start at 1, so this turns away missing and malformed ones as well as negative
    // ones.
    if (read.id <= 0 || read.kind <= 0) return false;
    if (const rapidjson::Value* choices = memberOf(doc, "choices"); choices && choices->IsObject()) {
        for (const auto& m : choices->GetObject()) {
            // An unfit entry is skipped and the rest are still read; once kMaxChoices are held,
            // later ones are dropped. Order and repeated names are kept as they come.
            if (!m.value.IsInt() || read.choices.size() >= kMaxChoices || m.name.GetStringLength() > 32) continue;
            read.choices.emplace_back(std::string(m.name.GetString(), m.name.GetStringLength()), m.value.GetInt());
        }
    }
    read.decorations = intOf(doc, "decorations");
    if (const rapidjson::Value* box = memberOf(doc, "box"); box && box->IsArray()) {
        // A short array leaves the remaining places at 0 and extra elements are ignored: [2, "x",
        // 5] reads as 2, 0, 5.
        for (rapidjson::SizeType i = 0; i < box->Size() && i < read.box.size(); ++i)
            if ((*box)[i].IsInt()) read.box[i] = (*box)[i].GetInt();
    }
    read.date = textOf(doc, "date");
    if (const rapidjson::Value* photo = memberOf(doc, "photo"); photo && photo->IsBool()) read.photo = photo->GetBool();
    piece = std::move(read);
    return true;
}
