#pragma once
// What a decoration list needs from the workshop view that opened it: the
// layout its piece lives in, the step that follows when the player confirms, and
// the counter a tapped icon uses to pick the slot it fills. The workshop is
// the list's parent; the list finds this interface by a dynamic_cast of its
// parent and never knows the workshop's own class.

#include "engine/scene/Node.h"
#include "kit/lists/ListRow.h"

class ListHost {
public:
    virtual ~ListHost() = default;

    virtual void changeStep(int step) = 0;
    // The step the workshop moves on to when "sure" is tapped; 0 when none follows.
    virtual int stepAfterList(ListKind kind) const = 0;
    // The layout the slot paths start from (the workshop's UINode).
    virtual eng::Node* getListRoot() const = 0;

    // Where the next tapped decoration goes: the 1-based slot of the necklace
    // and ring, the 1-based earring of the pair; 0 before the first tap.
    virtual int getDecorationCounter() const { return decorationCounter_; }
    virtual void setDecorationCounter(int counter) { decorationCounter_ = counter; }

protected:
    int decorationCounter_ = 0;
};
