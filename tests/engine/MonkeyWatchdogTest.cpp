// The random player's watchdog: a screen that one deliberate gesture moves on
// is played on, not reported as stuck; a screen nothing moves on still is.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/driver/Driver.h"
#include "engine/driver/Monkey.h"
#include "support/EngineFixture.h"

namespace {

class MonkeyWatchdog : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The one gesture random play never makes here: a driver line of the test's own.
        eng::Driver::getInstance()->addCommand("test-deliberate-drop", 0, 0, "", [this](const auto&, std::string&) {
            ++step_;
            return true;
        });
    }
    eng::MonkeyResult play(std::function<std::vector<std::string>()> showTheWay) {
        eng::MonkeyPlan plan{3, 4000, 60, std::move(showTheWay)};
        return eng::runMonkey(plan, [this] { return "step=" + std::to_string(step_); });
    }
    int step_ = 0;
};

TEST_F(MonkeyWatchdog, AStepOneGestureMovesOnIsPlayedOnNotReportedStuck) {
    eng::MonkeyResult helped = play([] { return std::vector<std::string>{"test-deliberate-drop"}; });
    EXPECT_FALSE(helped.stuck) << helped.stuckAt;
    EXPECT_EQ(helped.events, 4000);
    EXPECT_GT(step_, 3) << "moved on again and again";
    EXPECT_TRUE(helped.failedLine.empty()) << helped.failedLine << ": " << helped.error;
}

TEST_F(MonkeyWatchdog, AScreenNothingMovesOnIsStillStuck) {
    eng::MonkeyResult nothing = play([] { return std::vector<std::string>{}; });
    EXPECT_TRUE(nothing.stuck);
    EXPECT_EQ(nothing.stuckAt, "step=0");
    EXPECT_LT(nothing.events, 4000);
}

// Two popups stand over the step, and any random act opens both again (as the
// back key and a panel's button do): only closes and the gesture shown in one
// go move the step on.
TEST_F(MonkeyWatchdog, PopupsRandomPlayReopensAreClosedAndTheWayPlayedInOneGo) {
    int popups = 2;
    bool shownTheWay = false;
    eng::Driver::getInstance()->addCommand("test-close", 0, 0, "", [&](const auto&, std::string&) {
        popups = std::max(0, popups - 1);
        shownTheWay = true;
        return true;
    });
    eng::Driver::getInstance()->addCommand("test-gesture", 0, 0, "", [&](const auto&, std::string&) {
        if (popups == 0) ++step_;
        shownTheWay = true;
        return true;
    });
    eng::MonkeyPlan plan{3, 4000, 60, [&] {
                             return std::vector<std::string>{popups > 0 ? "test-close" : "test-gesture"};
                         }};
    eng::MonkeyResult r = eng::runMonkey(plan, [&] {
        if (!shownTheWay) popups = 2;
        shownTheWay = false;
        return "step=" + std::to_string(step_);
    });
    EXPECT_FALSE(r.stuck) << r.stuckAt;
    EXPECT_GT(step_, 3) << "moved on again and again";
    EXPECT_TRUE(r.failedLine.empty()) << r.failedLine << ": " << r.error;
}

}  // namespace
