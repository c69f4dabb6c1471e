#pragma once
// The privacy-policy window: a full-screen page above everything with a close
// bar. While the text has not arrived it shows a spinner, looks for the text
// every half second and asks the policy server again when the last request
// failed and its growing pause has passed (only while open: the retry dies
// with the window); once the text is there it scrolls vertically from its
// beginning.

#include "app/BaseView.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class ScrollView;
}

class YinSiZhengCeKuangView : public SUIView {
public:
    // The window, as the host bridge opens it.
    static eng::RefPtr<eng::Node> create();

    void onRun() override;
    void onEnter() override;
    void onExit() override;
    // Takes every touch: the close button, or the text's scrolling.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // A cancelled touch closes nothing.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Moves the close layer clear of a left display cut-out and fills the cut-out black.
    void addBuJu();
    // Shows the text when it is there; otherwise asks for it when due and looks again in 0.5 s.
    void addNeiRong();

    static constexpr int kRetryTag = 8201;
    static constexpr double kRetrySeconds = 0.5;

    void update(float dt) override;

private:
    void showText(const std::string& text);
    // Offline: the spinner gives way to a line in the player's language that says so.
    void sayOffline();
    // Sets the text on "info" and labels under it, a piece each; returns their height.
    float layOutPieces(eng::Label* info, const std::string& text);
    eng::ScrollView* scrollView() const;

    eng::Node* closeLayer_ = nullptr;
    std::vector<eng::Label*> pieces_;  // children of the content, in text order
};
