/*
 * Checks how DataManager::getStringVector splits text, with a table of short cases at "," and one
 * separator of two characters.
 */
#include <gtest/gtest.h>

#include "state/DataManager.h"

TEST(DataManagerStringVector, SplitsAtEverySeparatorKeepingInnerEmptyPieces) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // clang-format off
    const Case cases[] = {
        {"a,b,,c", {"a", "b", "", "c"}},
        {"a,b,", {"a", "b"}},
        {"", {}},
        {",a", {"", "a"}},
        {"one", {"one"}},
        {",,", {"", ""}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(DataManager::getStringVector(c.text, ","), c.pieces) << c.text;
    // The separator counts as a whole: split at single colons, this would give an empty piece in
    // the middle.
    EXPECT_EQ(DataManager::getStringVector("a::b", "::"), (std::vector<std::string>{"a", "b"}));
}
