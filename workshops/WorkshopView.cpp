#include "workshops/WorkshopView.h"

#include "app/ReaderManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"

using namespace eng;

namespace {
constexpr float kDesignWidth = 1024, kDesignHeight = 680;
}

void WorkshopView::changeStep(int step) {
    Step = step;
    enterStep(step);
}

int WorkshopView::getChoice(const std::string& field) const {
    auto it = Choices.find(field);
    return it == Choices.end() ? 0 : it->second;
}

Node* WorkshopView::part(const std::string& path) const {
    Node* node = getPickerNode(path);
    if (!node && getUINode() && missing_.insert(path).second)
        log("%s: no node %s in its layout", typeName(), path.c_str());
    return node;
}

bool WorkshopView::loadLayouts(const std::string& background, const std::string& workArea) {
    ReaderManager* reader = ReaderManager::getInstance();
    if (RefPtr<Node> bg =
            reader->getNodeFromStudio(background, ALIGN_CENTER, SCALE_COVER, kDesignWidth, kDesignHeight)) {
        setUIBgNode(bg.get());
        addChild(bg.get());
    }
    RefPtr<Node> ui =
        reader->getActionNodeFromStudio(workArea, ALIGN_CENTER, SCALE_FIT, true, kDesignWidth, kDesignHeight);
    if (!ui) {
        log("%s: no work area %s, the workshop stays empty", typeName(), workArea.c_str());
        return false;
    }
    setUINode(ui.get());
    addChild(ui.get());
    return true;
}

void WorkshopView::setPicture(Node* node, const std::string& picture) const {
    if (!node) return;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setTexture(picture);
        return;
    }
    log("%s: %s is no picture and cannot show %s", typeName(), node->getName().c_str(), picture.c_str());
}

void WorkshopView::after(double seconds, std::function<void()> then) {
    runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(then))).get());
}

bool WorkshopView::onTouchBegan(Touch* touch, Event*) {
    const WorkshopTool* tool = toolOf(Step);
    Node* pick = tool ? part(tool->pick) : nullptr;
    if (!pick || !getIsClickNode(pick, touch->getLocation())) return false;
    Node* carried = part(tool->carried);
    if (!carried) return false;
    grabbedStep_ = Step;
    setDropNode(carried);
    onDropBegin(touch, tool->image, false, 0, kDragScale, false);
    onToolPicked(grabbedStep_);
    return true;
}

void WorkshopView::onTouchMoved(Touch* touch, Event*) {
    const WorkshopTool* tool = toolOf(grabbedStep_);
    Sprite* image = getDropingView();
    if (!tool || !getDropNode() || !image || !image->isVisible()) return;
    onToolWorks(grabbedStep_, getDropWorkingPoint(touch, tool->work.x, tool->work.y));
    onDropMove(touch);
}

void WorkshopView::onTouchEnded(Touch* touch, Event*) {
    if (!getDropNode()) return;
    onToolReleased(grabbedStep_);
    onDropEnd(touch, false);
}

void WorkshopView::describe(JsonWriter& out) const {
    DropView::describe(out);
    out.field("step", Step);
    for (const auto& [field, tag] : Choices) out.field(field, tag);
    out.field("decoration_counter", getDecorationCounter());
}
