#include "app/SceneTable.h"

#include "app/BaseView.h"
#include "app/LogoView.h"
#include "app/ScreenManager.h"

namespace {
template <typename View>
SceneEntry viewOnly() {
    return {[] { return eng::RefPtr<eng::Node>(BaseView::createView<View>()); }, nullptr};
}
}  // namespace

void registerSceneViews() {
    ScreenManager* screens = ScreenManager::getInstance();
    screens->registerScene(SCENE_LOGO, viewOnly<LogoView>());
}
