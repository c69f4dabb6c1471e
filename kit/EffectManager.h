#pragma once
// Short action effects on existing nodes (a tool flying in, a squash pop, a
// tick mark, a blinking eye) and full-screen overlays on the effect layer
// (a black curtain, a camera flash). Overlays remove themselves when done.

namespace eng {
class Node;
}

class EffectManager {
public:
    static EffectManager* getInstance();

    // Squash and stretch, ending at the scale (sx, sy). Stops the node's other actions.
    void playToFlatToInit(eng::Node* node, float sx, float sy);
    // The tool flies in from the nearer side, then wobbles until its actions are stopped.
    void addToolEffect(eng::Node* node);
    // A tick mark ("duigou") on the middle of the node's bottom edge, with a small sparkle.
    void addDuiGou(eng::Node* node, float sx, float sy);
    // The screen is black from 0.5 s to 1.5 s after the call; the curtain is gone at 2 s.
    void addZhuanChang();
    // A camera flash with the shutter sound.
    void addPrintScreen();
    // Blinks the closed-eye overlay for ever: shown 0.1 s every 1.6 to 1.8 s.
    void addZhaYan(eng::Node* node);

private:
    EffectManager() = default;
};
