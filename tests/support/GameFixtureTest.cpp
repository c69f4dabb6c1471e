// The fixture every game test stands on: what a restart gives each case whatever ran before it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/GameFixture.h"

namespace {

class GameFixture : public GameTest {};

// rand() is process-wide: without a seed at every restart, a case's random sums and particles would depend on
// the cases that ran before it in the same process.
TEST_F(GameFixture, EveryRestartStartsTheRandomSequenceAgain) {
    int first = std::rand();
    for (int i = 0; i < 5; ++i) std::rand();
    restartProcess();
    EXPECT_EQ(std::rand(), first);
}

}  // namespace
