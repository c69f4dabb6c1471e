#pragma once
// Help for a player who does not know what to do next: when the view waits
// for a gesture and nothing has touched the screen for a few seconds, the move
// hand shows the gesture once, from where it starts to where the finger must
// end, and shows it again after a pause until the player acts. Any touch takes
// the hand away and starts the wait again; nothing shows while something is
// carried. The hand never covers the place it points to: it ends beside it.

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"

namespace eng {
class Node;
}

// The gesture to show now: from where it starts to where the finger must end,
// and the world box of what it points at; false when the view waits for none.
// A tap (an option, a button) is shown by the tapping hand on `to`. A gesture
// in two parts (the tweezers: to the cast, then with it to the stand) goes by
// way of `via`.
struct HintPath {
    eng::Vec2 from, to;
    eng::Rect target;
    bool tap = false;
    bool twoParts = false;
    eng::Vec2 via{};
};

// The tap on the middle of `node`.
HintPath tapHint(const eng::Node& node);
using HintGesture = std::function<bool(HintPath& path)>;

class IdleHint {
public:
    static constexpr double kIdleSeconds = 4;
    static constexpr double kGlideSeconds = 1.5;
    // Between one showing and the next, counting the hand's rest at the end.
    static constexpr double kPauseSeconds = 2.5;

    // Starts watching, with a poll that lives and dies with `owner`. The hand
    // goes on the effect layer, or on `layer` (a popup above the layers).
    void start(eng::Node* owner, HintGesture gesture, eng::Node* layer = nullptr);
    // Takes the hand away and waits the whole idle time again (a new step, a touch).
    void restart();
    void stop();
    bool isShowing() const { return showing_; }
    ~IdleHint();

    // The gesture the newest running hint that has one would show now (the random
    // player of the driver follows it when it has not moved on for a while).
    static bool currentGesture(HintPath& path);

private:
    void poll();
    // Null for the effect layer.
    eng::Node* handLayer() const;
    void removeHand();

    static std::vector<IdleHint*>& running();

    HintGesture gesture_;
    eng::WeakRef<eng::Node> layer_;
    bool ownLayer_ = false;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
    double idle_ = 0;
    bool showing_ = false;
};
