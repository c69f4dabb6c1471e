#pragma once
// One option picker as data: where its layout comes from, how it slides,
// which options it reacts to, where the choice goes, how the choice shows on
// the piece and which step follows. Every picker is one row of the table.

#include <string>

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

// While the workshop is at `whenStep`, the choice goes to `field` and
// confirming moves to `next` instead of the row's own values.
struct PickerStepRule {
    int whenStep = 0;  // 0: no rule
    const char* field = "";
    int next = 0;
};

struct PickerRow {
    const char* className;
    const char* sceneFile;
    int align;    // ALIGNTYPE
    int comeIn;   // TOOL_COME_ROTAION
    int exitOut;  // TOOL_COME_ROTAION
    const char* optionKey;
    const char* field;
    float tickScale;
    PickerPreviewPlan preview;
    int nextStep;
    PickerStepRule whileStep;

    const char* fieldAt(int step) const {
        return whileStep.whenStep && step == whileStep.whenStep ? whileStep.field : field;
    }
    int nextAt(int step) const { return whileStep.whenStep && step == whileStep.whenStep ? whileStep.next : nextStep; }
};

enum class PickerKind {
    XiangLianYuanShi,
    XiangLianXingZhuang,
    XiangLianLianTiao,
    JieZhiXingZhuang,
    JieZhiDiZuo,
    ErHuanMoJu,
    ErHuanWuJian,
    ErHuanLianTiao,
    ShouZhuoMoJu,
    XiongZhenDiZuo,
    XiongZhenYanSe,
};

const PickerRow& pickerRow(PickerKind kind);
