/*
 * Keeps one replaceable maker function and, on request, hangs the node it returns on the running
 * scene, so callers of openMoreGamesPanel need not know the panel's class.
 */
#include "promotion/MoreGamesPanel.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Director.h"

namespace {
MoreGamesPanelMaker g_maker = nullptr;
}

void setMoreGamesPanelMaker(MoreGamesPanelMaker maker) { g_maker = maker; }

void openMoreGamesPanel() {
    eng::Scene* root = eng::Director::getInstance()->getRunningScene();
    if (!root) return;
    if (!g_maker) {
        eng::log("more games: no panel to open");
        return;
    }
    if (eng::RefPtr<eng::Node> panel = g_maker()) root->addChild(panel.get());
}
