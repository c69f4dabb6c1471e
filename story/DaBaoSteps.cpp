/*
 * Drives packaging from two tables: one describes the machines, the other says what entering each
 * step does. changeStep stores the step and starts its entry; a ride or a press ends by calling
 * changeStep with the following number, while a guide step waits for DaBaoView's touch handler to
 * do so. The chain therefore needs consecutive step numbers. Missing layout nodes shorten what is
 * seen, but the timing still carries the box to the end.
 */
#include <cstdlib>

#include "app/ButtonLayer.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/HeadManager.h"
#include "kit/ParManager.h"
#include "state/SoundManager.h"
#include "story/DaBaoMachines.h"
#include "story/LayoutChild.h"
#include "story/StepEndView.h"

using namespace eng;

namespace {

// clang-format off
const DaBaoMachine kMachines[] = {
    {"jiqi1", DABAO_PICK_BOX, &DataManager::setHeZi_He, &DaBaoView::addHeZi},
    {"jiqi2", DABAO_PICK_PATTERN, &DataManager::setHeZi_HuaWen, &DaBaoView::addHuaWen},
    {"jiqi3", DABAO_PICK_BOW, &DataManager::setHeZi_HuDieJie, &DaBaoView::addHuDieJie},
};
// clang-format on

enum class Entry { Ride, Guide, Press, Finish };

// Every step ends by entering the next one.
struct StepRow {
    // The row is found by this value.
    DABAO_STEP step;
    Entry entry;
    float rideTo;  // Ride: the box group's x at the stop
    // It is -1 in Ride and Finish rows, whose entries must not use it as an index.
    int machine;   // Guide, Press: index into kMachines
};
// clang-format off
const StepRow kSteps[] = {
    {DABAO_BOX_IN, Entry::Ride, 300, -1},
    {DABAO_PICK_BOX, Entry::Guide, 0, 0},
    {DABAO_PRINT_BOX, Entry::Press, 0, 0},
    {DABAO_TO_MACHINE2, Entry::Ride, 625, -1},
    {DABAO_PICK_PATTERN, Entry::Guide, 0, 1},
    {DABAO_PRINT_PATTERN, Entry::Press, 0, 1},
    {DABAO_TO_MACHINE3, Entry::Ride, 940, -1},
    {DABAO_PICK_BOW, Entry::Guide, 0, 2},
    {DABAO_PRINT_BOW, Entry::Press, 0, 2},
    {DABAO_BOX_OUT, Entry::Ride, 1524, -1},
    {DABAO_DONE, Entry::Finish, 0, -1},
};
// clang-format on

const char* const kBeltLoop = "ygt_dabao/chuansong.mp3";
const char* const kPressDown = "ygt_dabao/xiajiang.mp3";
const char* const kPrint = "ygt_dabao/yinshua.mp3";
const char* const kPressUp = "ygt_dabao/shangsheng.mp3";
const char* const kSmoke = "ygt_dabao/yanwu.plist";
constexpr float kSmokeScale = 0.6f;
// Negative is downwards: the press sinks 80 units from its resting y of 0.
constexpr float kPressDepth = -80;
// Down, two holds and up add up to 1 + 1 + 1 + 2 = 5 seconds, the value of
// DaBaoView::kPressSeconds; change them together.
constexpr double kPressDownSeconds = 1;
constexpr double kPressHoldSeconds = 1;
constexpr double kPressUpSeconds = 2;

}  // namespace

// Gives null for ride, press and finish steps, which is how the touch handler ignores taps while
// the box is moving or being pressed.
const DaBaoMachine* daBaoMachineWaitingIn(int step) {
    for (const DaBaoMachine& m : kMachines)
        if (m.pick == step) return &m;
    return nullptr;
}

const DaBaoMachine* daBaoMachineNamed(const std::string& name) {
    for (const DaBaoMachine& m : kMachines)
        if (name == m.name) return &m;
    return nullptr;
}

void DaBaoView::changeStep(int value) {
    // No row means the value is only stored and the chain stops there.
    const StepRow* row = machine_.enter<StepRow>(value, kSteps);
    if (!row) return;
    switch (row->entry) {
        case Entry::Ride: rideTo(row->rideTo); break;
        case Entry::Guide: guideMachine(kMachines[row->machine].name); break;
        case Entry::Press: pressMachine(kMachines[row->machine].name, kMachines[row->machine].dress); break;
        case Entry::Finish: finish(); break;
    }
}

void DaBaoView::rideTo(float x) {
    Node* he = layoutChild(UINode, "he");
    Node* belt = layoutChild(UINode, "lvdai");
    // Only the first ride sets a starting point. Later ones begin where the last stopped, for
    // example from 300 to 625.
    if (getStep() == DABAO_BOX_IN) {
        if (he) he->setPositionX(kEntryX);
        if (belt) belt->setPositionX(kEntryX);
    }
    SoundManager::getInstance()->playLoopEffect(kBeltLoop);
    // Box and belt get the same target and duration so that they travel as one.
    if (belt) belt->runAction(MoveTo::create(kRideSeconds, Vec2(x, 0)));
    if (he) he->runAction(MoveTo::create(kRideSeconds, Vec2(x, 0)));
    // Timed on the view, so that a layout without the box still goes on.
    int arrivedIn = getStep();
    // The step is captured at departure, so arrival leads to the step after this ride.
    runAction(Sequence::create(DelayTime::create(kRideSeconds), CallFunc::create([this, arrivedIn] {
                                   SoundManager::getInstance()->stopLoopEffect(kBeltLoop);
                                   if (arrivedIn == DABAO_BOX_OUT)
                                       if (Node* box = layoutChild(UINode, "he")) box->setVisible(false);
                                   changeStep(arrivedIn + 1);
                               })));
}

void DaBaoView::guideMachine(const char* machine) {
    Node* options = layoutChild(UINode, machine, "tool");
    // Also protects the modulo below from a count of zero.
    if (!options || options->getChildrenCount() == 0) {
        log("packaging: machine '%s' has no options to tap; the box goes on", machine);
        changeStep(getStep() + 1);
        return;
    }
    // Any option may be tapped; the hand only suggests one, where it can point without covering
    // another (it hangs below and right of its fingertip), or any when none is clear.
    const auto& all = options->getChildren();
    size_t count = all.size(), start = static_cast<size_t>(std::rand()) % count, guided = start;
    // Tries each option once from the random start, wrapping round: with 3 options and start 2 the
    // order is 2, 0, 1. The first whose hand covers no other option wins; otherwise `guided` keeps
    // the random start.
    for (size_t k = 0; k < count; ++k) {
        size_t i = (start + k) % count;
        Rect hand = HeadManager::clickHeadBox(all[i].get(), HEAD_CENTER);
        bool clear = true;
        // The option itself is skipped, since the hand is meant to touch it.
        for (size_t j = 0; j < count && clear; ++j)
            clear = j == i || !hand.intersectsRect(all[j]->getWorldBoundingBox());
        if (clear) {
            guided = i;
            break;
        }
    }
    // The hand stays until the touch handler removes it after a valid choice.
    HeadManager::getInstance()->addClickHead(all[guided].get(), HEAD_CENTER);
}

void DaBaoView::pressMachine(const char* machine, void (DaBaoView::*dress)()) {
    Node* press = layoutChild(UINode, machine);
    // Without the machine the press is only waited for.
    auto travel = [press](double seconds, float y) -> RefPtr<Action> {
        if (press) return MoveTo::create(seconds, Vec2(0, y));
        return DelayTime::create(seconds);
    };
    SoundManager* sound = SoundManager::getInstance();
    int pressedIn = getStep();
    // The sequence needs a node to run on; without the machine the view runs it, and travel()
    // becomes a plain delay of the same length.
    Node* runner = press ? press : this;
    // Counted from the start: down until 1 s, then print sound and smoke, the choice appears on
    // the box at 2 s, the press rises from 3 s and the next step begins at 5 s. Dressing happens
    // while the press is down, so the part appears beneath it.
    runner->runAction(Sequence::create(
        CallFunc::create([sound] { sound->playEffect(kPressDown); }), travel(kPressDownSeconds, kPressDepth),
        CallFunc::create([this, sound] {
            sound->playEffect(kPrint);
            if (Node* pattern = boxPart("huawen"))
                if (ParticleSystem* smoke = ParManager::getInstance()->addParticle(kSmoke, pattern))
                    smoke->setScale(kSmokeScale);
        }),
        DelayTime::create(kPressHoldSeconds), CallFunc::create([this, dress] { (this->*dress)(); }),
        DelayTime::create(kPressHoldSeconds), CallFunc::create([sound] { sound->playEffect(kPressUp); }),
        travel(kPressUpSeconds, 0), CallFunc::create([this, pressedIn] { changeStep(pressedIn + 1); })));
}

void DaBaoView::finish() {
    // Undoes the hiding in DaBaoView::onRun, so the player can move on only once the box has left.
    ButtonLayer::getInstance()->setNextVisible(true);
    addChild(BaseView::createView<StepEndView>().get());
}
