#pragma once
// The photo moment between accepting a piece and packaging it: fireworks, a
// camera frame over the workshop, cheering, a snapshot shown in the screenshot
// view, then packaging. It takes no touches; it lives in UiLayer above the
// workshop until the scene change clears that layer.

#include "app/BaseView.h"
#include "app/StillLayers.h"

class PaiZhaoView : public BaseView {
public:
    // Seconds after the view is made: the frame, the snapshot, the change to packaging.
    static constexpr double kFrameAt = 0.5;
    static constexpr double kSnapshotAt = 2.5;
    static constexpr double kPackagingAt = 4.5;

    // The bar is held while the moment runs: a stray tap on home or shop
    // would throw the finished piece away, and a second card would stack.
    void onRun() override;
    void onExit() override;
    // Cheers and opens the screenshot view without its close button.
    void addPaiZhao();
    const char* typeName() const override { return "PaiZhaoView"; }

private:
    void addFrame();
    // Once the card is up the workshop under it and the card itself stand still
    // until packaging: each becomes one picture (the sparkles and the bar between them stay live).
    void composeStill();
    StillLayers still_;
};
