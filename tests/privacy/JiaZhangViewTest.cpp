// The grown-ups' gate before every link out of the game.

#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "host/SDKManager.h"
#include "privacy/JiaZhangView.h"
#include "state/LanguageManager.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

class ParentalGate : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(TRINKETTA_RESOURCES);
        LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_YINGYU);
        // The gate is looked up in the running scene, so there must be one before it opens.
        Director::getInstance()->runWithScene(Scene::create().get());
    }
    void TearDown() override {
        // The link gate is set globally; left in place, it would hold back the links of later
        // tests.
        setLinkGate(nullptr);
        GameTest::TearDown();
    }
    JiaZhangView* gate() const {
        // Looked up anew on each call, since the gate removes itself; null means that it is
        // closed.
        return dynamic_cast<JiaZhangView*>(Director::getInstance()->getRunningScene()->getChildByName("jiazhang_view"));
    }
    // An answer the gate takes as wrong once all its digits are typed (9 + 1 would be wrong at its first digit).
    static int wrongAnswerTo(int answer) {
        // Keeps the number of digits: 14 gives 15, but 9 gives 8, because 10 has a digit more.
        return std::to_string(answer + 1).size() == std::to_string(answer).size() ? answer + 1 : answer - 1;
    }
    void type(int number) {
        // Each digit taps its own key, so 27 presses "key2" and then "key7". There is no
        // confirming key: the gate judges as digits arrive and may be gone after the last, so
        // nothing may be typed beyond it.
        for (char c : std::to_string(number)) tapNode(gate()->getUINode()->getChildByName(std::string("key") + c));
    }
    std::string shown(const char* label) const {
        return dynamic_cast<Label*>(gate()->getUINode()->getChildByName(label))->getString();
    }
    int opened_ = 0;
};

}  // namespace

TEST_F(ParentalGate, AWrongAnswerOpensNothingAndAsksANewSum) {
    JiaZhangView::open([this] { ++opened_; });
    ASSERT_NE(gate(), nullptr);
    std::string question = shown("question");
    EXPECT_EQ(question.rfind("What is ", 0), 0u) << question;
    EXPECT_EQ(question.find_first_of("0123456789"), std::string::npos) << "the numbers are words: " << question;
    type(wrongAnswerTo(gate()->getAnswer()));
    EXPECT_EQ(opened_, 0);
    ASSERT_NE(gate(), nullptr) << "the gate stays for another try";
    EXPECT_EQ(shown("hint"), "That is not right. Here is a new one.");
    // The failed digits are cleared, or the next answer would be added behind them.
    EXPECT_EQ(gate()->getTyped(), "");
}

// Tables without the gate's words (here the tests' own small ones): the sum is
// asked in digits, never left blank, and still opens the way.
TEST_F(ParentalGate, WithoutItsWordsTheGateStillAsksTheSum) {
    // The root changes before the reset and the choice of language, so that the words are looked
    // up in the small tables and not in those SetUp used.
    FileUtils::getInstance()->setResourceRoot(std::string(TRINKETTA_TEST_DATA) + "/game");
    LanguageManager::getInstance()->reset();
    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_FAYU);
    JiaZhangView::open([this] { ++opened_; });
    ASSERT_NE(gate(), nullptr);
    std::string question = shown("question");
    int a = 0, b = 0, c = 0;
    // Three numbers read means that the sum was asked in digits; the sum must then match the
    // answer the gate holds.
    ASSERT_EQ(std::sscanf(question.c_str(), "%d + %d + %d = ?", &a, &b, &c), 3) << question;
    EXPECT_EQ(a + b + c, gate()->getAnswer());
    type(gate()->getAnswer());
    EXPECT_EQ(opened_, 1);
}

TEST_F(ParentalGate, TheRightAnswerOpensTheLinkOnce) {
    JiaZhangView::open([this] { ++opened_; });
    // Adding 100 makes a wrongly kept second callback plain to see: the total would be 100 or 101
    // and not 1.
    JiaZhangView::open([this] { opened_ += 100; });  // a second press while it is open changes nothing
    type(gate()->getAnswer());
    EXPECT_EQ(opened_, 1);
    EXPECT_EQ(gate(), nullptr) << "the gate has gone";
    // Two more frames would reveal a callback that runs again late.
    frames(2);
    EXPECT_EQ(opened_, 1);
}

TEST_F(ParentalGate, TheCrossClosesItAndNothingOpens) {
    JiaZhangView::open([this] { ++opened_; });
    tapNode(gate()->getUINode()->getChildByName("close"));
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(opened_, 0);
}

TEST_F(ParentalGate, EveryLinkOutOfTheGameWaitsForTheGate) {
    // The other tests open the gate directly; here it is put in front of the links, so the SDK
    // calls themselves must bring it up.
    useParentalGate();
    SDKManager* sdk = SDKManager::getInstance();
    // Each string is the host call as it is recorded, with the argument included for onApp, and so
    // serves both to pick the call and to count it.
    for (const std::string& call : {std::string("showCommon"), std::string("onCommon"),
                                    std::string("onApp https://example.org/game")}) {
        SCOPED_TRACE(call);
        if (call == "showCommon") sdk->showCommon();
        if (call == "onCommon") sdk->onCommon();
        if (call.rfind("onApp", 0) == 0) sdk->onApp("https://example.org/game");
        EXPECT_EQ(hostCallCount(call), 0u) << "nothing leaves before the answer";
        ASSERT_NE(gate(), nullptr);
        type(gate()->getAnswer());
        EXPECT_EQ(hostCallCount(call), 1u);
    }
}

TEST_F(ParentalGate, ItsWordsExistInEveryLanguageAndFitTheBoard) {
    for (int language = 1; language <= languageCount(); ++language) {
        SCOPED_TRACE(languageInfo(language)->fileWord);
        LanguageManager::getInstance()->setCurrentLanguage(language);
        std::string numbers = LanguageManager::getInstance()->getInfo("gate_numbers");
        // Two to nine are eight words, and eight words take seven bars between them.
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), '|'), 7) << "the words for two to nine: " << numbers;
        JiaZhangView::open([] {});
        ASSERT_NE(gate(), nullptr);
        // A wrong answer shows the last text of the gate.
        type(wrongAnswerTo(gate()->getAnswer()));
        for (const char* name : {"title", "question", "hint"}) {
            SCOPED_TRACE(name);
            auto* label = dynamic_cast<Label*>(gate()->getUINode()->getChildByName(name));
            EXPECT_FALSE(label->getString().empty());
            // A brace left in the text would mean a placeholder that was never filled in.
            EXPECT_EQ(label->getString().find('{'), std::string::npos) << label->getString();
            EXPECT_LE(label->getRenderedSize().width, 540);
            EXPECT_LE(label->getLineCount(), 2);
        }
        // Opening while a gate is up changes nothing, so this one must close before the next
        // language can get its own.
        tapNode(gate()->getUINode()->getChildByName("close"));
    }
}

// Every sum the gate can ask, in every language, stays on its board: the
// longest words side by side are where a line runs over.
TEST_F(ParentalGate, EverySumFitsTheBoardInEveryLanguage) {
    for (int language = 1; language <= languageCount(); ++language) {
        SCOPED_TRACE(languageInfo(language)->fileWord);
        LanguageManager::getInstance()->setCurrentLanguage(language);
        JiaZhangView::open([] {});
        ASSERT_NE(gate(), nullptr);
        auto* question = dynamic_cast<Label*>(gate()->getUINode()->getChildByName("question"));
        // Each number runs from 2 to 9, which makes 8 * 8 * 8 = 512 sums for each language, with
        // answers from 6 to 27.
        for (int a = 2; a <= 9; ++a)
            for (int b = 2; b <= 9; ++b)
                for (int c = 2; c <= 9; ++c) {
                    // Asking again on the same gate rewrites the label fetched above, so one gate
                    // serves all the sums of a language.
                    gate()->ask(a, b, c);
                    ASSERT_LE(question->getRenderedSize().width, 540) << question->getString();
                    ASSERT_LE(question->getLineCount(), 2) << question->getString();
                }
        tapNode(gate()->getUINode()->getChildByName("close"));
    }
}
