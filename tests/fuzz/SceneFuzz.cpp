// Scene files: parse, build the tree, run its timeline for a few frames.

#include "FuzzStage.h"
#include "engine/studio/SceneReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Scene* scene = fuzzScene();
    std::string text = fuzzText(data, size);
    eng::RefPtr<eng::Node> root = eng::SceneReader::loadNodeFromString(text, "fuzz");
    if (!root) return 0;
    eng::RefPtr<eng::Action> timeline = eng::SceneReader::loadTimelineFromString(text, "fuzz", true);
    scene->addChild(root.get());
    if (timeline) root->runAction(timeline.get());
    eng::Director::getInstance()->advanceFrames(8);
    root->removeFromParent();
    return 0;
}
