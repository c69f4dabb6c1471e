#pragma once
// The necklace workshop under test: the kit's effect stage with the small
// fixture layouts of tests/data/workshops (the work area, the hammer
// animation, the three pickers and the list), a plain picture under every
// name the workshop asks for, and a finger that carries a tool so that its
// working point lands where the test wants it.

#include <string>

#include "kit/EffectStage.h"
#include "workshops/xianglian/XiangLianView.h"

class XiangLianStage : public EffectStage {
protected:
    void SetUp() override;

    // A fresh necklace workshop in the main layer, as the scene manager makes it.
    XiangLianView* open();
    eng::Node* at(const std::string& path) const { return view->part(path); }

    // Presses on the tool of the current step and lets a frame pass; false when no drag began.
    bool pick(const std::string& tool);
    // One move that puts the working point of the carried picture on `point`, then a frame.
    void aim(eng::Vec2 point, eng::Vec2 factors);
    // Lets go where the finger is, and waits until the carried picture is gone.
    void letGo();
    // pick, moves that carry the working point onto `target`'s centre, letGo.
    void carry(const std::string& tool, eng::Node* target, eng::Vec2 factors);
    // pick, `moves` moves with the working point inside `target` (or `miss` beside it), letGo.
    void rub(const std::string& tool, eng::Node* target, eng::Vec2 factors, int moves);

    // Plays from the start up to the first moment of `step` with the choices below.
    void playTo(int step);
    // Steps 2, 6 and 8 are normally entered from the pickers; this gives the
    // workshop the choices and the stone a picker would have left.
    void chooseAndEnter(int step);

    // The workshop's child of this class (a picker, the list), or null.
    template <typename T>
    T* panel() const {
        for (const auto& child : view->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        return nullptr;
    }

    static eng::Vec2 centre(const eng::Node* node) { return node->getWorldBoundingBox().center(); }
    eng::Node* carried() const;

    int stone = 2, shape = 3, chain = 1;
    eng::Vec2 finger;
    XiangLianView* view = nullptr;

    static constexpr eng::Vec2 kHammer{-0.67f, 0.2f}, kLaser{-0.75f, -0.1f}, kGem{-0.3f, 0.3f}, kStone{-0.3f, 0.3f};
};
