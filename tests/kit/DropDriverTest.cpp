/*
 * Feeds short scripts and single lines to the driver against a TestWorkshopView on the main layer,
 * then judges them by the status returned, the lines printed, and the view's step, sanding counts
 * and last working point. A test starts on a fresh view at the KNOCK step; a hammer drop on
 * yuanshi brings it to SAND, and rubbing the dust brings it to DONE. Scripts wait 0.6 s before
 * their first gesture. The driver is a singleton, so its output callback is set and cleared around
 * a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Layers.h"
#include "engine/driver/Driver.h"
#include "kit/EffectStage.h"
#include "kit/KitDriverCommands.h"
#include "kit/TestWorkshopView.h"

using namespace eng;

namespace {

class DropDriver : public EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        // The pictures go into the cache before freshWorkshop builds the view that uses these
        // names.
        givePicture("kit_test/yuanshi.png", 200, 160, {207, 243, 255, 255});
        givePicture("kit_test/hui.png", 120, 80, {201, 182, 214, 255});
        givePicture("kit_test/yingzi.png", 120, 24, {58, 31, 74, 70});
        givePicture("kit_test/chuizi.png", 140, 120, {255, 139, 126, 255});
        givePicture("kit_test/shazhi.png", 120, 90, {255, 212, 110, 255});
        freshWorkshop();
        registerKitDriverCommands();
        // The callback captures this fixture, which the driver outlives, so TearDown has to clear
        // it.
        Driver::getInstance()->setOutput([this](const std::string& line) { output.push_back(line); });
    }
    void TearDown() override {
        Driver::getInstance()->setOutput(nullptr);
        EffectStage::TearDown();
    }
    // The old view leaves the layer before the new one joins it, so two workshops do not compete
    // for touches. The function returns void because ASSERT_TRUE requires it; a failure during
    // SetUp keeps the test body from running.
    void freshWorkshop() {
        if (view) view->removeFromParent();
        view = BaseView::createView<TestWorkshopView>();
        ASSERT_TRUE(view->getUINode());
        MainLayer::getInstance()->addUINode(view.get());
    }
    int run(const std::string& script) { return Driver::getInstance()->runText(script, "kit.txt"); }
    // A fragment is enough, but it must lie within one line. Output gathers over all runs of a
    // test, so a match may come from an earlier script.
    bool printed(const std::string& part) const {
        for (const auto& line : output)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    RefPtr<TestWorkshopView> view;
    std::vector<std::string> output;
};

TEST_F(DropDriver, TheTestWorkshopPlaysThroughWithDropAndRub) {
    int status = run(R"(
wait 0.6
drop tool/chuizi yuanshi -0.67 0.2
wait 0.9
print node tool/chuizi
rub tool/shazhi yuanshi/hui -0.3 0.3 51
print node yuanshi/hui
wait 0.3
)");
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(printed("node tool/chuizi visible=1 shown=1 opacity=0")) << "the hammer is used up";
    EXPECT_TRUE(printed("node yuanshi/hui visible=1 shown=1 opacity=0"));
    // The rub asks for 51 moves and each counts once, as a hit or a miss, so 51 hits leave no room
    // for misses.
    EXPECT_EQ(view->sandingHits, 51) << "every rubbing move works over the dust";
    EXPECT_EQ(view->sandingMisses, 0);
    EXPECT_EQ(view->getStep(), TestWorkshopView::DONE);
    EXPECT_TRUE(played("wancheng.mp3"));
}

TEST_F(DropDriver, DropLandsTheWorkingPointOnTheTargetsCentre) {
    ASSERT_EQ(run("wait 0.6\ndrop tool/chuizi yuanshi -0.67 0.2\nwait 0.9"), 0);
    ASSERT_EQ(view->getStep(), TestWorkshopView::SAND);
    Node* dust = view->getUINode()->getChildByName("yuanshi")->getChildByName("hui");
    // Taken in world coordinates before the gesture, to compare with the working point the view
    // records.
    Vec2 centre = dust->getWorldBoundingBox().center();
    ASSERT_EQ(run("drop tool/shazhi yuanshi/hui -0.3 0.3 4"), 0);
    EXPECT_NEAR(view->lastWorkingPoint.x, centre.x, 0.01f);
    EXPECT_NEAR(view->lastWorkingPoint.y, centre.y, 0.01f);
    EXPECT_EQ(view->sandingHits + view->sandingMisses, 4);

    // The finger itself ends elsewhere: a plain drag to the centre leaves the working point off it.
    ASSERT_EQ(run("wait 0.3\ndrag-node tool/shazhi yuanshi/hui 4"), 0);
    EXPECT_GT(view->lastWorkingPoint.distance(centre), 20);
}

TEST_F(DropDriver, AGestureThatCannotBeCarriedOutIsAnError) {
    // The first case leaves out the move count, which drop accepts, and fails on the press
    // instead; the last shows that rub insists on it.
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"drop tool/shazhi yuanshi -0.3 0.3", "pressing tool/shazhi started no drag"},
        {"drop tool/chuizi nowhere -0.3 0.3", "nowhere"},
        {"drop tool/chuizi yuanshi left up", "expected the working point's factors"},
        {"rub tool/chuizi yuanshi -0.3 0.3 0", "expected a whole number of at least 1"},
        {"rub tool/chuizi yuanshi -0.3 0.3", "rub FROM TARGET A B N"},
    };
    ASSERT_EQ(run("wait 0.6"), 0);
    // The cases share one view, so a refused line must leave neither a held finger nor a changed
    // step for the next one.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Driver::getInstance()->runLine(c.line, error)) << c.line;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.line << ": " << error;
    }
    EXPECT_EQ(view->getStep(), TestWorkshopView::KNOCK);
    EXPECT_FALSE(EffectLayer::getInstance()->getChildByName("drop_view")) << "the press was let go";
}

// A missed drop's copy flies home for 0.3 s and holds every touch up meanwhile: a gesture begun then is swallowed
// and must stop the script, not drag nothing; once the copy is home the same line picks the hammer up.
TEST_F(DropDriver, AGestureWhosePressIsSwallowedStopsTheScript) {
    const char* gestures[] = {
        "drop tool/chuizi yuanshi -0.67 0.2",
        "rub tool/chuizi yuanshi -0.67 0.2 3",
        "drag-node tool/chuizi yuanshi 3",
    };
    for (const char* line : gestures) {
        // The line that succeeds at the end of a turn works on the view, so the next gesture needs
        // a new one with its hammer unused.
        freshWorkshop();
        ASSERT_EQ(run("wait 0.6"), 0);
        // Missing the target is no script error: the drag itself was carried out, hence status 0.
        ASSERT_EQ(run("drag-node tool/chuizi tool/shazhi 3"), 0) << "the missed drop before " << line;
        std::string error;
        EXPECT_FALSE(Driver::getInstance()->runLine(line, error)) << line;
        EXPECT_NE(error.find("pressing tool/chuizi started no drag"), std::string::npos) << line << ": " << error;
        // Just long enough for the copy's 0.3 s flight, after which touches get through again.
        EXPECT_EQ(run("wait 0.3"), 0);
        EXPECT_TRUE(Driver::getInstance()->runLine(line, error)) << line << ": " << error;
        ASSERT_EQ(run("wait 0.9"), 0);
    }
}

}  // namespace
