#pragma once
// A picker worked by tapping: a tap on an option ticks it, writes its tag into
// the workshop and previews it; "queding", shown after the first choice,
// confirms. The named pickers are this class with their own row.

#include "kit/pickers/PickerView.h"

class TapPickerView : public PickerView {
public:
    using PickerView::PickerView;
    void onToolClick(eng::Touch* touch) override;
    // The first option until one is ticked, then "queding".
    bool hintGesture(HintPath& path) const override;

private:
    void choose(eng::Node* option);
};

template <PickerKind Kind>
class TapPicker final : public TapPickerView {
public:
    TapPicker() : TapPickerView(Kind) {}
};
