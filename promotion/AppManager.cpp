#include "promotion/AppManager.h"

AppManager* AppManager::getInstance() {
    static AppManager* instance = new AppManager();
    return instance;
}

// The requests are made by the app-list service; launch already calls them in order.
void AppManager::addXinAppHttp() {}
void AppManager::addHuoBaoAppHttp() {}
void AppManager::addTuiChuAppHttp() {}
