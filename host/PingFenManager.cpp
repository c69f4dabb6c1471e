/*
 * Counts shop-hall entries in memory and opens the rating prompt through the wired-in function.
 */
#include "host/PingFenManager.h"

#include "engine/storage/UserDefault.h"
#include "state/LocalManager.h"

namespace {
RatingPromptOpener g_opener = nullptr;
}  // namespace

void setRatingPromptOpener(RatingPromptOpener opener) { g_opener = opener; }

PingFenManager* PingFenManager::getInstance() {
    static PingFenManager* instance = new PingFenManager();
    return instance;
}

bool PingFenManager::check_add_pingfen() {
    int seen = getChuXianLevel();
    setChuXianLevel(seen + 1);
    if (seen < 2) return false;
    // Entries one and two leave 1 and 2; the third sees 2 and restarts the count, even when a
    // check below then holds the prompt back.
    setChuXianLevel(0);
    if (eng::UserDefault::getInstance()->getBoolForKey(kKeyHasPingFen, false)) return false;
    if (!g_opener) return false;
    g_opener();
    return true;
}
