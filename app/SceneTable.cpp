/*
 * Fills ScreenManager's table with the way to build each scene's view and, for a workshop, the way
 * to save its piece. The entries hold functions, so no view is made until its scene is entered.
 */
#include "app/SceneTable.h"

#include "app/BaseView.h"
#include "app/LogoView.h"
#include "app/ScreenManager.h"
#include "story/DaBaoView.h"
#include "story/DaTingView.h"
#include "story/HomeView.h"
#include "story/JiaoHuoView.h"
#include "story/JuQingView.h"
#include "workshops/xianglian/XiangLianView.h"

namespace {
template <typename View>
SceneEntry viewOnly() {
    // The null save function makes changeScene skip saving when it leaves this scene for
    // packaging.
    return {[] { return eng::RefPtr<eng::Node>(BaseView::createView<View>()); }, nullptr};
}
// A workshop also keeps its finished piece when the game moves on to packaging.
template <typename View, void (View::*save)()>
SceneEntry workshop() {
    return {[] { return eng::RefPtr<eng::Node>(BaseView::createView<View>()); },
            [](eng::Node* view) {
                // The view arrives as a plain node; one of another type is passed over without
                // saving.
                if (auto* shop = dynamic_cast<View*>(view)) (shop->*save)();
            }};
}
}  // namespace

// Registering again replaces the entries. A scene left out, such as SCENE_MAP, still gets its
// music and scene calls but no view.
void registerSceneViews() {
    ScreenManager* screens = ScreenManager::getInstance();
    screens->registerScene(SCENE_LOGO, viewOnly<LogoView>());
    screens->registerScene(SCENE_HOME, viewOnly<HomeView>());
    screens->registerScene(SCENE_JUQING, viewOnly<JuQingView>());
    screens->registerScene(SCENE_DATING, viewOnly<DaTingView>());
    screens->registerScene(SCENE_XIANGLIAN, workshop<XiangLianView, &XiangLianView::onSaveXiangLian>());
    screens->registerScene(SCENE_DABAO, viewOnly<DaBaoView>());
    screens->registerScene(SCENE_JIAOHUO, viewOnly<JiaoHuoView>());
}
