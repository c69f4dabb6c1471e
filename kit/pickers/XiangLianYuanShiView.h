#pragma once
// The necklace's stone picker: the player drags a stone onto the empty place
// between the clamps. Placing it writes the stone and closes the panel; a
// stone dropped anywhere else flies back for another try.

#include "kit/pickers/PickerView.h"

class XiangLianYuanShiView : public PickerView {
public:
    XiangLianYuanShiView() : PickerView(PickerKind::XiangLianYuanShi) {}

    bool onToolDropBegan(eng::Touch* touch) override;
    void onToolDropMoved(eng::Touch* touch) override;
    void onToolDropEnded(eng::Touch* touch) override;
    // The first stone on its way to the place between the clamps.
    bool hintGesture(HintPath& path) const override;

    // The stone's working point lies this far up and left of the finger, in
    // fractions of the dragged picture's displayed size.
    static constexpr float kWorkX = -0.3f, kWorkY = 0.3f;
    static constexpr float kDragScale = 1.2f;

private:
    eng::Node* getPlace() const;
};
