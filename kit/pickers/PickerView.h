#pragma once
// The part every option picker shares: its layout comes from its row, the
// confirm button "queding" waits hidden, the panel slides in on its own, and
// leaving slides it out, advances the workshop and removes the panel.

#include "kit/PickerHost.h"
#include "kit/ToolView.h"
#include "kit/pickers/PickerRow.h"

class PickerView : public ToolView {
public:
    explicit PickerView(const PickerRow& row) : row_(row) {}
    const char* typeName() const override { return row_.className; }
    void onRun() override;

    const PickerRow& getRow() const { return row_; }
    // The single group, "tool"/"tool1", holding the options and "queding".
    eng::Node* getGroup() const;
    eng::Node* getConfirm() const;

protected:
    // The workshop that opened the picker (its parent); null, with a log line, otherwise.
    PickerHost* getPickerHost() const;
    // Slides out; once out of sight the workshop moves to the row's next step
    // (read at that moment) and the panel removes itself.
    void leave();

private:
    const PickerRow& row_;
};
