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
        EXPECT_EQ(c.name.compare(0, shown.size(), shown), 0) << c.name;
    }
}

TEST_F(PromotedSlotTest, SpinnerTurnsOnceEveryEightSeconds) {
    eng::RefPtr<eng::Sprite> spinner = promoted::makeSpinner();
    scene()->addChild(spinner.get());
    EXPECT_EQ(spinner->getName(), "app_loading");
    frames(120);  // 2 s
    EXPECT_NEAR(spinner->getRotation(), 90.0f, 1.0f);
    frames(360);  // 8 s in all: round once and on
    EXPECT_NEAR(std::fmod(spinner->getRotation(), 360.0f), 0.0f, 1.0f);
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 1u);
}

TEST_F(PromotedSlotTest, FilledSlotShowsTheAppAndItsIconAtItsSize) {
    eng::RefPtr<eng::Node> slot = eng::Node::create();
    slot->setContentSize(eng::Size(150, 120));
    slot->setColor(eng::Color3B(90, 90, 90));
    slot->addChild(eng::Label::create("app", 20).get(), 0, "name");
    scene()->addChild(slot.get());

    APP_TYPE app;
    app.app_name = "Pearl Puzzle";
    promoted::labelSlot(slot.get(), app);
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
    EXPECT_EQ(promoted::findApp(apps, slot->getName()), &apps[0]);
    EXPECT_EQ(promoted::findApp(apps, "gengduo_1"), nullptr);
}

}  // namespace
