#pragma once
// Groups of nodes that stand still for a while (a moment's workshop under its
// card, the card itself) drawn once into one window-sized picture that stands
// in for them, so a pixel there is drawn once for the whole group instead of
// once a layer. Whatever moves between two groups (sparkles, a button's pop)
// still draws live between their pictures. The group's children are not drawn
// meanwhile, yet still take touches (the card's buttons), and are drawn again
// when the pictures go.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class StillLayers {
public:
    // Draws `group` (at the window's origin, unscaled) into a picture that
    // replaces its visible children; a group elsewhere, or no picture, is left as it is.
    void compose(eng::Node* group);
    // Removes every picture and draws the children again.
    void release();
    size_t count() const { return groups_.size(); }

private:
    struct Group {
        eng::WeakRef<eng::Node> picture;
        std::vector<eng::WeakRef<eng::Node>> hidden;
    };
    std::vector<Group> groups_;
};
