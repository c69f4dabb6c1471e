#pragma once
// The part every option picker shares: its layout comes from its row, the
// confirm button "queding" waits hidden, the panel slides in on its own, and
// leaving slides it out, advances the workshop and removes the panel.

#include "kit/IdleHint.h"
#include "kit/PickerHost.h"
#include "kit/ToolView.h"
#include "kit/pickers/PickerRow.h"

class PickerView : public ToolView {
public:
    explicit PickerView(PickerKind kind) : kind_(kind), row_(pickerRow(kind)) {}
    const char* typeName() const override { return row_.className; }
    void onRun() override;

    PickerKind getKind() const { return kind_; }
    const PickerRow& getRow() const { return row_; }
    // The single group, "tool"/"tool1", holding the options and "queding".
    eng::Node* getGroup() const;
    eng::Node* getConfirm() const;
    // The gesture the idle hint shows while the picker waits; none by default.
    virtual bool hintGesture(HintPath& path) const {
        (void)path;
        return false;
    }

protected:
    // The workshop that opened the picker (its parent); null, with a log line, otherwise.
    PickerHost* getPickerHost() const;
    // Where the choice goes in the workshop that opened the picker.
    std::string choiceField(const PickerHost& host) const { return host.pickerField(kind_, row_.field); }
    // Slides out; once out of sight the workshop moves to the step it says
    // follows this picker (asked at that moment) and the panel removes itself.
    void leave();

private:
    PickerKind kind_;
    const PickerRow& row_;
};
