// Every language's lines in the real speech bubbles: each fits its bubble at a
// comfortable size (the layout's font, or at most a little smaller). Chinese
// and Japanese have no spaces, so a line wrapped by width could split a word
// ("项" / "链", "ようこ" / "そ"): their lines break only where the table does.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ReaderManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Label.h"
#include "state/LanguageManager.h"
#include "story/LayoutChild.h"
#include "story/SpeechBubble.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

// A bubble node in a layout file, and the ids of the texts it has to hold.
struct BubbleLines {
    const char* layout;
    const char* bubble;
    std::vector<std::string> textIds;
};

// A font of 40 in the layout may shrink to 30, but no further.
constexpr float kComfortableShare = 0.75f;

class BubbleFitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Set after the base class has done its own set-up, so that the layouts and texts are read
        // from the game's real resources.
        FileUtils::getInstance()->setResourceRoot(TRINKETTA_RESOURCES);
    }

    // Puts each text into its bubble in each language and compares the size of the drawn text with
    // the room there.
    void expectEveryLanguageFits(const BubbleLines& lines) {
        // Language numbers start at 1, so the count itself is the last valid one.
        for (int language = 1; language <= languageCount(); ++language) {
            LanguageManager::getInstance()->setCurrentLanguage(language);
            for (const std::string& id : lines.textIds) {
                SCOPED_TRACE(std::string(languageInfo(language)->fileWord) + " " + id);
                // Loaded anew for each text, because a long text may have shrunk the label's font.
                // With no aligning or scaling the bubble keeps the layout's own size.
                RefPtr<Node> layout =
                    ReaderManager::getInstance()->getNodeFromStudio(lines.layout, {ALIGN_NONE, SCALE_NONE});
                ASSERT_TRUE(layout);
                Node* bubble = layoutChild(layout.get(), lines.bubble);
                ASSERT_TRUE(bubble);
                Label* label = bubbleLabel(bubble);
                ASSERT_TRUE(label) << "the bubble's first child is its text";
                // Read before the text is set, since fitting the text may lower the size.
                float designFont = label->getFontSize();
                setBubbleText(bubble, id);
                EXPECT_FALSE(label->getString().empty()) << "no text in the table";
                Size text = label->getRenderedSize();
                Size room = bubble->getContentSize();
                EXPECT_GE(label->getFontSize(), designFont * kComfortableShare);
                EXPECT_LE(text.width, room.width);
                // A label with a fixed height must keep within that height. A height of 0 means
                // that none is set, and then the bubble's own height is the limit.
                EXPECT_LE(text.height, label->getDimensions().height > 0 ? label->getDimensions().height : room.height);
                if (language == LANGUAGE_ZHONGWEN || language == LANGUAGE_RIYU) {
                    const std::string& said = label->getString();
                    // A text with one line break must show as exactly two lines; a third would
                    // mean that the label wrapped it by width.
                    EXPECT_EQ(label->getLineCount(), 1 + std::count(said.begin(), said.end(), '\n')) << said;
                }
            }
        }
    }
};

// These add nothing to the fixture; they give the story and the hall tests suite names of their
// own.
class JuQingBubbleFit : public BubbleFitTest {};
class DaTingBubbleFit : public BubbleFitTest {};

}  // namespace

TEST_F(JuQingBubbleFit, EveryLanguageFitsTheStoryBubble) {
    expectEveryLanguageFits({"ygt_csb/juqing.csb", "duihua", {"juqing1", "juqing2"}});
}

TEST_F(DaTingBubbleFit, EveryLanguageFitsTheHallBubbles) {
    expectEveryLanguageFits(
        {"ygt_csb/dianmian.csb",
         "duihua_guke",
         {"duihua_guanka1", "duihua_guanka2", "duihua_guanka3", "duihua_guanka4", "duihua_guanka5"}});
    // Here the bubble's node and its text id happen to share one name.
    expectEveryLanguageFits({"ygt_csb/dianmian.csb", "duihua_dianzhang", {"duihua_dianzhang"}});
}

TEST_F(DaTingBubbleFit, EveryLanguageFitsTheThanksAtDelivery) {
    expectEveryLanguageFits({"ygt_csb/jiaohuo.csb", "duihua", {"jiaohuo1", "jiaohuo2", "jiaohuo3"}});
}
