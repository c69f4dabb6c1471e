#include "kit/TestWorkshopView.h"

#include "app/ReaderManager.h"
#include "kit/EffectManager.h"
#include "kit/ParManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

struct ToolUse {
    int step;
    const char* tool;
    Vec2 workingPoint;  // factors of the dragged picture's size
};
// clang-format off
const ToolUse kTools[] = {
    {TestWorkshopView::KNOCK, "tool/chuizi", {-0.67f, 0.2f}},
    {TestWorkshopView::SAND, "tool/shazhi", {-0.3f, 0.3f}},
};
// clang-format on

const ToolUse* toolOf(int step) {
    for (const ToolUse& use : kTools)
        if (use.step == step) return &use;
    return nullptr;
}

}  // namespace

void TestWorkshopView::onRun() {
    RefPtr<Node> layout =
        ReaderManager::getInstance()->getNodeFromStudio("test_workshop.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    if (!layout) return;
    setUINode(layout.get());
    addChild(layout.get());
    changeStep(KNOCK);
}

Node* TestWorkshopView::part(const char* path) const {
    Node* node = getUINode();
    std::string rest = path;
    while (node && !rest.empty()) {
        size_t slash = rest.find('/');
        node = node->getChildByName(rest.substr(0, slash));
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    return node;
}

void TestWorkshopView::changeStep(int step) {
    step_ = step;
    if (const ToolUse* use = toolOf(step)) EffectManager::getInstance()->addToolEffect(part(use->tool));
    if (step == DONE) ParManager::getInstance()->addWanChengParticle(part("yuanshi"), true);
}

bool TestWorkshopView::onTouchBegan(Touch* touch, Event*) {
    const ToolUse* use = toolOf(step_);
    Node* tool = use ? part(use->tool) : nullptr;
    if (!tool || !getIsClickNode(tool, touch->getLocation())) return false;
    setDropNode(tool);
    onDropBegin(touch, "", false, 0, 1.2f, false);
    return true;
}

void TestWorkshopView::onTouchMoved(Touch* touch, Event*) {
    const ToolUse* use = toolOf(step_);
    Sprite* image = getDropingView();
    if (!getDropNode() || !image || !image->isVisible() || !use) return;
    Vec2 work = getDropWorkingPoint(touch, use->workingPoint.x, use->workingPoint.y);
    lastWorkingPoint = work;
    if (step_ == KNOCK && getIsClickNode(part("yuanshi"), work)) {
        getDropNode()->setOpacity(0);
        image->setVisible(false);
        changeStep(SAND);
    } else if (step_ == SAND) {
        Node* dust = part("yuanshi/hui");
        if (getIsClickNode(dust, work)) {
            ++sandingHits;
            SoundManager::getInstance()->playTimeEffect("shua.mp3", 0.3f);
            if (dust->getOpacity() > 5) {
                dust->setOpacity(static_cast<uint8_t>(dust->getOpacity() - 5));
            } else {
                dust->setOpacity(0);
                ParManager::getInstance()->addWanChengXiaoParticle(dust, true);
            }
        } else {
            ++sandingMisses;
        }
    }
    onDropMove(touch);
}

void TestWorkshopView::onTouchEnded(Touch* touch, Event*) {
    if (!getDropNode()) return;
    bool sanded = step_ == SAND && getDropNode() == part("tool/shazhi") && part("yuanshi/hui")->getOpacity() == 0;
    if (sanded) getDropNode()->setOpacity(0);
    onDropEnd(touch, false);
    if (sanded) changeStep(DONE);
}
