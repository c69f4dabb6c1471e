/*
 * Fills the ScreenManager's registry with one entry per scene: a function that makes the view, and
 * a second one that only workshops supply. Story scenes are listed by hand, while workshops come
 * from the kinds table.
 */
#include "game/SceneTable.h"

#include "app/BaseView.h"
#include "app/LogoView.h"
#include "app/ScreenManager.h"
#include "story/DaBaoView.h"
#include "story/DaTingView.h"
#include "story/HomeView.h"
#include "story/JiaoHuoView.h"
#include "story/JuQingView.h"
#include "workshops/JewelleryKinds.h"

namespace {

template <typename View>
SceneEntry viewOnly() {
    // The view is made only when the entry's function is called, not at registration; the null
    // means there is no piece to save.
    return {[] { return eng::RefPtr<eng::Node>(BaseView::createView<View>()); }, nullptr};
}
}  // namespace

// A kind without a createView is skipped, so it gets no entry here.
void registerSceneViews() {
    ScreenManager* screens = ScreenManager::getInstance();
    screens->registerScene(SCENE_LOGO, viewOnly<LogoView>());
    screens->registerScene(SCENE_HOME, viewOnly<HomeView>());
    screens->registerScene(SCENE_JUQING, viewOnly<JuQingView>());
    screens->registerScene(SCENE_DATING, viewOnly<DaTingView>());
    // A workshop also keeps its finished piece when the game moves on to packaging.
    for (const JewelleryKind& kind : jewelleryKinds())
        if (kind.createView) screens->registerScene(kind.scene, {kind.createView, saveWorkshopPiece});
    screens->registerScene(SCENE_DABAO, viewOnly<DaBaoView>());
    screens->registerScene(SCENE_JIAOHUO, viewOnly<JiaoHuoView>());
}
