/*
 * Plays the packaging scene on test time: a box rides in from the left, stops under three
 * machines, waits at each for a tap on an option, gets the chosen parts and rides out on the
 * right. The tests enter the scene, bring it to a step by waiting or with packUntil and packWith,
 * then tap and compare step numbers, positions, sounds and the choices kept in data(). A saved
 * piece and its setGuanKa value have to be in place before enter(). The DaBaoSaveFace tests read
 * pixels of the captured screen to see where that piece lands in the box.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/ButtonLayer.h"
#include "engine/render/Image.h"
#include "kit/HeadManager.h"
#include "state/SoundManager.h"
#include "story/PackagingFixture.h"
#include "story/StepEndView.h"
#include "workshops/PieceSnapshot.h"

using namespace eng;

class DaBaoTest : public PackagingTest {
protected:
    Node* he() { return find("he"); }
    // The belt has no flag to ask, so its looping sound stands for it: the belt counts as running
    // while that loop is in the sound manager's list.
    bool beltRunning() const {
        for (const auto& loop : SoundManager::getInstance()->getLoopEffects())
            if (loop.name == "ygt_dabao/chuansong.mp3") return true;
        return false;
    }
    // The world point the tapping hand was put at.
    Vec2 guideHand() {
        // Without a hand the answer is (-1, -1), a point that the guide test then finds on none of
        // the options.
        Node* hand = EffectLayer::getInstance()->getChildByName("click_head");
        return hand ? hand->getPosition() : Vec2(-1, -1);
    }
    // Finds the smoke by its particle file among the direct children of the effect layer; null
    // when none is there.
    ParticleSystem* smoke() const {
        for (const auto& child : EffectLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<ParticleSystem*>(child.get()); p && p->getPlistFile() == "ygt_dabao/yanwu.plist")
                return p;
        return nullptr;
    }
    bool hasStepEnd() const {
        for (const auto& child : view()->getChildren())
            if (dynamic_cast<StepEndView*>(child.get())) return true;
        return false;
    }
};

TEST_F(DaBaoTest, TheBoxStopsUnderEachMachineAndEachPressAddsItsPart) {
    // Next is switched on beforehand, so finding it hidden after enter() proves that the scene hid
    // it.
    ButtonLayer::getInstance()->setNextVisible(true);
    enter(SCENE_DABAO);
    ASSERT_TRUE(packaging());
    EXPECT_EQ(packaging()->getStep(), 0);
    EXPECT_FALSE(ButtonLayer::getInstance()->isNextVisible());
    EXPECT_EQ(he()->getPositionX(), -500);
    for (const char* part : {"he/yingzi", "he/hezi", "he/huawen", "he/gaizi", "he/hudiejie"})
        EXPECT_FALSE(find(part)->isVisible()) << part;

    // At 1.5 seconds the box is still on its way in, so the first wait of a whole kRideSeconds
    // below surely ends after its arrival.
    waitUntilSinceEnter(1.5);
    EXPECT_EQ(packaging()->getStep(), DABAO_BOX_IN);
    EXPECT_TRUE(beltRunning());

    struct Stop {
        const char* machine;
        float x;
        int tag;
        std::vector<const char*> added;
    };
    // clang-format off
    const Stop stops[] = {
        {"jiqi1", 300, 2, {"he/yingzi", "he/hezi", "he/gaizi"}},
        {"jiqi2", 625, 1, {"he/huawen"}},
        {"jiqi3", 940, 2, {"he/hudiejie"}},
    };
    // clang-format on
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.machine);
        // Each pass starts with the box riding: from the left edge for the first machine, from the
        // machine before for the others.
        wait(DaBaoView::kRideSeconds);
        // Steps go in threes: wait for a tap, press, ride on. The waiting steps leave 2 when
        // divided by 3, and the last pick + 2 is DABAO_BOX_OUT.
        int pick = packaging()->getStep();
        EXPECT_EQ(pick % 3, 2) << "waits for a tap";
        EXPECT_EQ(he()->getPosition(), Vec2(stop.x, 0));
        EXPECT_EQ(find("lvdai")->getPosition(), Vec2(stop.x, 0)) << "the belt rides with the box";
        EXPECT_FALSE(beltRunning());
        // The box must wait as long as the player does; three seconds without a tap may not start
        // the press.
        wait(3);
        EXPECT_EQ(packaging()->getStep(), pick) << "no tap, no press";

        Node* machine = find(stop.machine);
        tapNode(option(stop.machine, stop.tag));
        EXPECT_EQ(packaging()->getStep(), pick + 1);
        EXPECT_FALSE(EffectLayer::getInstance()->getChildByName("click_head"));
        // The step changes within the tap itself, but the sound is looked for one frame later.
        frames(1);
        // Sounds add up over the run: waiting steps 2, 5 and 8 give 1, 2 and 3 presses.
        EXPECT_EQ(effectsPlayed("ygt_dabao/xiajiang.mp3"), pick / 3 + 1);
        // One second after the tap the machine is down and the parts are still hidden, after two
        // they show, and after five the machine is up again and the box is riding.
        wait(1);
        EXPECT_EQ(machine->getPosition(), Vec2(0, -80)) << "pressed down";
        // Expected to be 1 at all three machines, unlike the sound counts, which grow with each
        // press.
        EXPECT_EQ(particlesStarted("ygt_dabao/yanwu.plist"), 1) << "smoke where the pattern goes";
        EXPECT_EQ(smoke()->getScale(), 0.6f);
        // The pattern's position is relative to its parent, so the parent converts it to the world
        // point at which the smoke is compared. It moves along with the box from stop to stop.
        EXPECT_EQ(smoke()->getPosition(),
                  find("he/huawen")->getParent()->convertToWorldSpace(find("he/huawen")->getPosition()));
        for (const char* part : stop.added) EXPECT_FALSE(find(part)->isVisible()) << part;
        wait(1);
        for (const char* part : stop.added) EXPECT_TRUE(find(part)->isVisible()) << part;
        wait(3);
        EXPECT_EQ(machine->getPosition(), Vec2(0, 0));
        EXPECT_EQ(packaging()->getStep(), pick + 2) << "rides on";
    }
    EXPECT_EQ(effectsPlayed("ygt_dabao/shangsheng.mp3"), 3);
    EXPECT_EQ(effectsPlayed("ygt_dabao/yinshua.mp3"), 3);

    EXPECT_EQ(packaging()->getStep(), DABAO_BOX_OUT);
    EXPECT_FALSE(ButtonLayer::getInstance()->isNextVisible());
    wait(DaBaoView::kRideSeconds);
    EXPECT_EQ(packaging()->getStep(), DABAO_DONE);
    EXPECT_EQ(he()->getPositionX(), 1524);
    EXPECT_FALSE(he()->isVisible());
    EXPECT_TRUE(ButtonLayer::getInstance()->isNextVisible());
    EXPECT_TRUE(hasStepEnd());
    // The tags tapped above, 2, 1 and 2, come back as the stored choices.
    EXPECT_EQ(data()->getHeZi_He(), 2);
    EXPECT_EQ(data()->getHeZi_HuaWen(), 1);
    EXPECT_EQ(data()->getHeZi_HuDieJie(), 2);
    EXPECT_EQ(unclaimed_, 0);
}

TEST_F(DaBaoTest, TheGuideIsRandomButTheTappedTagIsStored) {
    std::set<int> guided;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // A fixed seed before enter() makes the random guide repeatable, and twelve seeds give it
        // room to vary.
        std::srand(seed);
        enter(SCENE_DABAO);
        ASSERT_TRUE(packUntil(DABAO_PICK_BOX));
        int guidedTag = 0;
        for (int tag = 1; tag <= 3; ++tag)
            if (option("jiqi1", tag)->getWorldBoundingBox().containsPoint(guideHand())) guidedTag = tag;
        ASSERT_NE(guidedTag, 0) << "the hand is on an option";
        guided.insert(guidedTag);
        // Picks an option other than the guided one: 1 gives 2, 2 gives 3 and 3 gives 1. Storing
        // the guide's tag instead of the tapped one would therefore fail for each seed.
        int tapped = guidedTag % 3 + 1;
        tapNode(option("jiqi1", tapped));
        EXPECT_EQ(data()->getHeZi_He(), tapped) << "not the guided " << guidedTag;
    }
    EXPECT_GE(guided.size(), 2u) << "the guide does not always show the same option";
}

TEST_F(DaBaoTest, AFingertipBesideASmallOptionStillChoosesIt) {
    enter(SCENE_DABAO);
    ASSERT_TRUE(packUntil(DABAO_PICK_BOX));
    Rect box = option("jiqi1", 2)->getWorldBoundingBox();
    ASSERT_LT(box.size.height, BaseView::kFingerSide) << "the fixture's options are smaller than a fingertip";
    // The touch area reaches half of kFingerSide below the option's middle. This tap is 20 units
    // beyond that edge, the next one 5 units within it. The miss has to come first, because a hit
    // leaves the picking step.
    tap(Vec2(box.midX(), box.midY() - BaseView::kFingerSide / 2 - 20));
    EXPECT_EQ(packaging()->getStep(), DABAO_PICK_BOX) << "beyond a fingertip nothing is chosen";
    tap(Vec2(box.midX(), box.midY() - BaseView::kFingerSide / 2 + 5));
    EXPECT_EQ(data()->getHeZi_He(), 2);
    EXPECT_EQ(packaging()->getStep(), DABAO_PICK_BOX + 1);
}

TEST_F(DaBaoTest, ThePatternPictureDependsOnBoxAndPattern) {
    // The pairs 1, 2 and 2, 1 are both here so that box and pattern swapped in the file name would
    // show up.
    const struct {
        int box, pattern;
        const char* picture;
    } cases[] = {
        {1, 2, "ygt_dabao/ygt_hezihw1_2.png"},
        {2, 1, "ygt_dabao/ygt_hezihw2_1.png"},
        {2, 2, "ygt_dabao/ygt_hezihw2_2.png"},
    };
    for (const auto& c : cases) {
        enter(SCENE_DABAO);
        packWith(c.box, c.pattern, 1);
        EXPECT_EQ(picture("he/huawen"), c.picture);
        // One box number picks three pictures: the bare name for hezi, _1 for gaizi and _2 for
        // yingzi. Box 2 gives ygt_hezi2.png, ygt_hezi2_1.png and ygt_hezi2_2.png.
        EXPECT_EQ(picture("he/hezi"), "ygt_dabao/ygt_hezi" + std::to_string(c.box) + ".png");
        EXPECT_EQ(picture("he/gaizi"), "ygt_dabao/ygt_hezi" + std::to_string(c.box) + "_1.png");
        EXPECT_EQ(picture("he/yingzi"), "ygt_dabao/ygt_hezi" + std::to_string(c.box) + "_2.png");
        EXPECT_EQ(picture("he/hudiejie"), "ygt_dabao/ygt_duandaihua1.png");
    }
}

TEST_F(DaBaoTest, OptionsAnswerOnlyInTheirMachinesStep) {
    enter(SCENE_DABAO);
    // Tapped while the box has not arrived yet; this is the first of the three unclaimed taps
    // counted below.
    tapNode(option("jiqi1", 1));
    ASSERT_TRUE(packUntil(DABAO_PICK_BOX));
    tapNode(option("jiqi2", 2));
    tapNode(option("jiqi3", 2));
    EXPECT_EQ(packaging()->getStep(), DABAO_PICK_BOX);
    EXPECT_EQ(unclaimed_, 3) << "nobody took those taps";

    tapNode(option("jiqi1", 3));
    ASSERT_EQ(packaging()->getStep(), DABAO_PRINT_BOX);
    // Once a choice is made, neither another option of the same machine nor one of the next
    // machine may change it or store anything.
    tapNode(option("jiqi1", 1));
    tapNode(option("jiqi2", 1));
    EXPECT_EQ(packaging()->getStep(), DABAO_PRINT_BOX);
    EXPECT_EQ(data()->getHeZi_He(), 3);
    EXPECT_EQ(data()->getHeZi_HuaWen(), 0);
    // One accepted tap, one sound: the refused taps stay silent.
    EXPECT_EQ(effectsPlayed("doudou.mp3"), 1);
}

TEST_F(DaBaoTest, ATapCountsOnReleaseWhereverTheFingerIs) {
    enter(SCENE_DABAO);
    ASSERT_TRUE(packUntil(DABAO_PICK_BOX));
    // Pressing alone must not move the step. The option is settled by where the press began, so a
    // release far away at (10, 10) still chooses it.
    press(option("jiqi1", 2)->getWorldBoundingBox().center());
    EXPECT_EQ(packaging()->getStep(), DABAO_PICK_BOX);
    release({10, 10});
    EXPECT_EQ(packaging()->getStep(), DABAO_PRINT_BOX);
    EXPECT_EQ(data()->getHeZi_He(), 2);
}

class DaBaoSaveFace : public DaBaoTest {
protected:
    // Leaves some room around pure red, so slight blending or filtering in the drawn picture does
    // not fail the test.
    static bool red(Color4B c) { return c.r > 200 && c.g < 60 && c.b < 60 && c.a > 200; }
};

TEST_F(DaBaoSaveFace, ThePieceShowsAtThePlaceholdersPlaceAndSize) {
    // The placeholders of the fixture, with the box under machine 1: world rectangles.
    const struct {
        // Selects the placeholder that the piece replaces: 1 goes with xianglian, 4 with jiezhi.
        int guanKa;
        const char* name;
        Rect slot;
        // Says where the helper puts the size of the piece, on the sprite or on the picture; both
        // ways must give the same rectangle.
        bool sizeOnSprite;
    } cases[] = {
        {1, "xianglian", Rect(250, 260, 100, 80), true},
        {4, "jiezhi", Rect(250, 280, 80, 60), true},
        {1, "xianglian", Rect(250, 260, 100, 80), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.sizeOnSprite ? ", size on the sprite" : ", size on the picture"));
        data()->setGuanKa(c.guanKa);
        saveRedPiece({700, 420}, {200, 100}, c.sizeOnSprite);
        enter(SCENE_DABAO);
        EXPECT_FALSE(exists("he/wupin/" + std::string(c.name))) << "the placeholder gives way";
        // The rectangles hold only while the box stands under machine 1, so the ride has to be
        // over before the screen is captured.
        ASSERT_TRUE(packUntil(DABAO_PICK_BOX));
        Image screen = Director::getInstance()->captureScreen();
        // Margins in pixels around the slot's edge. For the slot from (250, 260) to (350, 340),
        // (253, 263) and (347, 337) must be red, while x = 246 or 354 and y = 256 or 344 must not.
        const float in = 3, out = 4;
        Rect r = c.slot;
        for (Vec2 p : {Vec2(r.minX() + in, r.minY() + in), Vec2(r.maxX() - in, r.maxY() - in), r.center()})
            EXPECT_TRUE(red(screen.pixelAt(int(p.x), int(p.y)))) << "inside at " << p.x << "," << p.y;
        for (Vec2 p : {Vec2(r.minX() - out, r.midY()), Vec2(r.maxX() + out, r.midY()), Vec2(r.midX(), r.minY() - out),
                       Vec2(r.midX(), r.maxY() + out)})
            EXPECT_FALSE(red(screen.pixelAt(int(p.x), int(p.y)))) << "outside at " << p.x << "," << p.y;
        EXPECT_FALSE(red(screen.pixelAt(700, 420))) << "not where the workshop showed it";
    }
}

TEST_F(DaBaoSaveFace, TheWorkshopsSavedPieceLandsInTheBox) {
    // A red piece as a workshop shows it: 160 x 120 at (600, 400), inside a scaled stage.
    RefPtr<Node> stage = Node::create();
    // The stage doubles everything: position (300, 200) becomes (600, 400) and scale 10 x 7.5
    // becomes 20 x 15. Saving the piece with its local values alone would give half the size.
    stage->setScale(2);
    RefPtr<Sprite> piece = Sprite::create("pictures/white.png");
    piece->setColor(Color3B(255, 0, 0));
    piece->setScale(10, 7.5f);
    piece->setPosition(300, 200);
    stage->addChild(piece.get());
    // The stage joins the running scene first, so the piece is saved as part of a live scene.
    Director::getInstance()->getRunningScene()->addChild(stage.get());
    workshop::savePieceForPackaging(stage.get(), piece.get());
    // Taken away after saving, so red found later can come only from the saved picture.
    stage->removeFromParent();

    data()->setGuanKa(1);
    enter(SCENE_DABAO);
    ASSERT_TRUE(packUntil(DABAO_PICK_BOX));
    Image screen = Director::getInstance()->captureScreen();
    // The necklace's slot again, 250 to 350 across and 260 to 340 up: two points 3 pixels inside
    // its corners, then three points 5 pixels outside its edges.
    EXPECT_TRUE(red(screen.pixelAt(253, 263)));
    EXPECT_TRUE(red(screen.pixelAt(347, 337)));
    EXPECT_FALSE(red(screen.pixelAt(245, 300)));
    EXPECT_FALSE(red(screen.pixelAt(355, 300)));
    EXPECT_FALSE(red(screen.pixelAt(300, 345)));
}

TEST_F(DaBaoSaveFace, WithoutAPictureOrAKnownKindTheBoxRidesEmpty) {
    enter(SCENE_DABAO);
    for (const auto& item : find("he/wupin")->getChildren()) EXPECT_FALSE(item->isVisible()) << item->getName();
    EXPECT_FALSE(exists("he/wupin/saveface"));

    // Now there is a picture, but 0 matches no kind of piece. The five children of wupin must stay
    // as they were, with none removed and none added.
    data()->setGuanKa(0);
    saveRedPiece({700, 420}, {200, 100});
    enter(SCENE_DABAO);
    EXPECT_FALSE(exists("he/wupin/saveface"));
    EXPECT_EQ(find("he/wupin")->getChildrenCount(), 5u);
}

TEST_F(DaBaoSaveFace, APictureWithoutASizeIsLoggedAndLeftOut) {
    data()->setGuanKa(1);
    // A piece of size 0 x 0 offers nothing to scale to the slot, so it has to be skipped with a
    // log line and the scene still opens.
    saveRedPiece({700, 420}, {0, 0});
    enter(SCENE_DABAO);
    EXPECT_FALSE(exists("he/wupin/saveface"));
    EXPECT_TRUE(logged("saved piece"));
}

TEST_F(DaBaoTest, NextLeadsToDelivery) {
    enter(SCENE_DABAO);
    packWith(1, 1, 1);
    // The scene number changes at once, but the delivery view is looked for only after 1.3
    // seconds.
    ButtonLayer::getInstance()->onNext(nullptr);
    EXPECT_EQ(scene(), SCENE_JIAOHUO);
    wait(1.3);
    EXPECT_TRUE(delivery());
}
