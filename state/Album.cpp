/*
 * Keeps the finished pieces in memory and mirrors them to a folder of pictures and a JSON index.
 * The accessors and changes that need the list go through load(), which reads the folder on first
 * use or when its path has changed, and reconciles index and pictures. A finished piece is staged,
 * then keepStaged turns it into a record and add() writes it. Additions write the picture before
 * the index, and removals write the index before deleting the picture; load() relies on that order
 * to tell an unlisted new piece from a removed one.
 */
#include "state/Album.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/formats/JsonParse.h"
#include "engine/render/PngText.h"
#include "engine/render/PngWriter.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/UserDefault.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolder = "album";
constexpr const char* kIndex = "index.json";
constexpr const char* kPicturePrefix = "piece-";
constexpr const char* kPictureSuffix = ".png";
// The key of the record a picture carries.
constexpr const char* kTextKey = "trinketta-piece";
// 500 records of a few hundred bytes; far beyond is not ours.
constexpr size_t kMaxIndexBytes = size_t{4} << 20;
// The record sits right after the picture's header.
constexpr size_t kPictureHead = 8192;
constexpr int kIndexDepth = 6;

// The id of "piece-12.png", 0 for any other name.
int pictureId(const std::string& name) {
    const std::string prefix = kPicturePrefix, suffix = kPictureSuffix;
    // The name must be longer than prefix and suffix together, 6 + 4 characters, so "piece-.png"
    // is refused and the length taken below is at least 1.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Nine digits at most keep std::stoi within int. Refusing a leading zero leaves one file name
    // per id: "piece-012.png" does not pass for piece 12.
    if (digits.empty() || digits.size() > 9 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(digits);
}

// The pictures in the folder, by id; temporaries of writers that died go first.
std::map<int, fs::path> picturesIn(const fs::path& folder) {
    std::map<int, fs::path> found;
    std::error_code ec;
    std::set<std::string> targets;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        // A name such as "piece-12.png.tmp-7" yields the target "piece-12.png". The set holds each
        // target once, and the cleaning waits until the folder has been walked.
        if (size_t tmp = name.find(".tmp-"); tmp != std::string::npos) {
            targets.insert((folder / name.substr(0, tmp)).string());
            continue;
        }
        if (int id = pictureId(name); id > 0 && entry.is_regular_file(ec)) found[id] = entry.path();
    }
    for (const std::string& target : targets) eng::removeStaleTemporaries(target);
    return found;
}

// The record a picture file carries, if it is whole enough to tell.
bool recordInPicture(const fs::path& file, int id, AlbumPiece& piece) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> head(kPictureHead);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer leaves just the bytes read, and one that cannot be opened
    // leaves none.
    head.resize(static_cast<size_t>(in.gcount()));
    std::optional<std::string> text = eng::findPngText(head.data(), head.size(), kTextKey);
    // The id in the record must match the one in the file name, so a copy of piece 5 renamed to
    // piece 9 is not accepted.
    return text && albumPieceFromJson(*text, piece) && piece.id == id;
}

// A missing key or a value of another type reads as false.
bool boolOf(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsBool() && it->value.GetBool();
}

std::string localToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace

Album* Album::getInstance() {
    static Album* instance = new Album();
    return instance;
}

// Holds the date given to setToday; while it is empty, add() takes the date from the clock.
std::string& Album::today() {
    static std::string date;
    return date;
}

std::string Album::folder() const {
    std::string dir = eng::UserDefault::getDataDirectory();
    if (dir.empty()) return "";
    // Absolute, so its pictures are never looked for among the resources.
    std::error_code ec;
    fs::path whole = fs::absolute(fs::path(dir) / kFolder, ec);
    return ec ? (fs::path(dir) / kFolder).string() : whole.lexically_normal().string();
}

std::string Album::picturePath(int id) {
    std::string dir = folder();
    if (dir.empty()) return "";
    return (fs::path(dir) / (kPicturePrefix + std::to_string(id) + kPictureSuffix)).string();
}

// Clearing loaded_ is what makes the next load() read the folder again; nothing on disk is touched
// here.
void Album::reload() {
    pieces_.clear();
    next_ = 1;
    fullTold_ = fullNotice_ = false;
    loaded_ = false;
    writeFailureReported_ = false;
    keepFailed_ = false;
    staged_ = StagedPiece();
    photo_ = false;
}

const std::vector<AlbumPiece>& Album::pieces() {
    load();
    return pieces_;
}

// The pointer goes into pieces_, so it must not be kept across add, remove, reload or a load from
// another folder.
const AlbumPiece* Album::find(int id) {
    load();
    auto it = std::find_if(pieces_.begin(), pieces_.end(), [id](const AlbumPiece& p) { return p.id == id; });
    return it == pieces_.end() ? nullptr : &*it;
}

void Album::load() {
    // A test or the launcher may point the data folder elsewhere after a first look.
    std::string dir = folder();
    if (loaded_ && dir == loadedFrom_) return;
    // reload() clears the staged piece and the photo mark too, but both belong to the piece in
    // hand and not to the folder, so they are carried across.
    StagedPiece staged = std::move(staged_);
    bool photo = photo_;
    reload();
    staged_ = std::move(staged);
    photo_ = photo;
    loaded_ = true;
    loadedFrom_ = dir;
    if (dir.empty()) {
        eng::logWarning("album: no data folder; the pieces made now last only this run");
        return;
    }
    fs::path index = fs::path(dir) / kIndex;
    eng::removeStaleTemporaries(index.string());
    std::map<int, fs::path> files = picturesIn(dir);

    std::string text, error, damage;
    eng::FileRead read = eng::readFileContents(index.string(), text, error, kMaxIndexBytes);
    rapidjson::Document doc;
    bool indexed = false;
    if (read == eng::FileRead::Ok && eng::parseJson(text.data(), text.size(), doc, kIndexDepth, error) &&
        doc.IsObject() && doc.HasMember("pieces") && doc["pieces"].IsArray()) {
        indexed = true;
        fullTold_ = boolOf(doc, "full_told");
        fullNotice_ = boolOf(doc, "full_notice");
        const rapidjson::Value& root = doc;
        if (auto it = root.FindMember("next"); it != root.MemberEnd() && it->value.IsInt())
            next_ = std::max(1, it->value.GetInt());
        std::set<int> seen;
        for (const auto& entry : doc["pieces"].GetArray()) {
            if (!entry.IsObject()) continue;
            AlbumPiece piece;
            // Each entry is checked the same way as a picture's own record.
            std::string one = [&] {
                rapidjson::StringBuffer buffer;
                rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
                entry.Accept(w);
                return std::string(buffer.GetString(), buffer.GetSize());
            }();
            // The id is marked as seen only after the record has parsed, so a broken entry does
            // not shut out a good one with the same id. Of two good ones the first wins.
            if (albumPieceFromJson(one, piece) && seen.insert(piece.id).second) pieces_.push_back(std::move(piece));
        }
    } else if (read != eng::FileRead::Missing) {
        // An empty error here means that the text was valid JSON of the wrong shape. A missing
        // index leaves damage empty.
        damage = error.empty() ? "not an album index" : error;
    }
    // Neither index nor pictures is the normal state of a new album: it stays empty, and no index
    // is written until something changes.
    if (!indexed && files.empty()) {
        if (!damage.empty()) eng::logWarning("album: the index %s is damaged (%s) and no picture is left; the album starts empty", index.c_str(), damage.c_str());
        return;
    }

    bool changed = !indexed;
    // Pieces whose picture is gone are left out, all named in one line.
    std::string lost;
    std::erase_if(pieces_, [&](const AlbumPiece& p) {
        if (files.count(p.id)) return false;
        lost += (lost.empty() ? "" : ", ") + std::to_string(p.id);
        return true;
    });
    if (!lost.empty()) {
        eng::logWarning("album: the pictures of pieces %s are missing; they are left out", lost.c_str());
        changed = true;
    }
    // Pictures the index does not know: written whole just before a kill (taken in), or left by a removal (gone).
    std::set<int> known;
    for (const AlbumPiece& p : pieces_) known.insert(p.id);
    int recovered = 0;
    for (const auto& [id, file] : files) {
        if (known.count(id)) continue;
        AlbumPiece piece;
        // With an index, next_ separates the two cases. If it is 13, an unlisted piece-13.png was
        // written before its index and is taken in, while an unlisted piece-7.png is deleted.
        // Without an index each picture with a matching record is taken in; the others are
        // deleted.
        if ((!indexed || id >= next_) && recordInPicture(file, id, piece)) {
            pieces_.push_back(std::move(piece));
            ++recovered;
        } else {
            std::error_code ec;
            fs::remove(file, ec);
        }
        changed = true;
    }
    // Recovered pieces were appended, so sorting restores the order by id, oldest first, on which
    // trimming from the front depends.
    std::sort(pieces_.begin(), pieces_.end(), [](const AlbumPiece& a, const AlbumPiece& b) { return a.id < b.id; });
    // The next id must lie above all ids in use: with 13 as the last, next_ becomes at least 14.
    // After a rebuild it starts from 1, so this line alone sets it.
    if (!pieces_.empty()) next_ = std::max(next_, pieces_.back().id + 1);
    if (!indexed)
        eng::logWarning("album: the index %s (%s); rebuilt from %d pictures", index.c_str(),
                        damage.empty() ? "is missing" : damage.c_str(), recovered);
    while (pieces_.size() > kMaxPieces) pieces_.erase(pieces_.begin());
    if (changed) writeIndex();
}

bool Album::writeIndex() {
    std::string dir = folder();
    if (dir.empty()) return false;
    std::string text = "{\"next\": " + std::to_string(next_) + ", \"full_told\": " + (fullTold_ ? "true" : "false") +
                       ", \"full_notice\": " + (fullNotice_ ? "true" : "false") + ",\n\"pieces\": [";
    for (size_t i = 0; i < pieces_.size(); ++i) text += (i ? ",\n" : "\n") + albumPieceToJson(pieces_[i]);
    text += "\n]}\n";
    std::string error;
    if (eng::replaceFileAtomically((fs::path(dir) / kIndex).string(), text, error)) {
        writeFailureReported_ = false;
        return true;
    }
    // A run of failures is logged once; the next successful write arms the warning again.
    if (!writeFailureReported_) eng::logWarning("album: index not saved: %s", error.c_str());
    writeFailureReported_ = true;
    return false;
}

void Album::stage(StagedPiece piece) {
    // A photo noted before staging is handed to this piece, and the mark is cleared so that the
    // following piece does not inherit it.
    piece.photo = piece.photo || photo_;
    photo_ = false;
    staged_ = std::move(piece);
}

void Album::notePhoto() {
    if (hasStaged())
        staged_.photo = true;
    else
        photo_ = true;
}

bool Album::keepStaged(int customer, const std::array<int, 3>& box) {
    if (!hasStaged()) return false;
    StagedPiece staged = std::move(staged_);
    // The explicit reset makes hasStaged() false whatever the move left behind. The piece is given
    // up before add() runs, so it is no longer staged even if add() fails.
    staged_ = StagedPiece();
    AlbumPiece piece;
    piece.kind = staged.kind;
    piece.customer = customer;
    piece.choices = std::move(staged.choices);
    piece.decorations = staged.decorations;
    piece.box = box;
    piece.photo = staged.photo;
    return add(std::move(piece), staged.picture);
}

bool Album::add(AlbumPiece piece, const eng::Image& picture) {
    load();
    // Id, date and sorted choices have to be final before the picture is encoded, since the record
    // is embedded in it. next_ advances only after the write, so a failed piece leaves its id
    // free.
    piece.id = next_;
    if (piece.date.empty()) piece.date = today().empty() ? localToday() : today();
    std::sort(piece.choices.begin(), piece.choices.end());
    std::string dir = folder();
    // Without a data folder nothing is written and the piece lives in memory alone, yet add()
    // still returns true.
    if (!dir.empty()) {
        std::vector<uint8_t> png = eng::withPngText(eng::encodePNG(picture), kTextKey, albumPieceToJson(piece));
        std::string error;
        if (png.empty() ||
            !eng::replaceFileAtomically(picturePath(piece.id), std::string(png.begin(), png.end()), error)) {
            eng::logWarning("album: piece %d not kept: %s", piece.id, png.empty() ? "no picture" : error.c_str());
            keepFailed_ = true;
            return false;
        }
    }
    ++next_;
    pieces_.push_back(std::move(piece));
    std::vector<int> leaving;
    while (pieces_.size() > kMaxPieces) {
        leaving.push_back(pieces_.front().id);
        pieces_.erase(pieces_.begin());
    }
    // fullTold_ stays set for good, so the notice is raised once; fullNotice_ lasts until
    // takeFullNotice clears it.
    if (!leaving.empty() && !fullTold_) {
        fullTold_ = fullNotice_ = true;
        eng::logInfo("album: full at %zu pieces; the oldest make room for the new ones", kMaxPieces);
    }
    // One write covers the new piece, those that left and the notice. Its result can be ignored:
    // if it fails, the new picture's id is not below the saved next_, so load() takes the piece
    // in.
    writeIndex();
    // The index no longer names them, so a kill here leaves only pictures the next launch throws away.
    for (int id : leaving) {
        std::error_code ec;
        fs::remove(picturePath(id), ec);
    }
    return true;
}

bool Album::remove(int id) {
    load();
    auto it = std::find_if(pieces_.begin(), pieces_.end(), [id](const AlbumPiece& p) { return p.id == id; });
    if (it == pieces_.end()) return false;
    pieces_.erase(it);
    // The index is saved before the picture goes. A kill in between leaves an unlisted picture
    // with an id below next_, which load() deletes instead of taking it back.
    writeIndex();
    std::error_code ec;
    if (!folder().empty()) fs::remove(picturePath(id), ec);
    return true;
}

bool Album::takeKeepFailure() {
    bool failed = keepFailed_;
    keepFailed_ = false;
    return failed;
}

bool Album::hasFullNotice() {
    load();
    return fullNotice_;
}

bool Album::takeFullNotice() {
    load();
    if (!fullNotice_) return false;
    fullNotice_ = false;
    // Saving the cleared flag keeps the notice from coming back at the next launch.
    writeIndex();
    return true;
}
