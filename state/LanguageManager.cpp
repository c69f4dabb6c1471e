/*
 * Keeps one language number with the text table loaded for it, and looks texts up by id, with the
 * English table as the fallback. A change goes through setCurrentLanguage, which either takes a
 * numbered language, loads it and has it stored, or asks the host, whose answer comes back through
 * the same method. Until readLanguage has run, the current table is empty. Lookups are const yet
 * fill the English table and the set of ids already logged, which is why those members are
 * mutable.
 */
#include "state/LanguageManager.h"

#include "engine/base/Log.h"
#include "engine/formats/Plist.h"
#include "engine/text/Label.h"
#include "state/LocalManager.h"

namespace {
// Null until setDeviceLanguageQuery is called; setCurrentLanguage then keeps the language it has.
DeviceLanguageQuery g_deviceLanguageQuery = nullptr;
// clang-format off
constexpr LanguageInfo kLanguages[] = {
    {"zhongwen", "zh-cn", "zh"}, {"yingyu", "en", "en"}, {"alaboyu", "ar", "ar"}, {"putaoyayu", "pt", "pt"},
    {"xibanyayu", "es", "es"},   {"yuenanyu", "vi", "vi"},
    {"yinniyu", "id", "id in"},  // "in": the old code for Indonesian, still seen in some locales
    {"eyu", "ru", "ru"},         {"fayu", "fr", "fr"},   {"hanyu", "ko", "ko"},   {"riyu", "ja", "ja"},
    {"taiyu", "th", "th"},       {"deyu", "de", "de"},
};
// clang-format on
}  // namespace

int languageCount() { return static_cast<int>(std::size(kLanguages)); }

const LanguageInfo* languageInfo(LANGUAGE_TYPE n) {
    // Languages count from 1 and rows from 0: language 7 is kLanguages[6], "yinniyu". The order of
    // the rows must therefore follow the LANGUAGE_ constants.
    if (n < 1 || n > static_cast<int>(std::size(kLanguages))) return nullptr;
    return &kLanguages[n - 1];
}

void setDeviceLanguageQuery(DeviceLanguageQuery query) { g_deviceLanguageQuery = query; }

LanguageManager* LanguageManager::getInstance() {
    static LanguageManager* instance = new LanguageManager();
    return instance;
}

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE n) {
    if (n != LANGUAGE_DEVICE && !languageInfo(n)) {
        // A stored file, a host or a layout naming no language would leave every text blank.
        eng::log("language: %d is not a language; keeping %d", n, currentLanguage_);
        // The number stays, but the table is loaded all the same: on a first call none has been
        // read yet. The other early exits below do it for the same reason.
        readLanguage();
        return;
    }
    if (n != LANGUAGE_DEVICE) {
        currentLanguage_ = n;
        readLanguage();
        // The store call takes no argument, so currentLanguage_ has to be set before it. Kept
        // languages on the fallback paths are not written.
        LocalManager::getInstance()->writeLocal_Language();
        return;
    }
    // True only when the host answers LANGUAGE_DEVICE from inside the query below. Without this
    // stop the two would call each other without end.
    if (askingHost_) {
        // The host could not name a language: keep ours, and ask again only on a later launch.
        eng::log("language: the host named no language; keeping %d", currentLanguage_);
        readLanguage();
        return;
    }
    if (!g_deviceLanguageQuery) {
        eng::log("language: nobody to ask for the device's language; keeping %d", currentLanguage_);
        readLanguage();
        return;
    }
    askingHost_ = true;
    // A host that answers at once re-enters setCurrentLanguage during this call. The flag covers
    // just that span, so an answer given later arrives as an ordinary call.
    g_deviceLanguageQuery();
    askingHost_ = false;
}

void LanguageManager::readLanguage() {
    const LanguageInfo* info = languageInfo(currentLanguage_);
    std::string path = std::string("language/language_") + (info ? info->fileWord : "") + ".xml";
    table_ = eng::Plist::loadArrayOfDicts(path);
    // The logged ids belong to the old table, so each may be reported once more for the new one.
    missing_.clear();
    if (info) eng::Label::setLanguage(info->fontTag);
}

namespace {
const char* const kEnglishTable = "language/language_yingyu.xml";

// Goes through the table in order, so the first of two entries with the same id wins, and entries
// lacking either key are passed over. The pointer leads into the table and holds only until that
// table is reloaded or cleared.
const std::string* findInfo(const std::vector<std::map<std::string, std::string>>& table, const std::string& id) {
    for (const auto& entry : table) {
        auto idIt = entry.find("id");
        auto infoIt = entry.find("info");
        if (idIt == entry.end() || infoIt == entry.end()) continue;
        if (idIt->second == id) return &infoIt->second;
    }
    return nullptr;
}
}  // namespace

// With English as the current language its table is already loaded and serves both lookups.
// Otherwise the file is read once and kept; englishRead_ rather than emptiness marks that, so a
// load that gave nothing is not repeated for each missing text.
const LanguageManager::Table& LanguageManager::englishTable() const {
    if (currentLanguage_ == LANGUAGE_YINGYU) return table_;
    if (!englishRead_) {
        english_ = eng::Plist::loadArrayOfDicts(kEnglishTable);
        englishRead_ = true;
    }
    return english_;
}

// An entry whose text is empty still counts as found and brings no fallback. The result is empty
// when neither table has the id.
std::string LanguageManager::getInfo(const std::string& id) const {
    if (const std::string* text = findInfo(table_, id)) return *text;
    // A table short of a text would leave a bubble, a button or the gate's question blank.
    const std::string* english = findInfo(englishTable(), id);
    // The insert succeeds only the first time an id is missed, which limits the log to one line
    // for it.
    if (missing_.insert(id).second) {
        if (english)
            eng::log("language: no text \"%s\" in language %d; showing the English one", id.c_str(), currentLanguage_);
        else
            eng::log("language: no text \"%s\" in language %d nor in English", id.c_str(), currentLanguage_);
    }
    return english ? *english : "";
}

// Loads nothing: lookups find no text until a language is set or read again. The device query
// stays wired.
void LanguageManager::reset() {
    currentLanguage_ = LANGUAGE_YINGYU;
    table_.clear();
    english_.clear();
    englishRead_ = false;
    missing_.clear();
    askingHost_ = false;
}
