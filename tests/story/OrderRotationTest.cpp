// The turns of the shop hall: the kinds go round the kinds table, the customers round their five figures.

#include <gtest/gtest.h>

#include "story/OrderRotation.h"
#include "workshops/JewelleryKinds.h"

TEST(OrderRotation, KindsGoRoundTheKindsTableAndCustomersRoundTheirFigures) {
    const int kinds = static_cast<int>(jewelleryKinds().size());
    EXPECT_EQ(kindCount(), kinds);
    struct Case {
        int (*next)(int);
        int current, expected;
    } cases[] = {
        {nextKind, 0, 1},     {nextKind, 1, 2},      {nextKind, kinds - 1, kinds},   {nextKind, kinds, 1},
        {nextKind, -3, 1},    {nextKind, 99, 1},     {nextCustomer, 0, 1},           {nextCustomer, 4, 5},
        {nextCustomer, 5, 1}, {nextCustomer, -1, 1}, {kindBefore, kinds, kinds - 1}, {kindBefore, kinds + 1, -1},
        {kindBefore, 0, -1},  {customerBefore, kCustomerCount, kCustomerCount - 1},  {customerBefore, 6, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.next(c.current), c.expected) << c.current;
}
