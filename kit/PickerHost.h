#pragma once
// What an option picker needs from the workshop view that opened it. The
// workshop is the picker's parent; the picker finds this interface by a
// dynamic_cast of its parent and never knows the workshop's own class.

#include <string>

#include "engine/scene/Node.h"
#include "kit/pickers/PickerKind.h"

class PickerHost {
public:
    virtual ~PickerHost() = default;

    // The chosen option's tag, kept under a field name such as "stone",
    // "shape", "chain", "base", "mould", "piece1", "piece2" or "colour".
    virtual void setChoice(const std::string& field, int tag) = 0;
    virtual int getChoice(const std::string& field) const = 0;

    virtual void changeStep(int step) = 0;
    virtual int getStep() const = 0;
    // The step the workshop moves on to once this picker is confirmed; 0 when none follows.
    virtual int stepAfterPicker(PickerKind kind) const = 0;
    // The field this picker's choice goes to: `own` unless the workshop names another
    // (one panel may fill a different field each time it opens).
    virtual std::string pickerField(PickerKind kind, const std::string& own) const {
        (void)kind;
        return own;
    }

    // The layout the preview paths are relative to (the workshop's UINode).
    virtual eng::Node* getPickerRoot() const = 0;

    // Tints a colour area of the piece by colour number; only the brooch has areas.
    virtual void addYanSe(eng::Node* area, int colour) {
        (void)area;
        (void)colour;
    }

    // Follows child names joined by "/" from the picker root, e.g.
    // "xianglian/xianglian"; null when a link is missing.
    eng::Node* getPickerNode(const std::string& path) const;
};
