#pragma once
// The grown-ups' gate before any link that leaves the game: a sum of three
// numbers written in words, in the player's language, answered on a number
// pad. A young child can neither read the words nor do the sum; only the right
// answer lets the link out, a wrong one brings a new sum, the cross closes it.

#include <functional>
#include <string>

#include "app/BaseView.h"

class JiaZhangView : public SUIView {
public:
    // Opens the gate above everything; `leave` runs once, when it is passed.
    // A gate already open stays as it is (its link wins).
    static void open(std::function<void()> leave);
    // Ahead of every popup, the exit dialog (-10) and the panels over it (-11) included:
    // a link asked for from any of them gets its gate answered.
    static constexpr int kTouchPriority = -50;

    void onEnter() override;
    void onExit() override;
    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Asks this sum (each number from two to nine) in the player's language.
    void ask(int a, int b, int c);
    int getAnswer() const { return answer_; }
    const std::string& getTyped() const { return typed_; }

private:
    void newQuestion();
    void press(int digit);
    void close();
    eng::Node* board() const;

    std::function<void()> leave_;
    // The back key closes the gate before anything under it hears the key.
    eng::RefPtr<eng::EventListenerKeyboard> keys_;
    int answer_ = 0;
    std::string typed_;
};

// Installs the gate before the host's link calls.
void useParentalGate();
