/*
 * Carries the language and the sound flag between the managers and the persistent store; each
 * write reads the manager's current value, so that must be set beforehand.
 */
#include "state/LocalManager.h"

#include "engine/storage/UserDefault.h"
#include "state/LanguageManager.h"
#include "state/SoundManager.h"

using eng::UserDefault;

LocalManager* LocalManager::getInstance() {
    static LocalManager* instance = new LocalManager();
    return instance;
}

void LocalManager::readLocal() {
    UserDefault* store = UserDefault::getInstance();
    // With nothing stored the default 0 asks the host, so the device query must be wired in before
    // this runs.
    LanguageManager::getInstance()->setCurrentLanguage(store->getIntegerForKey(kKeyLanguage, 0));
    SoundManager::getInstance()->setSoundFlag(store->getBoolForKey(kKeySoundFlag, true));
}

void LocalManager::writeLocal_Language() {
    UserDefault::getInstance()->setIntegerForKey(kKeyLanguage, LanguageManager::getInstance()->getCurrentLanguage());
}

void LocalManager::writeLocal_Sound() {
    UserDefault::getInstance()->setBoolForKey(kKeySoundFlag, SoundManager::getInstance()->getSoundFlag());
}
