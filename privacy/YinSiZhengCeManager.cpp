#include "privacy/YinSiZhengCeManager.h"

YinSiZhengCeManager* YinSiZhengCeManager::getInstance() {
    static YinSiZhengCeManager* instance = new YinSiZhengCeManager();
    return instance;
}

// Counted so the title's once-per-run request can be checked; the request itself
// is made by the policy text service.
void YinSiZhengCeManager::addYinSiHttp() { ++requests_; }
