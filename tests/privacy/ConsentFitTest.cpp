// The consent dialog in every language: its words come from the language table
// of the language chosen at launch and fit their places on the board.

#include <gtest/gtest.h>

#include <string>

#include "app/BaseView.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Label.h"
#include "privacy/YinSiView.h"
#include "state/LanguageManager.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

// One text of the dialog: where its label hangs, its key in the language table and the space it
// must stay within.
struct Room {
    const char* path;  // under the board "di"
    const char* id;
    float width, height;  // design pixels the words may take
    int lines;            // at most
};

// clang-format off
const Room kRooms[] = {
    {"title", "yinsi_title", 560, 76, 1},
    {"text", "yinsi_text", 540, 96, 3},
    {"yinsi_lianjie/text", "yinsi_link", 440, 64, 1},
    {"agree/text", "yinsi_btn_agree", 164, 56, 1},
    {"disagree/text", "yinsi_btn_disagree", 164, 56, 1},
};
// clang-format on

class ConsentInEveryLanguage : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The game's own resources are used, so the real tables and layout are measured.
        FileUtils::getInstance()->setResourceRoot(TRINKETTA_RESOURCES);
    }
    Label* label(Node* view, const std::string& path) {
        // Gives null when the node is missing or is no label, which the caller asserts on.
        return dynamic_cast<Label*>(view->getChildByPath("root/di/" + path));
    }
};

}  // namespace

TEST_F(ConsentInEveryLanguage, TheWordsAreTheLanguagesOwnAndFitTheBoard) {
    // Languages are numbered from 1, so the count itself is a valid language.
    for (int language = 1; language <= languageCount(); ++language) {
        // The language is chosen before the view is created, and each round builds a new view for
        // it.
        LanguageManager::getInstance()->setCurrentLanguage(language);
        RefPtr<YinSiView> view = BaseView::createView<YinSiView>();
        for (const Room& room : kRooms) {
            SCOPED_TRACE(std::string(languageInfo(language)->fileWord) + " " + room.id);
            Label* words = label(view.get(), room.path);
            ASSERT_NE(words, nullptr);
            std::string expected = LanguageManager::getInstance()->getInfo(room.id);
            // An empty entry would equal an empty label and pass the comparison below, so it is
            // ruled out first.
            ASSERT_FALSE(expected.empty()) << "no text in the table";
            EXPECT_EQ(words->getString(), expected);
            // The drawn size is compared, because the same key gives longer or shorter words in
            // each language.
            Size text = words->getRenderedSize();
            EXPECT_LE(text.width, room.width);
            EXPECT_LE(text.height, room.height);
            EXPECT_LE(words->getLineCount(), room.lines);
        }
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(ConsentInEveryLanguage, InArabicTheAnswersChangeSidesAsTheScriptRuns) {
    // English is the left-to-right counterpart: agree stands right of disagree there, and left of
    // it in Arabic. Checking both shows that the sides really swap.
    for (int language : {LANGUAGE_YINGYU, LANGUAGE_ALABOYU}) {
        LanguageManager::getInstance()->setCurrentLanguage(language);
        RefPtr<YinSiView> view = BaseView::createView<YinSiView>();
        Node* board = view->getChildByName("root")->getChildByName("di");
        float agree = board->getChildByName("agree")->getPositionX();
        float disagree = board->getChildByName("disagree")->getPositionX();
        if (language == LANGUAGE_ALABOYU)
            EXPECT_LT(agree, disagree);
        else
            EXPECT_GT(agree, disagree);
        view->removeFromParentAndCleanup(true);
    }
}
