/*
 * Sets up the packaging scene, puts the finished piece into the box and turns taps on a machine's
 * options into stored choices. onRun hides the parts to be added and starts the step chain after a
 * short delay; from then on changeStep, driven by timers and by onTouchEnded, leads through the
 * stage. A tap only records a tag in DataManager. The add methods read the tags back later, when
 * the press is down, and show the matching pictures.
 */
#include "story/DaBaoView.h"

#include <vector>

#include "app/ButtonLayer.h"
#include "app/ReaderManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "kit/EffectManager.h"
#include "kit/HeadManager.h"
#include "state/DataManager.h"
#include "state/SoundManager.h"
#include "story/DaBaoMachines.h"
#include "story/GiftPictures.h"
#include "story/LayoutChild.h"
#include "story/SaveFacePlacement.h"
#include "story/StoryLayouts.h"

using namespace eng;

namespace {

// The parts the machines add; hidden until then.
const char* const kBoxParts[] = {"yingzi", "hezi", "huawen", "gaizi", "hudiejie"};

// A node that is not a sprite keeps its look but is still shown.
void showPicture(Node* node, const std::string& picture) {
    if (!node) return;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setTexture(picture);
    node->setVisible(true);
}

}  // namespace

void DaBaoView::onRun() {
    loadStoryLayouts(this, "ygt_csb/dabao_bj.csb", "ygt_csb/dabao.csb", ALIGN_CENTER);
    addWuPin();
    ButtonLayer::getInstance()->setNextVisible(false);
    // Placed at the entry point at once, so the box does not stand in its layout position during
    // the start delay.
    if (Node* he = layoutChild(UINode, "he")) he->setPositionX(kEntryX);
    for (const char* part : kBoxParts)
        if (Node* node = boxPart(part)) node->setVisible(false);
    runAction(Sequence::create(DelayTime::create(kStartDelay), CallFunc::create([this] { changeStep(DABAO_BOX_IN); })));
}

Node* DaBaoView::boxPart(const char* name) const { return layoutChild(UINode, "he", name); }

void DaBaoView::addWuPin() {
    Node* items = boxPart("wupin");
    if (!items) return;
    // All placeholders go first, so whichever way the method ends, no sample piece is left in the
    // box.
    for (const auto& item : items->getChildren()) item->setVisible(false);
    RenderTexture* saved = DataManager::getInstance()->getSaveFace();
    if (!saved) return;
    const char* name = savedPiecePlaceholder(DataManager::getInstance()->getGuanKa());
    Node* placeholder = name ? items->getChildByName(name) : nullptr;
    if (!placeholder) return;  // an unknown kind of jewellery rides in an empty box
    // The placeholder is passed along to place the picture, so it may leave its parent only
    // afterwards.
    placeSaveFace(saved, placeholder);
    placeholder->removeFromParent();
}

// One tag picks shadow, box and lid together, so the three match.
void DaBaoView::addHeZi() {
    int box = DataManager::getInstance()->getHeZi_He();
    showPicture(boxPart("yingzi"), giftShadowPicture(box));
    showPicture(boxPart("hezi"), giftBoxPicture(box));
    showPicture(boxPart("gaizi"), giftLidPicture(box));
}

void DaBaoView::addHuaWen() {
    DataManager* data = DataManager::getInstance();
    // The pattern's picture depends on the box too, so the box tag has to be stored before this
    // runs; the step order sees to that.
    showPicture(boxPart("huawen"), giftPatternPicture(data->getHeZi_He(), data->getHeZi_HuaWen()));
}

void DaBaoView::addHuDieJie() {
    showPicture(boxPart("hudiejie"), giftBowPicture(DataManager::getInstance()->getHeZi_HuDieJie()));
}

bool DaBaoView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    // Null outside the three picking steps, and the touch is then declined.
    const DaBaoMachine* machine = daBaoMachineWaitingIn(getStep());
    Node* options = machine ? layoutChild(UINode, machine->name, "tool") : nullptr;
    if (!options) return false;
    // The options are small pictures in the machine's window: each answers a fingertip around it.
    std::vector<Node*> all;
    for (const auto& option : options->getChildren()) all.push_back(option.get());
    Node* option = getFingerNode(all, touch->getLocation());
    if (!option) return false;
    setClickNode(option);
    return true;
}

void DaBaoView::onTouchEnded(Touch*, Event*) {
    Node* option = getClickNode();
    if (!option) return;
    setClickNode(nullptr);
    // Climbs the path the options were found by: from the option to "tool", and from there to the
    // machine whose name identifies the table row.
    Node* container = option->getParent();
    Node* owner = container ? container->getParent() : nullptr;
    const DaBaoMachine* machine = owner ? daBaoMachineNamed(owner->getName()) : nullptr;
    // A second finger lifted after the first has already chosen changes nothing.
    if (!machine || machine->pick != getStep()) return;
    SoundManager::getInstance()->playClickToolDouDou();
    EffectManager::getInstance()->playToFlatToInit(option, 1, 1);
    HeadManager::getInstance()->removeClickHead();
    (DataManager::getInstance()->*(machine->store))(option->getTag());
    // Picking steps are directly followed by their printing steps (2 to 3, 5 to 6, 8 to 9). The
    // tag is stored first, because the press reads it when it dresses the box.
    changeStep(machine->pick + 1);
}
