/*
 * Plays a player's touches on a workshop: pick presses and records the finger, aim moves it, and
 * letGo releases it at the last recorded place. carry and rub chain the three, and do nothing more
 * when pick finds no carried picture.
 */
#include "workshops/WorkshopStage.h"

#include "app/Layers.h"
#include "engine/platform/FileUtils.h"
#include "engine/studio/SceneReader.h"
#include "host/RewardVideoManager.h"
#include "kit/DropWorkingPoint.h"

using namespace eng;

Node* WorkshopStage::carried() const { return EffectLayer::getInstance()->getChildByName("drop_view"); }

// The first row of the current step that has a tool decides; with none the result is a default
// Vec2.
Vec2 WorkshopStage::work() const {
    for (const StepRow& row : shop->steps())
        if (row.step == shop->getStep() && row.kind->tool()) return row.kind->tool()->work;
    return {};
}

Node* WorkshopStage::option(BaseView* picker, const char* key, int tag) {
    Node* group = picker->getUINode()->getChildByName("tool")->getChildByName("tool1");
    for (const auto& child : group->getChildren())
        if (child->getName() == key && child->getTag() == tag) return child.get();
    return nullptr;
}

void WorkshopStage::choose(BaseView* picker, const char* key, int tag) {
    tapNode(option(picker, key, tag));
    tapNode(picker->getUINode()->getChildByName("tool")->getChildByName("tool1")->getChildByName("queding"));
}

bool WorkshopStage::pick(const std::string& tool) {
    finger = centre(at(tool));
    down(finger);
    frames(1);
    return carried() != nullptr;
}

void WorkshopStage::aim(Vec2 point, Vec2 factors) {
    Node* image = carried();
    // The offset runs from finger to working point, so it is subtracted: an offset of (-60, 20)
    // and a point of (500, 300) put the finger at (560, 280).
    finger = image ? point - dropWorkingOffset(image, factors) : point;
    move(finger);
    frames(1);
}

void WorkshopStage::letGo() {
    up(finger);
    wait(0.35);
}

void WorkshopStage::carry(const std::string& tool, Vec2 to, Vec2 factors) {
    if (!pick(tool)) return;
    Vec2 from = dropWorkingPoint(finger, carried(), factors);
    const int steps = 8;
    // Eight equal moves from where the press left the working point: x from 100 to 180 goes 110,
    // 120 and so on, ending on `to`.
    for (int i = 1; i <= steps; ++i) aim(from + (to - from) * (static_cast<float>(i) / steps), factors);
    letGo();
}

void WorkshopStage::rub(const std::string& tool, Node* target, Vec2 factors, int moves) {
    if (!pick(tool)) return;
    Vec2 middle = centre(target);
    // Swings 20 to either side of the centre, so `target` must reach at least that far.
    for (int i = 0; i < moves; ++i) aim(middle + Vec2(i % 2 ? 20.0f : -20.0f, 0), factors);
    letGo();
}

void BuiltWorkshopStage::SetUp() {
    WorkshopStage::SetUp();
    FileUtils::getInstance()->setResourceRoot(TRINKETTA_RESOURCES);
    FileUtils::getInstance()->setSearchPaths({"common", "sound", "particle"});
    SceneReader::purgeCache();
    // The manager is shared by the whole process, so state from an earlier test would otherwise
    // carry over.
    RewardVideoManager::getInstance()->reset();
}

void BuiltWorkshopStage::TearDown() {
    SceneReader::purgeCache();
    WorkshopStage::TearDown();
}
