// `next-order` sets who comes next with what; the shop hall then carries on
// from there in its own turns.

#include <gtest/gtest.h>

#include <string>

#include "engine/driver/Driver.h"
#include "state/DataManager.h"
#include "story/OrderDriverCommands.h"
#include "story/StoryFixture.h"

namespace {

class OrderDriver : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        registerOrderDriverCommands();
    }
    bool run(const std::string& line) {
        // Cleared before each line, so a message left by an earlier refusal cannot pass for one
        // from this line.
        error.clear();
        return eng::Driver::getInstance()->runLine(line, error);
    }
    // One visit of the hall, until the customer has said what she wants.
    void visitHall() {
        enter(SCENE_DATING);
        wait(4);
    }
    DataManager* data() { return DataManager::getInstance(); }
    std::string error;
};

struct Order {
    const char* line;
    int customer, kind;
};

TEST_F(OrderDriver, TheNextVisitHandsOutTheOrderSet) {
    // The kind comes first and the customer second. With one number it serves as both: "next-order
    // 4" gives customer 4 with kind 4, while "next-order 2 5" gives customer 5 with kind 2.
    const Order orders[] = {{"next-order 4", 4, 4}, {"next-order 2 5", 5, 2}, {"next-order 1", 1, 1},
                            {"next-order 5 1", 1, 5}};
    for (const Order& order : orders) {
        SCOPED_TRACE(order.line);
        ASSERT_TRUE(run(order.line)) << error;
        visitHall();
        EXPECT_EQ(data()->getGuKe(), order.customer);
        EXPECT_EQ(data()->getGuanKa(), order.kind);
    }
}

TEST_F(OrderDriver, TheTurnsGoOnFromTheOrderSet) {
    ASSERT_TRUE(run("next-order 5 3"));
    visitHall();
    visitHall();
    // The order set was kind 5 for customer 3. The second visit moves both on by one: the customer
    // goes from 3 to 4, and the kind wraps from 5 back to 1.
    EXPECT_EQ(data()->getGuKe(), 4);
    EXPECT_EQ(data()->getGuanKa(), 1) << "after the brooch the necklace again";
}

TEST_F(OrderDriver, RefusesKindsAndCustomersOutsideTheTurns) {
    // "next-order 4 9" has a good kind and a bad customer, so it also shows that a line is refused
    // as a whole and not half applied. The others cover both ends of the range, a fraction, a
    // word, a huge number and no number.
    for (const char* line : {"next-order 0", "next-order 6", "next-order 2.5", "next-order ring", "next-order 4 9",
                             "next-order 1e30", "next-order"}) {
        EXPECT_FALSE(run(line)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
    EXPECT_EQ(data()->getGuanKaChuXian(), 0) << "a refused line changes nothing";
    EXPECT_EQ(data()->getGuKeChuXian(), 0);
}

}  // namespace
