/*
 * Checks that numbers written as text are accepted only when they are plain, complete and in
 * range. One test sends whole argument lists through parseCommandLine and compares its verdict
 * with the table; the other calls parseNumberIn and parseIntegerIn directly at the edges of their
 * ranges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/CommandLine.h"
#include "engine/platform/NumberText.h"

using namespace eng;

TEST(CommandLine, NumericValuesMustBeWholeFiniteAndInRange) {
    const struct {
        // A row is a full argument list, so one option can be checked against another: a left
        // margin of 400 is refused beside a size of 800x600.
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--safe-left", "80"}, true},
        {{"--safe-left", "12.5"}, true},
        {{"--safe-left", "nan"}, false},  // once accepted: the bar's buttons vanished
        {{"--safe-left", "inf"}, false},
        {{"--safe-left", "-1"}, false},
        {{"--safe-left", "0x10"}, false},
        {{"--safe-left", " 5"}, false},
        {{"--safe-left", "5px"}, false},
        {{"--safe-left", ""}, false},
        {{"--size", "800x600", "--safe-left", "400"}, false},  // no room left for the bar
        {{"--size", "2400x1080"}, true},
        {{"--size", "0x600"}, false},
        {{"--size", "800x"}, false},
        {{"--size", "+800x600"}, false},
        {{"--size", "99999999999999999999x600"}, false},
        {{"--size", "800x600x2"}, false},
        {{"--size", "7680x4320"}, true},   // an 8K screen
        {{"--size", "8192x4608"}, true},
        {{"--size", "16384x16384"}, false},  // once: 10 GB, then a crash in the renderer
        {{"--size", "8193x100"}, false},
        {{"--size", "8192x8192"}, false},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += "'" + a + "' ";
        SCOPED_TRACE(shown);
        // Fresh options for each row keep a size or margin from an earlier row out of this
        // verdict.
        LaunchOptions options;
        std::string error;
        EXPECT_EQ(parseCommandLine(c.args, options, error), c.ok) << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(NumberText, RangesAreInclusive) {
    // Both start outside the ranges asked for below, so a matching value shows that the call wrote
    // it.
    double d = -1;
    long long l = -1;
    EXPECT_TRUE(parseNumberIn("4096", 0, 4096, d));
    EXPECT_EQ(d, 4096);
    EXPECT_FALSE(parseNumberIn("4096.5", 0, 4096, d));
    EXPECT_EQ(d, 4096) << "a refused value leaves the old one";
    EXPECT_TRUE(parseIntegerIn("1", 1, 16384, l));
    EXPECT_FALSE(parseIntegerIn("1.0", 1, 16384, l));
    EXPECT_FALSE(parseIntegerIn("16385", 1, 16384, l));
    // Still the 1 from the accepted call: the two refusals in between did not touch it.
    EXPECT_EQ(l, 1);
    EXPECT_TRUE(parseIntegerIn("4294967295", 0, 4294967295LL, l)) << "past 32 bits, as a monkey seed may be";
    EXPECT_EQ(l, 4294967295LL);
}
