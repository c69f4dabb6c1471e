#pragma once
// The stage for the kit's drag, pointer and effect tests: the game's layer
// stack on a 1024 x 680 window, plain coloured pictures under the names the
// code asks for, silent sound files, and touch helpers.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "support/GameFixture.h"

namespace eng {
class Node;
}

class EffectStage : public GameTest {
protected:
    void SetUp() override;

    // Registers a w × h picture of one colour under `name`, as if loaded from a file.
    void givePicture(const std::string& name, int w, int h, eng::Color4B colour);
    // Effect files played so far, in order.
    std::vector<std::string> effectsPlayed() const;
    bool played(const std::string& file) const;
    // The layers' children named `name` on the effect layer.
    std::vector<eng::Node*> onEffectLayer(const std::string& name) const;

    void down(eng::Vec2 p, int finger = 0);
    void move(eng::Vec2 p, int finger = 0);
    void up(eng::Vec2 p, int finger = 0);
};
