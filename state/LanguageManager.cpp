/*
 * Turns a language number into a table file and a label font, and answers text lookups from the
 * loaded table. A concrete number passed to setCurrentLanguage is loaded and stored at once; 0
 * goes to the host, whose answer comes back through the same method. Each path that names no new
 * language reloads the table for the current one, so texts stay available.
 */
#include "state/LanguageManager.h"

#include "engine/base/Log.h"
#include "engine/formats/Plist.h"
#include "engine/text/Label.h"
#include "state/LocalManager.h"

namespace {
DeviceLanguageQuery g_deviceLanguageQuery = nullptr;
// clang-format off
constexpr LanguageInfo kLanguages[] = {
    {"zhongwen", "zh-cn"}, {"yingyu", "en"},  {"alaboyu", "ar"}, {"putaoyayu", "pt"}, {"xibanyayu", "es"},
    {"yuenanyu", "vi"},    {"yinniyu", "id"}, {"eyu", "ru"},     {"fayu", "fr"},      {"hanyu", "ko"},
    {"riyu", "ja"},        {"taiyu", "th"},   {"deyu", "de"},
};
// clang-format on
}  // namespace

const LanguageInfo* languageInfo(LANGUAGE_TYPE n) {
    if (n < 1 || n > static_cast<int>(std::size(kLanguages))) return nullptr;
    // Languages count from 1 and the array from 0: 2 gives the entry "yingyu", "en", and so the
    // file language/language_yingyu.xml.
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
        readLanguage();
        return;
    }
    if (n != LANGUAGE_DEVICE) {
        // Must come first: readLanguage picks the file by this value, and writeLocal_Language
        // reads it back to store it.
        currentLanguage_ = n;
        readLanguage();
        LocalManager::getInstance()->writeLocal_Language();
        return;
    }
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
    // Marks the time inside the query. If the host answers 0 during the call, the check above ends
    // it there instead of asking again without end.
    askingHost_ = true;
    g_deviceLanguageQuery();
    askingHost_ = false;
}

void LanguageManager::readLanguage() {
    const LanguageInfo* info = languageInfo(currentLanguage_);
    std::string path = std::string("language/language_") + (info ? info->fileWord : "") + ".xml";
    table_ = eng::Plist::loadArrayOfDicts(path);
    if (info) eng::Label::setLanguage(info->fontTag);
}

std::string LanguageManager::getInfo(const std::string& id) const {
    for (const auto& entry : table_) {
        auto idIt = entry.find("id");
        auto infoIt = entry.find("info");
        if (idIt == entry.end() || infoIt == entry.end()) continue;
        // The first matching entry wins; entries lacking "id" or "info" were skipped.
        if (idIt->second == id) return infoIt->second;
    }
    return "";
}

void LanguageManager::reset() {
    currentLanguage_ = LANGUAGE_YINGYU;
    table_.clear();
    askingHost_ = false;
}
