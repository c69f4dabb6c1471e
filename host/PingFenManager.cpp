#include "host/PingFenManager.h"

PingFenManager* PingFenManager::getInstance() {
    static PingFenManager* instance = new PingFenManager();
    return instance;
}

// The prompt itself comes with the rating screens; until then there is nothing to show.
bool PingFenManager::check_add_pingfen() { return false; }
