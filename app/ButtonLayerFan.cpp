// The settings fan: open and close the column of buttons under the settings button.
#include "app/ButtonLayer.h"
#include "app/ButtonLayerMenu.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

constexpr double kFanSeconds = 0.3;
constexpr double kSettleSeconds = 0.1;
// Two spins make 0.3 s, the length of the fan move, so one toggle hides just as the other shows.
constexpr double kSpinSeconds = 0.15;

// The toggle turns half a wobble and disappears; its partner appears when the fan has moved.
void spinAway(Node* button) {
    // Also drops a pending Show from appearAfterFan, which would make the button pop up in the
    // middle of its turn.
    button->stopAllActions();
    button->runAction(
        Sequence::create(RotateTo::create(kSpinSeconds, 60), RotateTo::create(kSpinSeconds, 0), Hide::create()));
}

void appearAfterFan(Node* button) {
    button->stopAllActions();
    button->runAction(Sequence::create(DelayTime::create(kFanSeconds), Show::create()));
}

// Move and tilt run together for 0.3 s, then 0.1 s turns the button upright, so a hide comes at
// 0.4 s. EaseBackOut overshoots the target on opening; EaseBackIn draws back first on closing.
RefPtr<Action> fanMove(Vec2 to, float tilt, bool open, bool hideAfter) {
    RefPtr<ActionInterval> move = MoveTo::create(kFanSeconds, to);
    RefPtr<Action> eased =
        open ? RefPtr<Action>(EaseBackOut::create(move.get())) : RefPtr<Action>(EaseBackIn::create(move.get()));
    std::vector<RefPtr<Action>> steps = {Spawn::create(eased, RotateTo::create(kFanSeconds, tilt)),
                                         RotateTo::create(kSettleSeconds, 0)};
    if (hideAfter) steps.push_back(Hide::create());
    return Sequence::create(steps);
}

}  // namespace

// Slots count fan steps from the settings button, with negative y downwards: save_ at {0, -2} with
// rows of 80 opens 160 below. The list is made anew on each call, so it follows the buttons after
// a reset.
std::vector<ButtonLayer::FanSlot> ButtonLayer::fanSlots() const {
    return {
        {home_, {1, 0}, {0, 0}, 60, FanSlot::Always, true},
        {album_, {2, 0}, {0, 0}, 60, FanSlot::Always, true},
        {musicOn_, {0, -1}, {0, 0}, -60, FanSlot::WhileSoundOn, true},
        {musicOff_, {0, -1}, {0, 0}, -60, FanSlot::WhileSoundOff, true},
        {save_, {0, -2}, {0, 0}, -60, FanSlot::Always, true},
        {common_, {0, -3}, {0, 0}, -60, FanSlot::Always, true},
        {shop_, {0, -4}, {0, -1}, -60, FanSlot::AsItWas, false},
    };
}

Vec2 ButtonLayer::moreGamesPosition(bool open) const {
    // One step higher while the shop button is not there.
    float steps = open ? 5.0f : 2.0f;
    if (!shop_->isVisible()) steps -= 1;
    // The promotion button is a child of the layer, not of the menu, hence origin_. With rows of
    // 80 it sits 5 * 80 + 20 = 420 below the origin when open, and 80 + 20 = 100 when closed
    // without the shop.
    return Vec2(origin_.x, origin_.y - (steps * fanStepY() + 20));
}

void ButtonLayer::moveFan(bool open) {
    bool soundOn = SoundManager::getInstance()->getSoundFlag();
    float dx = fanStepX(), dy = fanStepY();
    for (const FanSlot& slot : fanSlots()) {
        slot.item->stopAllActions();
        if (open && slot.whenOpen != FanSlot::AsItWas) {
            // With sound off, musicOff_ compares false == false and shows, while musicOn_ compares
            // true == false and is hidden.
            bool shown = slot.whenOpen == FanSlot::Always || (slot.whenOpen == FanSlot::WhileSoundOn) == soundOn;
            slot.item->setVisible(shown);
        }
        Vec2 at = open ? slot.open : slot.closed;
        slot.item->runAction(
            fanMove(Vec2(at.x * dx, at.y * dy), slot.tilt, open, !open && slot.hiddenWhenClosed).get());
    }
    if (moreGames_) {
        moreGames_->stopAllActions();
        moreGames_->runAction(fanMove(moreGamesPosition(open), -60, open, false).get());
    }
}

void ButtonLayer::onSetOn(Node* item) {
    click(item);
    spinAway(settingsOpen_);
    appearAfterFan(settingsClose_);
    moveFan(true);
}

void ButtonLayer::onSetOff(Node* item) {
    click(item);
    // On a closed fan this replays the moves in place, so code calls it without checking first.
    appearAfterFan(settingsOpen_);
    spinAway(settingsClose_);
    moveFan(false);
}
