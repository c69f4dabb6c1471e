/*
 * Checks that copyPlatformString returns its own copy of a host string and hands back the borrowed
 * buffer. StandInEnv records a buffer when it lends it and strikes it off on release. A test can
 * therefore compare the text and then see whether something is still out or was returned wrongly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "host/PlatformString.h"

namespace {

// A stand-in for the phone runtime's environment: handles name strings it
// owns, and it checks that every buffer it lends is given back.
struct StandInString {
    std::string utf8;
};
using StandInHandle = StandInString*;

struct StandInEnv {
    std::map<const char*, StandInHandle> lent;
    bool outOfMemory = false;
    int releasedWrong = 0;

    const char* GetStringUTFChars(StandInHandle s, bool* isCopy) {
        if (isCopy) *isCopy = true;
        if (outOfMemory) return nullptr;
        char* copy = new char[s->utf8.size() + 1];
        std::memcpy(copy, s->utf8.c_str(), s->utf8.size() + 1);
        lent[copy] = s;
        return copy;
    }
    void ReleaseStringUTFChars(StandInHandle s, const char* chars) {
        auto it = lent.find(chars);
        // A second release of a buffer, or one with another string's handle, is counted and
        // nothing is freed, so the mistake shows as a number instead of a double delete.
        if (it == lent.end() || it->second != s) {
            ++releasedWrong;
            return;
        }
        lent.erase(it);
        delete[] chars;
    }
};

TEST(PlatformString, CopiesTheTextAndGivesTheBufferBack) {
    struct Case {
        // The last text is 9 bytes for 8 characters, as its final letter takes two bytes in UTF-8;
        // a copy sized by characters would lose the end.
        const char* text;
    } cases[] = {{"com.a,com.b"}, {""}, {"com.caf\xc3\xa9"}};
    for (const Case& c : cases) {
        StandInEnv env;
        StandInString s{c.text};
        EXPECT_EQ(copyPlatformString(&env, &s), c.text);
        EXPECT_TRUE(env.lent.empty()) << "the buffer was not released";
        EXPECT_EQ(env.releasedWrong, 0);
    }
}

TEST(PlatformString, ANullHandleOrAFailedConversionGivesEmptyText) {
    StandInEnv env;
    EXPECT_EQ(copyPlatformString(&env, StandInHandle{}), "");
    env.outOfMemory = true;
    StandInString s{"com.a"};
    EXPECT_EQ(copyPlatformString(&env, &s), "");
    EXPECT_EQ(env.releasedWrong, 0) << "nothing lent, nothing to release";
}

}  // namespace
