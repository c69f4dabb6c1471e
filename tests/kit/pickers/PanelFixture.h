#pragma once
// Tool panels and pickers under test: a running root scene with the main and
// effect layers, the panel fixtures as the resource root, silent sound files
// for every effect the panels play, and one finger to press, move and release.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/BaseView.h"
#include "kit/DropView.h"
#include "kit/PickerHost.h"
#include "support/GameFixture.h"

// A workshop as small as a picker needs: it keeps the choices by field name,
// records every step it is sent to and every area it is asked to tint, and
// answers for each picker the step and field the game's workshops give it.
class PickerTestWorkshop : public DropView, public PickerHost {
public:
    void onRun() override;
    const char* typeName() const override { return "PickerTestWorkshop"; }

    void setChoice(const std::string& field, int tag) override { choices[field] = tag; }
    int getChoice(const std::string& field) const override;
    void changeStep(int step) override;
    int getStep() const override { return step; }
    int stepAfterPicker(PickerKind kind) const override;
    std::string pickerField(PickerKind kind, const std::string& own) const override;
    eng::Node* getPickerRoot() const override { return getUINode(); }
    void addYanSe(eng::Node* area, int colour) override { tinted.emplace_back(area, colour); }

    template <typename T>
    T* open() {
        eng::RefPtr<T> panel = BaseView::createView<T>();
        addChild(panel.get());
        return panel.get();
    }

    int step = 0;
    std::map<std::string, int> choices;
    std::vector<int> steps;
    std::vector<std::pair<eng::Node*, int>> tinted;
};

class PanelTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Fixtures, sounds, locks and the scene as SetUp leaves them.
    void preparePanels();
    // A fresh process and scene within one test.
    void restartPanels();

    void press(eng::Vec2 p);
    void move(eng::Vec2 p);
    void release(eng::Vec2 p);
    // Presses on the centre of a node and releases there a frame later.
    void tapCentre(eng::Node* node);
    int effectsPlayed(const std::string& file) const;
    // Children of the effect layer with this name.
    int onEffectLayer(const std::string& name) const;
    // Writes the small tap-picker layout under a picker's file name, with its option key.
    void writeTapLayout(const std::string& sceneFile, const std::string& optionKey);
    // A fresh workshop in the main layer.
    PickerTestWorkshop* addWorkshop();

    static eng::Vec2 centre(eng::Node* node) { return node->getWorldBoundingBox().center(); }
};
