/*
 * Loads a background and a work area, then turns touches into calls on the rows of a step table.
 * onTouchBegan claims a touch either as a button press or as a tool drag and notes the step it
 * belongs to, and the later events of that touch go by the noted step. Nodes are looked up by path
 * under the UI node, so loadLayouts has to succeed before the scene is set up or a step is
 * entered. Pickers and lists get their next step from the row that is current when they ask.
 */
#include "workshops/WorkshopView.h"

#include "app/ButtonLayer.h"
#include "app/ReaderManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "workshops/JewelleryKinds.h"
#include "workshops/PieceSnapshot.h"

using namespace eng;

namespace {

// A picker panel at the window's right edge begins this far (design units) from that edge: its
// picture around SIDE_AT of pictures/workbench/panels.py.
constexpr float kSidePanelWidth = 267;

// On a window too narrow for both (4:3 tablets) a work area with a vise moves left until the
// vise's open right clamp stands clear of a picker sliding in at the right edge.
void keepClampBesidePickers(Node* workArea) {
    Node* vise = workArea->getChildByName("yuanshi");
    Node* clamp = vise ? vise->getChildByName("jia_you") : nullptr;
    if (!clamp) return;
    // In a window 1024 wide with the work area scaled by 0.75, the panel begins at 1024 - 200.25 =
    // 823.75, so a clamp reaching to 850 moves the area 26.25 to the left.
    float edge = Director::getInstance()->getWinSize().width - workArea->getScaleX() * kSidePanelWidth;
    float over = clamp->getWorldBoundingBox().maxX() - edge;
    if (over > 0) workArea->setPositionX(workArea->getPositionX() - over);
}

}  // namespace

void WorkshopView::onRun() {
    if (ButtonLayer* bar = ButtonLayer::getInstance()) bar->setNextVisible(false);
    if (!loadLayouts(kind().background, kind().workArea)) return;
    setUpScene();
    hint_.start(this, [this](HintPath& path) { return idleGesture(path); });
    // front() below needs at least one row; with an empty table the workshop stays in its set-up
    // state.
    if (steps().empty()) return;
    after(kFirstStepDelay, [this] { changeStep(steps().front().step); });
}

void WorkshopView::changeStep(int step) {
    hint_.restart();
    // The machine already holds the new step when the row's enter runs, so entry actions that ask
    // for the current row get this one.
    if (const StepRow* r = machine_.enter<StepRow>(step, steps())) r->kind->enter(*this);
}

const WorkshopStep* WorkshopView::row(int step) const {
    const StepRow* r = StepMachine::rowOf<StepRow>(step, steps());
    return r ? r->kind.get() : nullptr;
}

int WorkshopView::getChoice(const std::string& field) const {
    auto it = Choices.find(field);
    return it == Choices.end() ? 0 : it->second;
}

int WorkshopView::stepAfterPicker(PickerKind) const {
    const WorkshopStep* r = row(getStep());
    return r ? r->next() : 0;
}

std::string WorkshopView::pickerField(PickerKind, const std::string& own) const {
    const WorkshopStep* r = row(getStep());
    // The row's field wins over the picker's own, which lets one picker class serve two steps and
    // store two separate choices.
    return r && r->field() ? r->field() : own;
}

int WorkshopView::stepAfterList(ListKind) const {
    const WorkshopStep* r = row(getStep());
    return r ? r->next() : 0;
}

void WorkshopView::savePiece() { workshop::savePieceForPackaging(this, part(kind().piece)); }

void WorkshopView::bringPieceBack() {
    if (Node* piece = pieceOnShow_.get()) piece->setVisible(true);
}

Node* WorkshopView::part(const std::string& path) const {
    Node* node = getPickerNode(path);
    // insert reports true only for a path not seen before, which keeps the log to one line per
    // path. Before the UI node exists nothing is remembered, so a path asked for too early can
    // still be logged later.
    if (!node && getUINode() && missing_.insert(path).second)
        log("%s: no node %s in its layout", typeName(), path.c_str());
    return node;
}

bool WorkshopView::loadLayouts(const std::string& background, const std::string& workArea) {
    ReaderManager* reader = ReaderManager::getInstance();
    if (RefPtr<Node> bg =
            reader->getNodeFromStudio(background, {ALIGN_CENTER, SCALE_COVER})) {
        setUIBgNode(bg.get());
        addChild(bg.get());
    }
    RefPtr<Node> ui =
        reader->getActionNodeFromStudio(workArea, {ALIGN_CENTER, SCALE_FIT}, Timeline::Loop);
    if (!ui) {
        log("%s: no work area %s, the workshop stays empty", typeName(), workArea.c_str());
        return false;
    }
    setUINode(ui.get());
    addChild(ui.get());
    // Measured only after addChild, because the clamp's world box depends on the parents above it.
    keepClampBesidePickers(ui.get());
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
    setClickNode(nullptr);
    const WorkshopStep* r = row(getStep());
    // A row with a button never starts a drag: a touch that misses the button is declined here,
    // before any tool is considered.
    if (const char* button = r ? r->button() : nullptr) {
        Node* node = part(button);
        if (!node || !r->presses(*this, node, touch->getLocation())) return false;
        pressedStep_ = getStep();
        setClickNode(node);
        return true;
    }
    const WorkshopTool* tool = r ? r->tool() : nullptr;
    Node* pick = tool ? part(tool->pick) : nullptr;
    // A thin tool (the match) answers a fingertip around it too.
    if (!pick || !getFingerNode({pick}, touch->getLocation())) return false;
    Node* carried = *tool->carried ? part(tool->carried) : pick;
    if (!carried) return false;
    grabbedStep_ = getStep();
    setDropNode(carried);
    Node* scaleOf = *tool->scaleOf ? part(tool->scaleOf) : nullptr;
    // The scale comes from the scaleOf node if there is one, then from a positive tool->scale, and
    // otherwise from kDragScale.
    float grows = scaleOf ? scaleOf->getScaleX() : tool->scale > 0 ? tool->scale : kDragScale;
    onDropBegin(touch, {.image = tool->image, .scale = grows});
    if (Sprite* image = getDropingView()) {
        if (tool->ownAnchor) image->setAnchorPoint(carried->getAnchorPoint());
        // Applied last, so a hold with both parts above zero overrides the anchor taken by
        // ownAnchor.
        if (tool->hold.x > 0 && tool->hold.y > 0) image->setAnchorPoint(tool->hold);
    }
    movedSincePick_ = false;
    r->picked(*this);
    return true;
}

void WorkshopView::onTouchMoved(Touch* touch, Event*) {
    const WorkshopStep* r = row(grabbedStep_);
    const WorkshopTool* tool = r ? r->tool() : nullptr;
    Sprite* image = getDropingView();
    if (!tool || !getDropNode() || !image || !image->isVisible()) return;
    Vec2 point = getDropWorkingPoint(touch, tool->work.x, tool->work.y);
    // The first move after the pick-up has no way behind it: the tool was only being lifted.
    previousWorkingPoint_ = movedSincePick_ ? workingPoint_ : point;
    // Moves at A, B and C give the previous and current pairs (A, A), (A, B) and (B, C).
    movedSincePick_ = true;
    workingPoint_ = point;
    onToolWorks(point);
    r->works(*this, point);
    onDropMove(touch);
}

void WorkshopView::onTouchEnded(Touch* touch, Event*) {
    if (getClickNode()) {
        // A button counts on release wherever the finger is by then.
        setClickNode(nullptr);
        // If the step has moved on while the finger was down, the release is swallowed and neither
        // the old row nor the new one hears of it.
        if (const WorkshopStep* r = row(pressedStep_); r && pressedStep_ == getStep()) r->pressed(*this);
        return;
    }
    if (!getDropNode()) return;
    const WorkshopStep* r = row(grabbedStep_);
    if (const WorkshopTool* tool = r ? r->tool() : nullptr; tool && getDropingView())
        workingPoint_ = getDropWorkingPoint(touch, tool->work.x, tool->work.y);
    // The row is told before onDropEnd, while the drag is still in place, and with workingPoint_
    // brought up to the release position.
    if (r) r->released(*this);
    onDropEnd(touch, false);
}

void WorkshopView::describe(JsonWriter& out) const {
    DropView::describe(out);
    out.field("step", getStep());
    for (const auto& [field, tag] : Choices) out.field(field, tag);
    out.field("decoration_counter", getDecorationCounter());
}

void WorkshopView::onExit() {
    hint_.stop();
    DropView::onExit();
}

Node* workshopPart(WorkshopView& shop, const char* path) { return path && *path ? shop.part(path) : nullptr; }

bool workshopButtonHit(WorkshopView& shop, Node* button, Vec2 point) {
    return shop.getFingerNode({button}, point) != nullptr;
}
