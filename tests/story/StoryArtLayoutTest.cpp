// The built layouts of the title, story, shop hall, confirmation and photo hold
// what their screens rely on beyond the names: pictures that replace each
// other have one size, eyelids and hands lie where the figure needs them, the
// bubbles stay above the customer, and the camera frame is out of the way
// when the snapshot is shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/studio/SceneReader.h"
#include "story/LayoutChild.h"
#include "support/BuiltResourcesFixture.h"

using namespace eng;

namespace {

class StoryArtLayout : public BuiltResourcesTest {
protected:
    // A failed load is reported here and the null still returned, so a caller must stop with
    // ASSERT_TRUE before it uses the node.
    RefPtr<Node> load(const std::string& file) {
        RefPtr<Node> root = SceneReader::loadNode(file);
        EXPECT_TRUE(root) << file;
        return root;
    }
};

// A picture that cannot be loaded gives an empty size, which expectSameSize() reports as a
// mismatch.
Size pictureSize(const std::string& picture) {
    RefPtr<Sprite> sprite = Sprite::create(picture);
    return sprite ? sprite->getContentSize() : Size();
}

void expectSameSize(const Size& a, const Size& b, const std::string& what) {
    // Without this check two missing pictures, both 0 wide, would count as equal.
    EXPECT_GT(a.width, 0) << what;
    EXPECT_FLOAT_EQ(a.width, b.width) << what;
    EXPECT_FLOAT_EQ(a.height, b.height) << what;
}

// The ASSERT lines leave only this helper; the calling test goes on with its next check.
void expectTextFirst(Node* bubble, const char* name) {
    ASSERT_TRUE(bubble) << name;
    ASSERT_GT(bubble->getChildrenCount(), 0u) << name;
    EXPECT_STREQ(bubble->getChildren().front()->typeName(), "Label") << name << ": the text is the first child";
}

// A picture drawn on its figure's canvas and laid over it: same size, at the figure's centre.
void expectLaidOver(Node* figure, Node* overlay, const char* what) {
    ASSERT_TRUE(figure && overlay) << what;
    // World boxes take in the parents' positions and scales, so the two nodes may sit at different
    // depths of the layout.
    Rect a = figure->getWorldBoundingBox(), b = overlay->getWorldBoundingBox();
    EXPECT_NEAR(a.origin.x, b.origin.x, 0.5) << what;
    EXPECT_NEAR(a.origin.y, b.origin.y, 0.5) << what;
    EXPECT_NEAR(a.size.width, b.size.width, 0.5) << what;
    EXPECT_NEAR(a.size.height, b.size.height, 0.5) << what;
}

}  // namespace

TEST_F(StoryArtLayout, TheChineseTitleReplacesTheTitleAtItsOwnSize) {
    RefPtr<Node> ui = load("ygt_csb/kaichang.csb");
    ASSERT_TRUE(ui);
    auto* title = dynamic_cast<Sprite*>(layoutChild(ui.get(), "title"));
    ASSERT_TRUE(title) << "the title is a sprite";
    // The layout's sprite is measured against the file that takes its place, so redrawing either
    // one at another size fails here.
    expectSameSize(title->getContentSize(), pictureSize("neigou/zb_5.png"), "title and Chinese title");
    EXPECT_TRUE(layoutChild(ui.get(), "start"));
    expectLaidOver(layoutChild(ui.get(), "nv", "shen"), layoutChild(ui.get(), "nv", "yanpi"), "owner's eyelids");
}

TEST_F(StoryArtLayout, TheStoryOwnerCarriesHerStartButtonAndHerEyelids) {
    RefPtr<Node> ui = load("ygt_csb/juqing.csb");
    ASSERT_TRUE(ui);
    EXPECT_TRUE(layoutChild(ui.get(), "nv", "kaishi")) << "the start button walks in with her";
    expectLaidOver(layoutChild(ui.get(), "nv", "shen"), layoutChild(ui.get(), "nv", "yanpi"), "owner's eyelids");
    expectTextFirst(layoutChild(ui.get(), "duihua"), "duihua");
}

TEST_F(StoryArtLayout, TheHallsBubblesHoldTheirTextAndTheThoughtIconsShareOneSize) {
    RefPtr<Node> ui = load("ygt_csb/dianmian.csb");
    ASSERT_TRUE(ui);
    expectLaidOver(layoutChild(ui.get(), "nv", "shen"), layoutChild(ui.get(), "nv", "yanpi"), "owner's eyelids");
    expectTextFirst(layoutChild(ui.get(), "duihua_guke"), "duihua_guke");
    expectTextFirst(layoutChild(ui.get(), "duihua_dianzhang"), "duihua_dianzhang");
    Node* cloud = layoutChild(ui.get(), "duihua_guanka");
    auto* icon = dynamic_cast<Sprite*>(layoutChild(cloud, "icon"));
    ASSERT_TRUE(icon) << "the thought cloud's icon is a sprite";
    // Only the middle of the icon has to lie in the cloud's box; its corners may stick out.
    EXPECT_TRUE(cloud->getWorldBoundingBox().containsPoint(icon->getWorldBoundingBox().center()));
    // The cycle swaps the icon's picture: a different size would make it jump.
    for (int kind = 1; kind <= 5; ++kind) {
        std::string picture = "ygt_dianmian/sy/ygt_xfa" + std::to_string(kind) + ".png";
        expectSameSize(icon->getContentSize(), pictureSize(picture), picture);
    }
}

TEST_F(StoryArtLayout, EveryCustomerStandsAtTheCounterUnderTheBubbles) {
    RefPtr<Node> hall = load("ygt_csb/dianmian.csb");
    ASSERT_TRUE(hall);
    // The hall joins the running scene and each customer joins the hall, so the world boxes below
    // share one set of coordinates.
    scene()->addChild(hall.get());
    Node* counter = layoutChild(hall.get(), "guitai");
    ASSERT_TRUE(counter);
    for (int n = 1; n <= 5; ++n) {
        std::string file = "ygt_csb/dianmian_guke" + std::to_string(n) + ".csb";
        SCOPED_TRACE(file);
        RefPtr<Node> guke = load(file);
        ASSERT_TRUE(guke);
        guke->setPosition(320, 70);  // where the hall and the delivery put her
        hall->addChild(guke.get());
        for (const char* bubble : {"duihua_guanka", "duihua_guke", "duihua_dianzhang"})
            EXPECT_GT(layoutChild(hall.get(), bubble)->getLocalZOrder(), guke->getLocalZOrder())
                << bubble << " is drawn over her";

        Node* ren = layoutChild(guke.get(), "ren");
        ASSERT_TRUE(ren);
        Rect body = ren->getWorldBoundingBox();
        // Her layout stands at y 70, so the figure's lower edge has to lie at that layout's
        // origin: 70.8 passes, 68.5 does not.
        EXPECT_NEAR(body.minY(), 70, 1) << "her feet are on the hall's floor line";
        // Only her middle is compared with the counter's left edge, so her side may reach past it.
        EXPECT_LT(body.midX(), counter->getWorldBoundingBox().minX())
            << "she stands in front of the counter, not behind it";
        expectLaidOver(ren, layoutChild(ren, "yanpi"), "customer's eyelids");
        // Empty hands and holding hands replace each other in place.
        expectLaidOver(layoutChild(ren, "buna"), layoutChild(ren, "na"), "buna and na");

        Node* gift = layoutChild(ren, "na", "liwu");
        ASSERT_TRUE(gift);
        EXPECT_LT(gift->getLocalZOrder(), 0) << "the gift is behind the hands holding it";
        // The wrapping is matched with the gift and not with the hands, so these layers must
        // change size together with liwu.
        for (const char* layer : {"huawen", "gaizi", "hudiejie"}) expectLaidOver(gift, layoutChild(gift, layer), layer);
        // She leaves before the next customer is put on the same spot, so the hall holds one at a
        // time.
        hall->removeChild(guke.get());
    }
}

TEST_F(StoryArtLayout, BothAcceptButtonsShareOneSizeAndTheButtonsDoNotOverlap) {
    RefPtr<Node> ui = load("ygt_csb/queding.csb");
    ASSERT_TRUE(ui);
    auto* accept = dynamic_cast<Sprite*>(layoutChild(ui.get(), "queding"));
    Node* again = layoutChild(ui.get(), "chongwan");
    ASSERT_TRUE(accept && again);
    expectSameSize(accept->getContentSize(), pictureSize("ygt_1/ok/ok.png"), "layout's and other languages' accept");
    // Whole boxes are compared, so transparent margins of the two pictures may not overlap either.
    EXPECT_FALSE(accept->getWorldBoundingBox().intersectsRect(again->getWorldBoundingBox()));
}

// The screenshot card opens 2 s after the frame: from then on the frame keeps to the edges.
TEST_F(StoryArtLayout, TheCameraFrameLeavesTheMiddleFreeForTheSnapshot) {
    RefPtr<Node> frame = load("ygt_csb/paizhao.csb");
    ASSERT_TRUE(frame);
    scene()->addChild(frame.get());
    RefPtr<Action> timeline = SceneReader::loadTimeline("ygt_csb/paizhao.csb", true);
    ASSERT_TRUE(timeline);
    frame->runAction(timeline.get());
    // Centred in the 1024 by 680 scene: 212 + 600 / 2 = 512 and 140 + 400 / 2 = 340. That leaves
    // strips of 212 at the sides and 140 above and below for the frame.
    const Rect middle(212, 140, 600, 400);
    frames(60);
    // Looked at 60 frames in, after 1 s. Without this a frame that loaded empty, or whose parts
    // never came near the middle, would pass the later check unnoticed.
    bool coveredBefore = false;
    for (const auto& child : frame->getChildren())
        if (child->isVisible() && child->getDisplayedOpacity() > 0 &&
            child->getWorldBoundingBox().intersectsRect(middle))
            coveredBefore = true;
    EXPECT_TRUE(coveredBefore) << "the camera frames the piece before the snapshot";
    // 60 + 90 = 150 frames, half a second past the moment the card opens.
    frames(90);  // 2.5 s
    for (const auto& child : frame->getChildren()) {
        // Parts that are hidden or fully faded out may stay in the middle. Only direct children
        // are tested, so a picture nested deeper counts through its parent's box alone.
        if (!child->isVisible() || child->getDisplayedOpacity() == 0) continue;
        EXPECT_FALSE(child->getWorldBoundingBox().intersectsRect(middle)) << child->getName() << " covers the snapshot";
    }
}
