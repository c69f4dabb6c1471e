#include "engine/storage/UserDefault.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "engine/formats/JsonParse.h"
#include "engine/storage/AtomicFile.h"

namespace eng {

namespace {

constexpr const char* kFileName = "settings.json";
// A settings file is a few hundred bytes of flat values; anything far beyond is not ours.
constexpr size_t kMaxFileBytes = size_t{64} * 1024;
// Room for values a newer build may nest, far below what the recursive copy and writer can take.
constexpr int kMaxDepth = 32;

// A static inside the function is built at first use, whatever the order of other static
// initialisers. Callers assign through the reference; empty means no override.
std::string& overrideDirectory() {
    static std::string dir;
    return dir;
}

// Two copies of the game on one data folder take turns at the file: each set
// reads what is there under a lock on the folder itself (no file of its own to
// leave behind) and changes only its own key.
// A copy that holds the lock longer than this is hung; we write without it.
constexpr int kLockTries = 100;
constexpr auto kLockPause = std::chrono::milliseconds(1);

class FolderLock {
public:
    explicit FolderLock(const std::string& settingsPath) {
#ifndef __EMSCRIPTEN__
        std::filesystem::path folder = std::filesystem::path(settingsPath).parent_path();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        for (int i = 0; i < kLockTries; ++i) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            std::this_thread::sleep_for(kLockPause);
        }
#else
        (void)settingsPath;
        held_ = true;  // one page, one copy
#endif
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
    }
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

// A HOME that is unset or empty falls back to the user's entry in the password database.
std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "";
}

}  // namespace

// Allocated and not destroyed at exit, so other static destructors can still use it.
UserDefault* UserDefault::getInstance() {
    static UserDefault* instance = new UserDefault();
    return instance;
}

struct SettingsDocument {
    rapidjson::Document doc;
};

namespace {

// The pointer leads into the document and holds only until that changes, so the getters copy the
// value out at once.
const rapidjson::Value* findIn(const rapidjson::Document& doc, const char* key) {
    auto it = doc.FindMember(key);
    return it == doc.MemberEnd() ? nullptr : &it->value;
}

// Takes the value's contents and leaves it null. The key is copied into the document's allocator,
// so the caller's key need not outlive the call; a string value must already use that allocator or
// outlive the document.
void setIn(rapidjson::Document& doc, const char* key, rapidjson::Value& value) {
    auto& alloc = doc.GetAllocator();
    if (doc.HasMember(key))
        doc[key] = value;  // moves
    else
        doc.AddMember(rapidjson::Value(key, alloc), value, alloc);
}

// What could be read but is not a settings file goes out of the way, so the next set starts afresh.
void moveAsideBroken(const std::string& path, const std::string& why) {
    std::string error;
    std::string aside = moveAside(path, error);
    if (aside.empty())
        logWarning("settings: %s is damaged (%s) and could not be moved aside (%s); using defaults", path.c_str(),
                   why.c_str(), error.c_str());
    else
        logWarning("settings: %s is damaged (%s); moved to %s, using defaults", path.c_str(), why.c_str(),
                   aside.c_str());
}

}  // namespace

// A new rapidjson document is null, while member lookup and AddMember need an object.
UserDefault::UserDefault() : store_(std::make_unique<SettingsDocument>()) { store_->doc.SetObject(); }

// Defined here because unique_ptr needs the complete SettingsDocument to delete it.
UserDefault::~UserDefault() = default;

void UserDefault::setDataDirectory(const std::string& dir) {
    // Must be set before the reload, so that the next access looks in the new place.
    overrideDirectory() = dir;
    getInstance()->reload();
}

std::string UserDefault::getDataDirectory() {
    return overrideDirectory().empty() ? defaultDataDirectory() : overrideDirectory();
}

std::string UserDefault::defaultDataDirectory() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "trinketta").string();
    std::string home = homeDirectory();
    // An empty result travels through getFilePath to load, which then turns saving off.
    if (home.empty()) return "";
    return (fs::path(home) / ".local" / "share" / "trinketta").string();
}

std::string UserDefault::getFilePath() {
    std::string dir = getDataDirectory();
    if (dir.empty()) return "";
    return (std::filesystem::path(dir) / kFileName).string();
}

void UserDefault::reload() {
    rapidjson::Document fresh;  // frees the old allocator's memory
    fresh.SetObject();
    store_->doc.Swap(fresh);
    // All three flags start over: another folder gets its own read, its own decision about writing
    // and its own first warning.
    loaded_ = false;
    readOnly_ = false;
    writeFailureReported_ = false;
}

void UserDefault::load() {
    if (loaded_) return;
    // Set before the work, so a failed read is neither repeated nor logged again at each access.
    loaded_ = true;
    std::string path = getFilePath();
    if (path.empty()) {
        logWarning("settings: no data folder (HOME is not set); settings last only this run");
        readOnly_ = true;
        return;
    }
    // Saves only follow a load, so no temporary of this process is in use at this point.
    removeStaleTemporaries(path);
    std::string text, error;
    switch (readFileContents(path, text, error, kMaxFileBytes)) {
        // An ordinary first run: the object stays empty and writable, and the first set creates
        // the file.
        case FileRead::Missing: return;
        case FileRead::NotSettings: moveAsideBroken(path, error); return;
        case FileRead::Failed:
            logWarning("settings: cannot read %s (%s); using defaults, nothing is saved this run", path.c_str(),
                       error.c_str());
            readOnly_ = true;
            return;
        case FileRead::Ok: break;
    }
    // Parsed apart from the store, so text that fails half-way leaves the empty object as it was.
    rapidjson::Document parsed;
    std::string why;
    if (parseJson(text.data(), text.size(), parsed, kMaxDepth, why) && parsed.IsObject()) {
        // Copied, not swapped: a value being set may already live in the document's allocator.
        store_->doc.CopyFrom(parsed, store_->doc.GetAllocator());
        return;
    }
    // No reason from the parser is taken to mean valid JSON of another kind, such as [1, 2].
    if (why.empty()) why = "not a JSON object";
    moveAsideBroken(path, why);
}

bool UserDefault::readCurrentFile(SettingsDocument& into) {
    std::string text, error, why;
    std::string path = getFilePath();
    FileRead read = readFileContents(path, text, error, kMaxFileBytes);
    if (read == FileRead::Missing) return true;  // gone: ours is all there is
    rapidjson::Document parsed;
    if (read != FileRead::Ok || !parseJson(text.data(), text.size(), parsed, kMaxDepth, why) || !parsed.IsObject())
        return false;
    into.doc.CopyFrom(parsed, into.doc.GetAllocator());
    return true;
}

void UserDefault::saveKey(const char* key) {
    if (readOnly_) return;
    FolderLock lock(getFilePath());
    if (!lock.held() && !lockFailureReported_) {
        logWarning("settings: another copy of the game keeps the settings locked; writing without waiting");
        lockFailureReported_ = true;
    }
    // What another copy wrote since we read stays; only this key is ours to change.
    SettingsDocument current;
    current.doc.SetObject();
    const rapidjson::Value* mine = findIn(store_->doc, key);
    if (mine && readCurrentFile(current)) {
        rapidjson::Value copy(*mine, current.doc.GetAllocator());
        setIn(current.doc, key, copy);
        store_->doc.Swap(current.doc);
    }
    save();
}

void UserDefault::save() {
    // The new value still holds in memory for the rest of the run.
    if (readOnly_) return;
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    store_->doc.Accept(writer);
    std::string contents(buffer.GetString(), buffer.GetSize());
    contents += '\n';
    std::string error;
    if (replaceFileAtomically(getFilePath(), contents, error)) {
        // A success arms the warning again: fail, fail, success, fail logs two lines.
        writeFailureReported_ = false;
        return;
    }
    // One line per run of failures, not one per set.
    if (!writeFailureReported_) logWarning("settings: not saved: %s", error.c_str());
    writeFailureReported_ = true;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    load();
    const rapidjson::Value* v = findIn(store_->doc, key);
    // Only true and false count; a stored 1 or "true" gives the default.
    return v && v->IsBool() ? v->GetBool() : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    rapidjson::Value v(value);
    load();
    setIn(store_->doc, key, v);
    saveKey(key);
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    load();
    const rapidjson::Value* v = findIn(store_->doc, key);
    // IsInt fails for a number written as 30.0 and for one beyond int, such as 3000000000, so both
    // give the default.
    return v && v->IsInt() ? v->GetInt() : defaultValue;
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    rapidjson::Value v(value);
    load();
    setIn(store_->doc, key, v);
    saveKey(key);
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    load();
    const rapidjson::Value* v = findIn(store_->doc, key);
    // Built with the stored length, so a zero byte inside the text does not cut it short.
    return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : defaultValue;
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    rapidjson::Value v(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), store_->doc.GetAllocator());
    load();
    setIn(store_->doc, key, v);
    saveKey(key);
}

}  // namespace eng
