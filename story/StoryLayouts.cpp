/*
 * Loads two layouts and gives each to the view both as a node it can look up later and as a child.
 * The backdrop is added first, so that the stage lies in front of it.
 */
#include "story/StoryLayouts.h"

#include "app/BaseView.h"
#include "app/ReaderManager.h"

using namespace eng;

void loadStoryLayouts(BaseView* view, const std::string& backdropFile, const std::string& stageFile, int stageAlign) {
    ReaderManager* reader = ReaderManager::getInstance();
    if (RefPtr<Node> backdrop = reader->getNodeFromStudio(backdropFile, {ALIGN_CENTER, SCALE_COVER})) {
        view->setUIBgNode(backdrop.get());
        view->addChild(backdrop.get());
    }
    if (RefPtr<Node> stage = reader->getActionNodeFromStudio(stageFile, {stageAlign, SCALE_FIT}, Timeline::Loop)) {
        view->setUINode(stage.get());
        view->addChild(stage.get());
    }
}
