/*
 * Checks how the game settles on a language number and which texts it then shows. A number comes
 * from the stored "language" key or, failing that, from the host's answer to "getLanguage";
 * readLocal() starts that choice, and setCurrentLanguage() makes it directly. Tests read the
 * outcome through getCurrentLanguage(), getInfo() and the stored key, so number, loaded table and
 * saved value are checked together. What is stored outlives restartProcess(), which lets one test
 * play several launches.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/storage/UserDefault.h"
#include "state/LanguageManager.h"
#include "state/LocalManager.h"
#include "support/GameFixture.h"

class LanguageManagerTest : public GameTest {
protected:
    // Looked up on each call, so no test holds a manager pointer across restartProcess().
    LanguageManager* lang() { return LanguageManager::getInstance(); }
};

TEST_F(LanguageManagerTest, FirstLaunchTakesTheHostLanguageAndStoresIt) {
    setHostAnswer("getLanguage", "9");
    LocalManager::getInstance()->readLocal();
    EXPECT_EQ(lang()->getCurrentLanguage(), LANGUAGE_FAYU);
    EXPECT_EQ(lang()->getInfo("juqing1"), "Bienvenue dans ma petite boutique.");
    // The default of 0 differs from the expected 9, so a key that was never written fails here.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("language", 0), 9);

    restartProcess();
    // The host now gives a different number, so a second launch that listened to it would end on 2
    // instead of the stored 9.
    setHostAnswer("getLanguage", "2");
    LocalManager::getInstance()->readLocal();
    EXPECT_EQ(lang()->getCurrentLanguage(), LANGUAGE_FAYU) << "the stored number wins";
    EXPECT_EQ(hostCallCount("getLanguage"), 1u) << "the host was asked on the first launch only";
}

TEST_F(LanguageManagerTest, AHostAnswerThatIsNoLanguageIsNotAskedAgain) {
    for (const char* answer : {"0", "", "none"}) {
        // Calls are counted per answer; without clearing, the second pass would already see 2.
        hostCalls_->clear();
        setHostAnswer("getLanguage", answer);
        lang()->setCurrentLanguage(LANGUAGE_DEVICE);
        EXPECT_EQ(hostCallCount("getLanguage"), 1u) << answer;
        EXPECT_EQ(lang()->getCurrentLanguage(), LANGUAGE_YINGYU) << answer;
        EXPECT_EQ(lang()->getInfo("juqing1"), "Welcome to my little shop.") << "the kept language's table is loaded";
    }
}

// Once stored as given: every text went blank, and stayed so on every launch.
TEST_F(LanguageManagerTest, NumbersOutsideTheThirteenAreRefusedWhereverTheyComeFrom) {
    const struct {
        const char* where;
        int stored;          // -100: nothing stored
        const char* answer;  // the host's
    } cases[] = {
        {"host answer", -100, "99"},  // first: nothing is stored yet
        {"host answer, negative", -100, "-3"},
        {"stored file", 99, "9"},
        {"stored file, negative", -1, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        restartProcess();
        // The refused stored numbers are paired with a valid host answer, 9, so falling back to
        // the host would show up as French instead of English.
        if (c.stored != -100) eng::UserDefault::getInstance()->setIntegerForKey("language", c.stored);
        setHostAnswer("getLanguage", c.answer);
        LocalManager::getInstance()->readLocal();
        EXPECT_EQ(lang()->getCurrentLanguage(), LANGUAGE_YINGYU);
        EXPECT_EQ(lang()->getInfo("juqing1"), "Welcome to my little shop.");
        // -100 doubles as the default: with nothing stored the read gives -100, equal to c.stored,
        // while a refused 99 must still read back as 99.
        EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("language", -100), c.stored) << "nothing stored";
    }
    // French is set first because a refusal must keep the current language, which could not be
    // told from a reset to English if English were current.
    lang()->setCurrentLanguage(LANGUAGE_FAYU);
    lang()->setCurrentLanguage(14);  // a popup button with a wrong tag
    EXPECT_EQ(lang()->getCurrentLanguage(), LANGUAGE_FAYU);
    EXPECT_EQ(lang()->getInfo("juqing1"), "Bienvenue dans ma petite boutique.");
}

// A table short of a text shows the English one, said once per text; one that
// English lacks too is empty.
TEST_F(LanguageManagerTest, LookupsTakeTheFirstMatchAndFallBackToEnglish) {
    auto linesAbout = [this](const std::string& id) {
        // The id is matched with its quotes, so a longer id that contains it is not counted.
        return std::count_if(logLines_.begin(), logLines_.end(),
                             [&](const std::string& l) { return l.find("\"" + id + "\"") != std::string::npos; });
    };
    lang()->setCurrentLanguage(LANGUAGE_YINGYU);
    EXPECT_EQ(lang()->getInfo("duihua_dianzhang"), "Coming right up!");
    EXPECT_EQ(lang()->getInfo("nope"), "");
    EXPECT_EQ(lang()->getInfo("nope"), "");
    EXPECT_EQ(linesAbout("nope"), 1);
    EXPECT_EQ(lang()->getInfo(""), "") << "an entry without an id is passed over";

    lang()->setCurrentLanguage(LANGUAGE_FAYU);  // its table has no shop owner's answer
    EXPECT_EQ(lang()->getInfo("juqing1"), "Bienvenue dans ma petite boutique.");
    EXPECT_EQ(lang()->getInfo("duihua_dianzhang"), "Coming right up!");
    EXPECT_EQ(lang()->getInfo("duihua_dianzhang"), "Coming right up!");
    EXPECT_EQ(linesAbout("duihua_dianzhang"), 1) << "one line per missing text";

    lang()->setCurrentLanguage(LANGUAGE_RIYU);
    EXPECT_EQ(lang()->getInfo("juqing1"), "Welcome to my little shop.") << "a missing table is an English one";
}

TEST(LanguageTable, ThirteenLanguagesWithTheirFileWords) {
    const char* words[] = {"zhongwen", "yingyu", "alaboyu", "putaoyayu", "xibanyayu", "yuenanyu", "yinniyu",
                           "eyu",      "fayu",   "hanyu",   "riyu",      "taiyu",     "deyu"};
    // Numbers start at 1 and the array at 0: 9 is checked against words[8], "fayu".
    for (int n = 1; n <= 13; ++n) EXPECT_STREQ(languageInfo(n)->fileWord, words[n - 1]);
    EXPECT_EQ(languageInfo(0), nullptr);
    EXPECT_EQ(languageInfo(14), nullptr);
}
