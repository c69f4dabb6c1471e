// The random player's watchdog: a screen that one deliberate gesture moves on
// is played on, not reported as stuck; a screen nothing moves on still is.

#include <gtest/gtest.h>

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

}  // namespace
