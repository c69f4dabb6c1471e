#pragma once
// The decoration lists under test: the kit's effect stage, a small workshop
// that hosts a list on one of the fixture layouts (necklace.csb, ring.csb,
// earrings.csb), the fixture list layout, a plain picture under every icon
// name, and fingers that tap, scroll and drag icons out of the column.

#include <string>
#include <vector>

#include "kit/DropView.h"
#include "kit/EffectStage.h"
#include "kit/lists/ListHost.h"
#include "kit/lists/Lists.h"

class ListTestWorkshop : public DropView, public ListHost {
public:
    explicit ListTestWorkshop(std::string layout) : layout_(std::move(layout)) {}
    const char* typeName() const override { return "ListTestWorkshop"; }
    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void changeStep(int step) override { steps.push_back(step); }
    // The step each game workshop goes to after its list.
    int stepAfterList(ListKind kind) const override { return kind == ListKind::ErHuan ? 17 : 10; }
    eng::Node* getListRoot() const override { return getUINode(); }
    // Follows child names joined by "/" under the layout.
    eng::Node* part(const std::string& path) const;

    std::vector<int> steps;
    int touchesSeen = 0;

private:
    std::string layout_;
};

class ListStage : public EffectStage {
protected:
    void SetUp() override;

    // A workshop on `layout` with the list of `kind`, slid in and scrolled to its
    // start; with a ring factor the workshop first marks its slots with guide rings.
    DecorationListView* open(ListKind kind, const std::string& layout, float ringFactor = 0);
    // A fresh workshop in the main layer, without a list.
    ListTestWorkshop* addWorkshop(const std::string& layout);
    // Time for the slide-in and the scroll back to the start to end.
    void settle() { wait(1.0); }

    // Scrolls the column so that the icon at `index` is its top one (as far as it goes).
    void scrollToIcon(int index);
    // The world centre of the icon at `index`, which must be in view.
    eng::Vec2 iconCentre(int index) const;
    void tapIcon(int index);
    // Presses on an icon and moves by `by`; the finger stays down.
    void pressAndMove(int index, eng::Vec2 by);
    // Drags icon `index` out sideways and puts the copy's working point on `target`'s centre.
    void dropIconOn(int index, eng::Node* target);
    void dropIconAt(int index, eng::Vec2 workingPoint);
    // The picture a slot shows ("" when it is no sprite).
    static std::string pictureOf(const eng::Node* node);
    // Particles on the effect layer made from this description.
    int particlesFrom(const std::string& plist) const;
    int guideRings() const;
    // The layout's fit to the window.
    static float fitScale();

    ListTestWorkshop* workshop = nullptr;
    DecorationListView* list = nullptr;
    eng::Vec2 finger;
};
