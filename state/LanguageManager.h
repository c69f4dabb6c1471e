#pragma once
// The current language and its loaded text table.

#include <map>
#include <set>
#include <string>
#include <vector>

// 1..languageCount(), the rows of the language table; 0 asks the host for the device's language.
using LANGUAGE_TYPE = int;

enum : LANGUAGE_TYPE {
    LANGUAGE_DEVICE = 0,
    LANGUAGE_ZHONGWEN = 1,
    LANGUAGE_YINGYU = 2,
    LANGUAGE_ALABOYU = 3,
    LANGUAGE_PUTAOYAYU = 4,
    LANGUAGE_XIBANYAYU = 5,
    LANGUAGE_YUENANYU = 6,
    LANGUAGE_YINNIYU = 7,
    LANGUAGE_EYU = 8,
    LANGUAGE_FAYU = 9,
    LANGUAGE_HANYU = 10,
    LANGUAGE_RIYU = 11,
    LANGUAGE_TAIYU = 12,
    LANGUAGE_DEYU = 13,
};

struct LanguageInfo {
    const char* fileWord;  // names the table file
    const char* fontTag;   // picks the label font for the language's script
    const char* locales;   // the ISO 639 codes of a user's locale that mean it, space separated ("id in")
};

// The one table of the game's languages (state/LanguageManager.cpp): a language more is a row there and its
// resources. Row n is language n; null outside 1..languageCount().
const LanguageInfo* languageInfo(LANGUAGE_TYPE n);
int languageCount();

// Asks the host for the device's language, which answers through setCurrentLanguage.
// The host bridge sits above the game state, so the top wires it in at launch.
using DeviceLanguageQuery = void (*)();
void setDeviceLanguageQuery(DeviceLanguageQuery query);

class LanguageManager {
public:
    static LanguageManager* getInstance();

    LANGUAGE_TYPE getCurrentLanguage() const { return currentLanguage_; }
    void setCurrentLanguage(LANGUAGE_TYPE n);
    void readLanguage();
    // The text of `id` in the current table; one missing there comes from the
    // English table, with one log line per id.
    std::string getInfo(const std::string& id) const;

    void reset();

private:
    using Table = std::vector<std::map<std::string, std::string>>;
    LanguageManager() = default;
    const Table& englishTable() const;

    LANGUAGE_TYPE currentLanguage_ = LANGUAGE_YINGYU;
    Table table_;
    // Read on the first text the current table lacks.
    mutable Table english_;
    mutable bool englishRead_ = false;
    mutable std::set<std::string> missing_;
    bool askingHost_ = false;
};
