/*
 * Adds two printers, "state" and "settings", to the engine's driver. Each one gathers values from
 * the game's singletons at the moment it is asked and writes them as name=value text through
 * Driver::out. Both share storedSettings, so the stored values read the same in either output.
 */
#include "game/DriverTopics.h"

#include <sstream>

#include "app/ButtonLayer.h"
#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/driver/Driver.h"
#include "engine/storage/UserDefault.h"
#include "host/SDKManager.h"
#include "state/DataManager.h"
#include "state/LanguageManager.h"
#include "state/LocalManager.h"
#include "state/SoundManager.h"

using eng::Driver;

namespace {

// Reads UserDefault, not the managers. With nothing stored the fallbacks give language=0
// sound_flag=1 yinsi_agree=0 has_pingfen=0.
std::string storedSettings() {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    std::ostringstream line;
    line << "language=" << store->getIntegerForKey(kKeyLanguage, 0)
         << " sound_flag=" << (store->getBoolForKey(kKeySoundFlag, true) ? 1 : 0)
         << " yinsi_agree=" << (store->getBoolForKey(kKeyYinSiAgree, false) ? 1 : 0)
         << " has_pingfen=" << (store->getBoolForKey(kKeyHasPingFen, false) ? 1 : 0);
    return line.str();
}

bool printState(const Driver::Args&, std::string&) {
    Driver* d = Driver::getInstance();
    DataManager* data = DataManager::getInstance();
    SDKManager* sdk = SDKManager::getInstance();
    std::ostringstream line;
    // The language and sound here are the managers' current values; the "state stored" line that
    // follows shows the saved ones, so a difference between the two is visible. With no UI node
    // the view is printed as "-", which also avoids asking a null node for its type name.
    line << "state scene=" << ScreenManager::getInstance()->getCurrentScene() << " guke=" << data->getGuKe()
         << " guanka=" << data->getGuanKa() << " box=" << data->getHeZi_He() << "," << data->getHeZi_HuaWen() << ","
         << data->getHeZi_HuDieJie() << " saveface=" << (data->getSaveFace() ? 1 : 0)
         << " language=" << LanguageManager::getInstance()->getCurrentLanguage()
         << " sound=" << (SoundManager::getInstance()->getSoundFlag() ? 1 : 0)
         << " banner_visible=" << (sdk->getBannerVisible() ? 1 : 0)
         << " banner_success=" << (sdk->getBannerSuccess() ? 1 : 0)
         << " banner_close=" << (data->getBannerClose() ? 1 : 0)
         << " next=" << (ButtonLayer::getInstance()->isNextVisible() ? 1 : 0) << " view="
         << (MainLayer::getInstance()->getUINode() ? MainLayer::getInstance()->getUINode()->typeName() : "-");
    d->out(line.str());
    d->out("state stored " + storedSettings());
    return true;
}

bool printSettings(const Driver::Args&, std::string&) {
    Driver::getInstance()->out("settings " + storedSettings());
    return true;
}

}  // namespace

// Registering hands over just the functions; the managers they read are first looked up when a
// topic is printed.
void registerGameDriverTopics() {
    Driver* d = Driver::getInstance();
    d->addPrinter("state", "", printState);
    d->addPrinter("settings", "", printSettings);
}
