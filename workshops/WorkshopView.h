#pragma once
// The base of every workshop: one step machine over a loaded layout. The
// pickers and the decoration list move it on with changeStep; the pickers
// leave their choices by field name, the list keeps its decoration counter here. While a step waits for a tool, the
// base runs the drag: it picks only that step's tool, computes the carried picture's working point on every move and
// tells the concrete workshop, which decides what the tool did. Which steps exist and what they do is the workshop's
// step table (workshops/StepTable.h).

#include <functional>
#include <map>
#include <set>
#include <string>

#include "kit/DropView.h"
#include "kit/PickerHost.h"
#include "kit/lists/ListHost.h"

// The tool a step accepts.
struct WorkshopTool {
    const char* pick = nullptr;  // the node the finger must press (path under the UI node)
    const char* carried = "";    // the source node whose copy follows the finger
    const char* image = "";      // a picture carried instead of the copy ("": the copy)
    eng::Vec2 work;              // working point: finger + (x·w·sx, y·h·sy) of the carried picture
};

class WorkshopView : public DropView, public PickerHost, public ListHost {
public:
    const char* typeName() const override { return "WorkshopView"; }

    // Stores the step first, then runs its entry actions (none for a step the table lacks).
    void changeStep(int step) override;
    int getStep() const override { return Step; }
    void setChoice(const std::string& field, int tag) override { Choices[field] = tag; }
    // 0 for a field no picker has written yet.
    int getChoice(const std::string& field) const override;
    eng::Node* getPickerRoot() const override { return getUINode(); }
    eng::Node* getListRoot() const override { return getUINode(); }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Child names joined by "/" under the UI node; a missing link logs once and gives null.
    eng::Node* part(const std::string& path) const;
    const std::map<std::string, int>& getChoices() const { return Choices; }
    void describe(eng::JsonWriter& out) const override;

    // The carried picture grows to this much of the tool's fitted size.
    static constexpr float kDragScale = 1.2f;

protected:
    // Background (centred, covering the window) and work area (centred, fitted,
    // its timeline looping) for the 1024 x 680 design. False when the work area is missing.
    bool loadLayouts(const std::string& background, const std::string& workArea);
    // Gives a sprite of the layout a new picture; anything else logs and is left alone.
    void setPicture(eng::Node* node, const std::string& picture) const;
    // Calls `then` on the view after `seconds`; it dies with the view.
    void after(double seconds, std::function<void()> then);

    // The step table's side, filled in by TableWorkshop.
    virtual void enterStep(int step) = 0;
    virtual const WorkshopTool* toolOf(int step) const = 0;
    virtual void onToolPicked(int step) = 0;
    virtual void onToolWorks(int step, eng::Vec2 point) = 0;
    virtual void onToolReleased(int step) = 0;

    int Step = 0;
    std::map<std::string, int> Choices;

private:
    // The step whose tool the current drag carries (the step may move on meanwhile).
    int grabbedStep_ = 0;
    mutable std::set<std::string> missing_;
};
