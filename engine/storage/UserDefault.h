#pragma once
// The player's few stored settings: booleans, integers and strings by key,
// kept as one small JSON object in the user's data folder
// ($XDG_DATA_HOME/trinketta/settings.json, else ~/.local/share/trinketta/).
//
// Every set writes the whole file at once, crash-safely; it reads the file
// again first, under a lock, and changes only its own key there, so two copies
// of the game on one data folder do not undo each other's settings. A damaged file, or
// anything in its place that is not a small regular file (a FIFO, a device, a
// link to one, a file of megabytes), is moved aside (settings.json.broken-N)
// and the defaults are used; keys this
// build does not know are kept when the file is rewritten. A value of the
// wrong type reads as the default. Main thread only.

#include <memory>
#include <string>

namespace eng {

// The parsed file, kept out of this header so callers don't see the JSON library.
struct SettingsDocument;

class UserDefault {
public:
    static UserDefault* getInstance();

    // Where settings.json lives from now on ("" = the user's data folder);
    // what was loaded from the old place is forgotten.
    static void setDataDirectory(const std::string& dir);
    static std::string getDataDirectory();
    // $XDG_DATA_HOME/trinketta, else $HOME/.local/share/trinketta ("" if neither is known).
    static std::string defaultDataDirectory();
    // The settings file itself ("" when there is no data folder at all).
    static std::string getFilePath();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    void setBoolForKey(const char* key, bool value);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    void setIntegerForKey(const char* key, int value);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");
    void setStringForKey(const char* key, const std::string& value);

    // Drops what is in memory; the next access reads the file again.
    void reload();

private:
    UserDefault();
    ~UserDefault();
    void load();
    // Writes `key` into the file as it now is (another copy of the game may have
    // changed other keys since we read it), under a lock the copies share.
    void saveKey(const char* key);
    bool readCurrentFile(SettingsDocument& into);
    void save();

    std::unique_ptr<SettingsDocument> store_;
    bool loaded_ = false;
    // The file existed but could not be read: never overwrite what we could not see.
    bool readOnly_ = false;
    bool writeFailureReported_ = false;
    bool lockFailureReported_ = false;
};

}  // namespace eng
