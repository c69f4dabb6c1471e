#pragma once
// One option picker as data: where its layout comes from, how it slides,
// which options it reacts to, where the choice goes and how the choice shows
// on the piece. Every picker is one row of the table. The step that follows a
// picker is its workshop's business (PickerHost::stepAfterPicker).

#include <string>

#include "kit/pickers/PickerKind.h"

// How a choice shows on the workshop's piece.
enum class PickerPreview {
    None,
    // Children of the node at `path`: only the one tagged with the choice is visible.
    ShowByTag,
    // Each child of the node at `path` gets its `child` at full opacity with
    // the picture `picture` + tag + ".png" (the earrings' chains).
    ChildPicture,
    // In each visible child of the node at `path`, every unfinished area of its
    // `child` blinks and takes the colour (the brooch's colour areas).
    BlinkAreas,
    // The dragged stone appears in the place at `path`, as `picture` + tag +
    // ".png", with its shadow `shadow` (the necklace's clamps).
    PlaceStone,
};

struct PickerPreviewPlan {
    PickerPreview kind = PickerPreview::None;
    const char* path = "";
    const char* child = "";
    const char* picture = "";
    const char* shadow = "";
};

struct PickerRow {
    const char* className;
    const char* sceneFile;
    int align;    // ALIGNTYPE
    int comeIn;   // TOOL_COME_ROTAION
    int exitOut;  // TOOL_COME_ROTAION
    const char* optionKey;
    const char* field;  // where the choice goes unless the workshop names another (PickerHost::pickerField)
    float tickScale;
    PickerPreviewPlan preview;
};

const PickerRow& pickerRow(PickerKind kind);
