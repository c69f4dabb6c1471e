#pragma once
// Guide pointers: the tapping hand, the gliding hand and the guide rings, all
// on the effect layer above the dragged picture. They are placed once, in world
// coordinates, and do not follow their node afterwards.

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

// Where on a node the tapping hand goes; other values mean the node's position.
enum HEADPOSITION : int {
    HEAD_BOTTOM_LEFT = 4,
    HEAD_RIGHT_CENTER = 6,
    HEAD_CENTER = 8,
};

class HeadManager {
public:
    static HeadManager* getInstance();

    // Replaces the tapping hand and clears every gliding hand and ring first.
    void addClickHead(eng::Node* node, int position);
    // The world box the tapping hand would take, pointing there.
    static eng::Rect clickHeadBox(eng::Node* node, int position);
    // The world box a tapping hand takes with its fingertip at `at`.
    static eng::Rect tapHandBox(eng::Vec2 at);
    void removeClickHead();
    // Glides from one world point to the other, for ever; existing hands stay.
    void addMoveHead(eng::Vec2 from, eng::Vec2 to);
    void addMoveHead(eng::Node* fromNode, eng::Node* toNode);
    void removeMoveHead();
    void setMoveHeadVisible(bool visible);
    // The idle hint: the move hand glides once from one world point to the
    // other (by way of `via`, when given, for a gesture in two parts), then
    // stays there until removed. It ends beside `keepClear` (a world box)
    // rather than over it: moved right of it when the hand, which hangs down
    // and right from its fingertip, would lie on it (left of it where the right
    // runs off the screen). Named "hint_head", so the move hands above are left
    // alone. Every hand here lies wholly on the screen (kit/HandOnScreen.h).
    // `layer` holds the hand (null: the effect layer; a popup above the
    // layers gives itself, so the hand shows over it).
    eng::Node* addHintHead(eng::Vec2 from, eng::Vec2 to, const eng::Rect& keepClear, double seconds,
                           const eng::Vec2* via = nullptr, eng::Node* layer = nullptr);
    // The idle hint for a button or an option: the tapping hand on `at` (a
    // world point), tapping until removed; also named "hint_head".
    eng::Node* addTapHintHead(eng::Vec2 at, eng::Node* layer = nullptr);
    void removeHintHead(eng::Node* layer = nullptr);
    // A pulsing ring over the node, tagged with the node's tag.
    void addParticleGuideHead(eng::Node* node, float factor);
    void removeGuideHead();
    // Removes the first ring carrying the node's tag.
    void removeGuideHead(eng::Node* node);

    // The idle hint's name (the hands added by addHintHead and addTapHintHead).
    static constexpr const char* kHintName = "hint_head";
    // Whether `node` is one of the hands above (not a ring).
    static bool isHand(const eng::Node* node);

    // The world point of `node` the tapping hand is put at for `position`.
    static eng::Vec2 headPoint(const eng::Node* node, int position);

private:
    HeadManager() = default;
};
