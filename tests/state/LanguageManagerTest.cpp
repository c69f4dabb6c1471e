#include <gtest/gtest.h>

#include "engine/storage/UserDefault.h"
#include "state/LanguageManager.h"
#include "state/LocalManager.h"
#include "support/GameFixture.h"

class LanguageManagerTest : public GameTest {
protected:
    LanguageManager* lang() { return LanguageManager::getInstance(); }
};

TEST_F(LanguageManagerTest, FirstLaunchTakesTheHostLanguageAndStoresIt) {
    setHostAnswer("getLanguage", "9");
    LocalManager::getInstance()->readLocal();
    EXPECT_EQ(lang()->getCurrentLanguage(), LANGUAGE_FAYU);
    EXPECT_EQ(lang()->getInfo("juqing1"), "Bienvenue dans ma petite boutique.");
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("language", 0), 9);

    restartProcess();
    setHostAnswer("getLanguage", "2");
    LocalManager::getInstance()->readLocal();
    EXPECT_EQ(lang()->getCurrentLanguage(), LANGUAGE_FAYU) << "the stored number wins";
    EXPECT_EQ(hostCallCount("getLanguage"), 1u) << "the host was asked on the first launch only";
}

TEST_F(LanguageManagerTest, AHostAnswerThatIsNoLanguageIsNotAskedAgain) {
    for (const char* answer : {"0", "", "none"}) {
        hostCalls_->clear();
        setHostAnswer("getLanguage", answer);
        lang()->setCurrentLanguage(LANGUAGE_DEVICE);
        EXPECT_EQ(hostCallCount("getLanguage"), 1u) << answer;
        EXPECT_EQ(lang()->getCurrentLanguage(), LANGUAGE_YINGYU) << answer;
        EXPECT_EQ(lang()->getInfo("juqing1"), "Welcome to my little shop.") << "the kept language's table is loaded";
    }
}

TEST_F(LanguageManagerTest, LookupsTakeTheFirstMatchAndOtherwiseGiveNothing) {
    lang()->setCurrentLanguage(LANGUAGE_YINGYU);
    EXPECT_EQ(lang()->getInfo("duihua_dianzhang"), "Coming right up!");
    EXPECT_EQ(lang()->getInfo("nope"), "");
    EXPECT_EQ(lang()->getInfo(""), "") << "an entry without an id is passed over";
    lang()->setCurrentLanguage(42);
    EXPECT_EQ(lang()->getInfo("juqing1"), "") << "a number outside 1..13 selects no table";
    lang()->setCurrentLanguage(LANGUAGE_RIYU);
    EXPECT_EQ(lang()->getInfo("juqing1"), "") << "a missing table is an empty one";
}

TEST(LanguageTable, ThirteenLanguagesWithTheirFileWords) {
    const char* words[] = {"zhongwen", "yingyu", "alaboyu", "putaoyayu", "xibanyayu", "yuenanyu", "yinniyu",
                           "eyu",      "fayu",   "hanyu",   "riyu",      "taiyu",     "deyu"};
    for (int n = 1; n <= 13; ++n) EXPECT_STREQ(languageInfo(n)->fileWord, words[n - 1]);
    EXPECT_EQ(languageInfo(0), nullptr);
    EXPECT_EQ(languageInfo(14), nullptr);
}
