/*
 * Holds the play's shared values in one object that lives as long as the process, and splits
 * delimited text into lists.
 */
#include "state/DataManager.h"

DataManager* DataManager::getInstance() {
    static DataManager* instance = new DataManager();
    return instance;
}

std::vector<std::string> DataManager::getStringVector(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at the same position for ever.
    if (separator.empty()) return pieces;
    size_t pos = 0;
    for (size_t found; (found = text.find(separator, pos)) != std::string::npos; pos = found + separator.size())
        pieces.push_back(text.substr(pos, found - pos));
    // "a,,b," split at "," gives "a", "" and "b".
    if (pos < text.size()) pieces.push_back(text.substr(pos));
    return pieces;
}

void DataManager::reset() {
    FirstHome = false;
    SaveFace.reset();
    GuKeChuXian = GuanKaChuXian = GuKe = GuanKa = 0;
    HeZi_He = HeZi_HuaWen = HeZi_HuDieJie = 0;
    BannerClose = InterstitialSuccess = false;
    AppList.clear();
}
