#pragma once
// A launched game stack with a bar built from stand-in pictures (100 x 100, so
// the fan's steps are easy to work out) and the screenshot card's small layout.

#include <string>

#include "app/BaseView.h"
#include "support/GameFixture.h"

// Counts the touches that reach the scene's view.
class TouchCountingView : public BaseView {
public:
    int touches = 0;
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++touches;
        return true;
    }
};

class BarTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window the bar and the card are laid out for, with a cut-out on the left.
    void useWindow(eng::Size size, float safeLeft = 0);
    eng::Node* find(const std::string& path);
    void tapButton(const std::string& name);
    // Shown on screen: visible itself and under visible ancestors.
    static bool shown(const eng::Node* node);
    size_t played(const std::string& sound) const;
    TouchCountingView* addCountingView();
};
