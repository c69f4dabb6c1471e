#pragma once
// The base of every workshop: one step machine over a loaded layout, driven
// by the workshop's step table (workshops/StepTable.h). The pickers and the
// decoration list move it on with changeStep, to the step the current row
// names; the pickers leave their choices by field name, the list keeps its
// decoration counter here. While a step waits for a tool, the base runs the
// drag: it picks only that step's tool, computes the carried picture's working
// point on every move and hands it to the row, which decides what the tool did.
// A step that waits for a button takes a press on it and tells the row when the
// finger lets go.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/StepMachine.h"
#include "kit/DropView.h"
#include "kit/IdleHint.h"
#include "kit/PickerHost.h"
#include "kit/lists/ListHost.h"
#include "workshops/StepTable.h"

struct JewelleryKind;

class WorkshopView : public DropView, public PickerHost, public ListHost {
public:
    const char* typeName() const override { return "WorkshopView"; }
    // Hides the bar's "next", loads the kind's layouts, sets the scene up and
    // enters the table's first step after kFirstStepDelay.
    void onRun() override;

    // Stores the step first, then runs its entry actions (none for a step the table lacks).
    void changeStep(int step) override;
    int getStep() const override { return machine_.getStep(); }
    void setChoice(const std::string& field, int tag) override { Choices[field] = tag; }
    // 0 for a field no picker has written yet.
    int getChoice(const std::string& field) const override;
    eng::Node* getPickerRoot() const override { return getUINode(); }
    eng::Node* getListRoot() const override { return getUINode(); }
    // The panels that are open now follow the current row: its `next` and `field`.
    int stepAfterPicker(PickerKind kind) const override;
    std::string pickerField(PickerKind kind, const std::string& own) const override;
    int stepAfterList(ListKind kind) const override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void onExit() override;

    // The workshop's steps, one row each, in the order they are played.
    virtual const StepTable& steps() const = 0;

    // Keeps the finished piece for packaging; the scene manager calls it through the kinds table.
    virtual void savePiece();
    // The finished piece, which the confirmation keeps out of sight while it shows a picture of it off;
    // brought back before it is saved, even with the popup still open.
    void setPieceOnShow(eng::Node* piece) { pieceOnShow_ = piece; }
    void bringPieceBack();

    // Child names joined by "/" under the UI node; a missing link logs once and gives null. A "*" stands for
    // the first visible child (the brooch's chosen base: "dizuo/*/hui").
    eng::Node* part(const std::string& path) const;
    const std::map<std::string, int>& getChoices() const { return Choices; }
    void describe(eng::JsonWriter& out) const override;

    // What the step kinds do to the workshop.
    // Gives a sprite of the layout a new picture; anything else logs and is left alone.
    void setPicture(eng::Node* node, const std::string& picture) const;
    // Calls `then` on the view after `seconds`; it dies with the view.
    void after(double seconds, std::function<void()> then);
    // Where the carried picture works, at the last move or at the finger's release: a piece lands there.
    eng::Vec2 workingPoint() const { return workingPoint_; }
    // The working point of the move before (this move's own at the first move after the pick-up): what the tool
    // passed over lies between the two.
    eng::Vec2 previousWorkingPoint() const { return previousWorkingPoint_; }
    // A node riding on the carried picture (the laser's sparks), kept while the drag lasts.
    eng::WeakRef<eng::Node>& riding() { return riding_; }

    // The carried picture grows to this much of the tool's fitted size.
    static constexpr float kDragScale = 1.2f;
    static constexpr double kFirstStepDelay = 1.5;

protected:
    // The workshop's row in the kinds table (layouts, piece).
    virtual const JewelleryKind& kind() const = 0;
    // The state of the scene before the first step: what starts hidden or empty.
    virtual void setUpScene() {}
    // Every move with a visible carried picture, at its working point, before the row sees it.
    virtual void onToolWorks(eng::Vec2 point) { (void)point; }

    // Background (centred, covering the window) and work area (centred, fitted,
    // its timeline looping) for the design size. False when the work area is missing.
    bool loadLayouts(const std::string& background, const std::string& workArea);

    std::map<std::string, int> Choices;

private:
    const WorkshopStep* row(int step) const;
    // The gesture the idle hint shows for the current step (WorkshopHint.cpp).
    bool idleGesture(HintPath& path);
    bool toolGesture(const WorkshopStep& step, HintPath& path);
    bool listGesture(HintPath& path);

    StepMachine machine_;
    // The step whose tool the current drag carries (the step may move on meanwhile).
    int grabbedStep_ = 0;
    // The step whose button the current touch pressed.
    int pressedStep_ = 0;
    eng::WeakRef<eng::Node> riding_;
    eng::WeakRef<eng::Node> pieceOnShow_;
    eng::Vec2 workingPoint_{}, previousWorkingPoint_{};
    bool movedSincePick_ = false;
    IdleHint hint_;
    mutable std::set<std::string> missing_;
};
