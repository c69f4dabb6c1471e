/*
 * Checks the helpers that turn an app record into a slot: shortening its name, labelling the node,
 * adding the icon and finding the app again from the node's name. The name a player reads may be
 * cut and cleaned, but the node keeps the whole one, since findApp matches on it. The slots here
 * are bare nodes of 150 x 120 with one label child called "name", so no panel layout is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "promotion/PromotedSlot.h"
#include "support/EngineFixture.h"

namespace {

using PromotedSlotTest = EngineTest;

TEST(PromotedSlotName, ShortensLongNamesByTheirDashes) {
    struct Case {
        std::string name;
        size_t shown;
    };
    // Forty bytes without a dash are cut to 36, the same length with two dashes gives 35, and
    // exactly 36 bytes stay whole. The accented name is also 40 bytes (35 + 2 + 3), and its cut
    // moves back to 35 so that no character is split.
    const std::string forty(40, 'a');
    std::string twoDashes = forty;
    twoDashes[10] = '-';
    twoDashes[20] = '-';
    // "é" is two bytes; a cut at 36 would fall inside the one at bytes 35..36.
    std::string accented = std::string(35, 'a') + "\xC3\xA9" + "bbb";
    const Case cases[] = {
        {forty, 36}, {twoDashes, 35}, {std::string(36, 'a'), 36}, {"Gem Garden", 10}, {accented, 35},
    };
    for (const Case& c : cases) {
        std::string shown = promoted::shortName(c.name);
        EXPECT_EQ(shown.size(), c.shown) << c.name;
        // The result must be an unchanged beginning of the name, with nothing replaced or
        // appended.
        EXPECT_EQ(c.name.compare(0, shown.size(), shown), 0) << c.name;
    }
}

TEST_F(PromotedSlotTest, SpinnerTurnsOnceEveryEightSeconds) {
    eng::RefPtr<eng::Sprite> spinner = promoted::makeSpinner();
    scene()->addChild(spinner.get());
    EXPECT_EQ(spinner->getName(), "app_loading");
    frames(120);  // 2 s
    // One turn in 8 s is 45 degrees a second, hence 90 after 2 s.
    EXPECT_NEAR(spinner->getRotation(), 90.0f, 1.0f);
    frames(360);  // 8 s in all: round once and on
    EXPECT_NEAR(std::fmod(spinner->getRotation(), 360.0f), 0.0f, 1.0f);
    // An action still running after the full turn shows that the spin repeats instead of ending
    // there.
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 1u);
}

// Names come from the server: a name of kilobytes stays within its slot, and
// one that would turn the text around shows as it reads.
TEST_F(PromotedSlotTest, NamesAreCutToTheSlotAndLoseTheirDirectionControls) {
    const std::string kEllipsis = "\u2026";
    // Direction controls vanish without leaving a gap, whereas a newline or tab becomes a space.
    // The two kinds of overlong name differ in where a line can break: the run of w has no spaces,
    // the repeated word has one every four bytes.
    const struct {
        std::string name;
        std::string shown;  // empty: cut with an ellipsis
        bool wraps;         // the label has a text area (the panels' slots) or not
    } cases[] = {
        {"Gem Garden", "Gem Garden", true},
        {"Gem Garden", "Gem Garden", false},
        {"\u202Eneddag meG\u202C", "neddag meG", true},  // a right-to-left override
        {"Gem\u2066 \u200FGarden\u2069\u061C", "Gem Garden", true},
        {"Gem\nGarden\t!", "Gem Garden !", true},
        {std::string(10000, 'w'), "", true},
        {std::string(10000, 'w'), "", false},
        {[] {
             std::string words;
             for (int i = 0; i < 2000; ++i) words += "gem ";
             return words;
         }(),
         "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 40));
        eng::RefPtr<eng::Node> slot = eng::Node::create();
        slot->setContentSize(eng::Size(150, 120));
        // Without a text area the label sets no width of its own, so the limit of 150 has to come
        // from the slot's content size.
        auto label = eng::Label::create("", 20, c.wraps ? eng::Size(150, 0) : eng::Size());
        slot->addChild(label.get(), 0, "name");
        scene()->addChild(slot.get());
        APP_TYPE app;
        app.app_name = c.name;
        promoted::labelSlot(slot.get(), app);
        EXPECT_EQ(slot->getName(), c.name) << "taps still find the app by its whole name";
        if (!c.shown.empty()) {
            EXPECT_EQ(label->getString(), c.shown);
            continue;
        }
        std::string shown = label->getString();
        // Stops the test before the subtraction below could wrap around on a string shorter than
        // the ellipsis.
        ASSERT_GE(shown.size(), kEllipsis.size());
        EXPECT_EQ(shown.substr(shown.size() - kEllipsis.size()), kEllipsis);
        EXPECT_LE(label->getLineCount(), 2);
        EXPECT_LE(label->getRenderedSize().width, 150);
        // Sizes are in bytes and the ellipsis takes three, so at least six bytes of the name must
        // survive.
        EXPECT_GT(shown.size(), 8u) << "as much as fits";
    }
}

TEST_F(PromotedSlotTest, FilledSlotShowsTheAppAndItsIconAtItsSize) {
    eng::RefPtr<eng::Node> slot = eng::Node::create();
    slot->setContentSize(eng::Size(150, 120));
    // Starts grey so that the check for white proves the colour was reset while the slot was
    // filled.
    slot->setColor(eng::Color3B(90, 90, 90));
    slot->addChild(eng::Label::create("app", 20).get(), 0, "name");
    scene()->addChild(slot.get());

    APP_TYPE app;
    app.app_name = "Pearl Puzzle";
    promoted::labelSlot(slot.get(), app);
    // A 50 x 40 picture in a 150 x 120 slot gives 150 / 50 = 3 and 120 / 40 = 3 for the scales,
    // and the slot's middle is (75, 60).
    eng::RefPtr<eng::Texture> picture = eng::Texture::createFromImage(eng::Image(50, 40));
    eng::Sprite* icon = promoted::addIconSprite(slot.get(), *picture);

    EXPECT_EQ(slot->getName(), "Pearl Puzzle");
    EXPECT_EQ(slot->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(static_cast<eng::Label*>(slot->getChildByName("name"))->getString(), "Pearl Puzzle");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getLocalZOrder(), -1);
    EXPECT_EQ(icon->getPosition(), eng::Vec2(75, 60));
    EXPECT_FLOAT_EQ(icon->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(icon->getScaleY(), 3.0f);
    EXPECT_EQ(icon->getTexture(), picture.get()) << "the app's own picture, not a copy";

    std::vector<APP_TYPE> apps{app};
    // findApp returns a pointer into the vector it was given, so the result lasts only as long as
    // that vector is left alone. A name that no app has gives null.
    EXPECT_EQ(promoted::findApp(apps, slot->getName()), &apps[0]);
    EXPECT_EQ(promoted::findApp(apps, "gengduo_1"), nullptr);
}

}  // namespace
