/*
 * Checks that a freshly created node starts without any children.
 */
#include <gtest/gtest.h>
#include "engine/scene/Node.h"
TEST(Smoke, Node) { auto n = eng::Node::create(); EXPECT_EQ(n->getChildrenCount(), 0u); }
