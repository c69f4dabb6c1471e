#pragma once
// Delivery, the last stage of an order: the wrapped gift stands on the
// counter, the customer walks in, the player drags the gift into her open
// hands, she thanks the shop, and a tap on her bubble sends her away with a
// celebration; the shop hall follows at once, without the loading screen.

#include "app/StepMachine.h"
#include "kit/IdleHint.h"
#include "kit/DropView.h"

enum JIAOHU_STEP : int {
    JIAOHU_COME = 1,
    JIAOHU_GIVE = 2,
    JIAOHU_THANK = 3,
    JIAOHU_LEAVE = 4,
};

class JiaoHuoView : public DropView {
public:
    // Seconds after entry: the customer comes, the recommended apps open.
    static constexpr double kCustomerAt = 1;
    static constexpr double kAppsAt = 2.2;
    // From the tap on her thanks to the shop hall.
    static constexpr double kLeaveSeconds = 2.5;

    void onRun() override;
    void onExit() override;
    // Dresses the gift on the counter from the stored box choices.
    void addWuPin();
    // Brings the order's customer in; her hidden hands already hold the same gift.
    void addGuKe();
    // Stores the step and runs its entry.
    void changeStep(int value);
    int getStep() const { return machine_.getStep(); }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    const char* typeName() const override { return "JiaoHuoView"; }

    // Where the gift is handed over: her empty hands, or their first child
    // when "buna" is only a container. Null while she is not there.
    eng::Node* getHands() const;

private:
    void showGuide();
    void showThanks();
    void leave();
    // The gift reached her hands: she holds it now.
    void deliver(eng::Node* hands);
    bool isDragging() const;

    StepMachine machine_;
    // Her thanks wait for a tap: the tapping hand shows it to a player who waits.
    IdleHint hint_;
};
