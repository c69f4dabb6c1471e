/*
 * Plays the earrings workshop step by step and checks the step, opacities, pictures and looping
 * sounds after each action. Most tests let playTo() bring the workshop to the step in question and
 * then drag, tap and wait by hand, so that they can look at moments playTo() passes over. The
 * waits are part of the checks, since several steps end by themselves after a time. Two tests
 * reach further: one changes scenes to see when the finished pair is saved, the other measures the
 * room picture against a button of the button layer.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/ButtonLayer.h"
#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/SceneTable.h"
#include "kit/lists/Lists.h"
#include "kit/pickers/Pickers.h"
#include "promotion/MoreGamesView.h"
#include "state/DataManager.h"
#include "state/SoundManager.h"
#include "workshops/ErHuanStage.h"
#include "workshops/LayoutLookup.h"

using namespace eng;

namespace {

class ErHuan : public ErHuanStage {
protected:
    int opacity(const std::string& path) const { return at(path)->getOpacity(); }
    // Compares whole file names with the loops the sound manager lists at this moment, so a loop
    // that has been stopped no longer counts.
    bool looping(const std::string& file) const {
        for (const LOOPEFFECT& loop : SoundManager::getInstance()->getLoopEffects())
            if (loop.name == file) return true;
        return false;
    }
    // Moves with the dryer held, each over the liquid at `path`.
    void dryMoves(const std::string& path, int n) {
        // The dryer must already be in hand, and it stays in hand afterwards, so a test can look
        // at the mould in the middle of a drag. The aim swings 10 to either side of the middle, so
        // that no two aims in a row go to the same point.
        Vec2 middle = centre(at(path));
        for (int i = 0; i < n; ++i) aim(middle + Vec2(i % 2 ? 10.0f : -10.0f, 0), kDryer);
    }
};

TEST_F(ErHuan, OpensWithEverythingWaiting) {
    open();
    for (const auto& tool : at("tool")->getChildren()) EXPECT_FALSE(tool->isVisible()) << tool->getName();
    // Opacity 1 marks a place that is still empty, while 255 marks a filled one. The checks ask
    // for exactly 1, not 0, and playTo() relies on the same difference when it picks the mould to
    // pour into.
    EXPECT_EQ(opacity("shao/he/hupo"), 1);
    EXPECT_EQ(opacity("shao/he/hupo_ye"), 1);
    EXPECT_FALSE(at("shao/jiujing/huo")->isVisible());
    for (const char* mould : {"moju1", "moju2"}) {
        std::string m = mould;
        EXPECT_FALSE(at(m)->isVisible());
        EXPECT_EQ(opacity(m + "/hupo_ye"), 1);
        EXPECT_EQ(opacity(m + "/hupo_gan"), 1);
        EXPECT_FALSE(at(m + "/hua")->isVisible());
    }
    EXPECT_FALSE(at("erhuan")->isVisible());
    wait(ErHuanView::kFirstStepDelay + 0.05);
    EXPECT_EQ(view->getStep(), ERHUAN_ADD_AMBER);
    EXPECT_TRUE(at("tool/hupo")->isVisible());
}

TEST_F(ErHuan, TheMatchLightsTheLampAndTheAmberMelts) {
    // playTo() uses fatal assertions, which leave only playTo() itself. The wrapper ends the test
    // as well, so that nothing below runs at a wrong step.
    ASSERT_NO_FATAL_FAILURE(playTo(ERHUAN_LIGHT_LAMP));
    EXPECT_EQ(opacity("shao/he/hupo"), 255) << "the amber lies in the pot";
    EXPECT_EQ(opacity("tool/hupo"), 0);
    wait(0.6);
    ASSERT_TRUE(pick("tool/huochai"));
    EXPECT_TRUE(played("ygt_2/huochai.mp3"));
    bool glowing = false;
    for (const auto& child : carried()->getChildren()) glowing = glowing || child->getName().empty();
    Vec2 from = centre(at("tool/huochai")), to = centre(at("shao/jiujingxin"));
    // The match travels to the wick in up to ten equal parts, the fifth being halfway, and stops
    // at the first one that lights the lamp. The step is read while the match is still held, which
    // shows that lighting does not wait for the release.
    for (int i = 1; i <= 10 && view->getStep() == ERHUAN_LIGHT_LAMP; ++i) aim(from + (to - from) * (i / 10.0f), kMatch);
    EXPECT_EQ(view->getStep(), ERHUAN_MELT) << "lit before the finger is lifted";
    letGo();
    EXPECT_TRUE(at("shao/jiujing/huo")->isVisible());
    EXPECT_TRUE(looping("ygt_2/ranshao.mp3"));
    // Melting ends by itself within this wait; the burning sound and the flame must end with it,
    // and the mould picker must be there.
    wait(3.1);
    EXPECT_EQ(view->getStep(), ERHUAN_PICK_MOULD);
    EXPECT_FALSE(looping("ygt_2/ranshao.mp3"));
    EXPECT_FALSE(at("shao/jiujing/huo")->isVisible());
    EXPECT_FLOAT_EQ(at("shao/he/hupo_ye")->getScaleX(), 1);
    EXPECT_TRUE(panel<ErHuanMoJuView>());
}

TEST_F(ErHuan, AMouldIsPouredOnceAndTheSecondPourMovesOn) {
    ASSERT_NO_FATAL_FAILURE(playTo(ERHUAN_POUR));
    EXPECT_EQ(view->getChoice("mould"), mould);
    // The chosen number becomes part of the picture's name: choice 2 shows ygt_moju2.png.
    EXPECT_EQ(layout::pictureOf(at("moju1/moju")), "ygt_2/songxiang/ygt_moju2.png");
    carry("shao/he", at("moju1/moju"), work());
    EXPECT_EQ(view->getStep(), ERHUAN_POUR_MOULD1);
    EXPECT_TRUE(looping("daoyinliao.mp3"));
    // Long enough for the pour to end and the pot to return. The step goes back from
    // ERHUAN_POUR_MOULD1 to ERHUAN_POUR, because one mould is still empty.
    wait(1.6);
    EXPECT_EQ(view->getStep(), ERHUAN_POUR) << "the pot comes back for the other mould";
    EXPECT_EQ(opacity("moju1/hupo_ye"), 255);
    EXPECT_EQ(opacity("shao/he"), 255);
    EXPECT_FALSE(looping("daoyinliao.mp3"));

    carry("shao/he", at("moju1/moju"), work());
    // No wait comes before this check: a refused pour leaves the step as it was and the pot
    // visible straight away.
    EXPECT_EQ(view->getStep(), ERHUAN_POUR) << "a full mould takes no more";
    EXPECT_EQ(opacity("shao/he"), 255);

    carry("shao/he", at("moju2/moju"), work());
    EXPECT_EQ(view->getStep(), ERHUAN_POUR_MOULD2);
    // The second pour leads on to ERHUAN_MOULDS_CENTRE, not back to ERHUAN_POUR. The wait after it
    // lets both moulds reach their centre positions, where the first piece is picked.
    wait(1.2);
    EXPECT_EQ(view->getStep(), ERHUAN_MOULDS_CENTRE);
    wait(1.1);
    EXPECT_FLOAT_EQ(at("moju1")->getPositionX(), ErHuanView::kCentreX[0]);
    EXPECT_FLOAT_EQ(at("moju2")->getPositionX(), ErHuanView::kCentreX[1]);
    EXPECT_EQ(view->getStep(), ERHUAN_PICK_PIECE1);
}

TEST_F(ErHuan, ThePiecePickerFillsTheFirstPieceThenTheSecond) {
    ASSERT_NO_FATAL_FAILURE(playTo(ERHUAN_PICK_PIECE1));
    wait(0.6);
    choose(panel<ErHuanWuJianView>(), "erhuan_wujian", 3);
    wait(0.6);
    EXPECT_EQ(view->getStep(), ERHUAN_PICK_PIECE2);
    EXPECT_EQ(view->getChoice("piece1"), 3);
    // 0 stands for a choice not made yet, so the first pick must not fill both pieces.
    EXPECT_EQ(view->getChoice("piece2"), 0);
    wait(0.5);
    EXPECT_TRUE(at("moju1/hua")->isVisible());
    EXPECT_EQ(layout::pictureOf(at("moju1/hua")), "ygt_2/songxiang/ygt_hua3.png");
    // The panel is looked up afresh for the second pick, and 6 differs from the first choice, 3,
    // so a pick that overwrote piece1 would show in the checks below.
    choose(panel<ErHuanWuJianView>(), "erhuan_wujian", 6);
    wait(0.6);
    EXPECT_EQ(view->getStep(), ERHUAN_DRY);
    EXPECT_EQ(view->getChoice("piece1"), 3);
    EXPECT_EQ(view->getChoice("piece2"), 6);
    EXPECT_EQ(layout::pictureOf(at("moju2/hua")), "ygt_2/songxiang/ygt_hua6.png");
}

TEST_F(ErHuan, EachDryingMoveTakesFiveAndTheLastSnapsToNothing) {
    ASSERT_NO_FATAL_FAILURE(playTo(ERHUAN_DRY));
    wait(0.6);
    ASSERT_TRUE(pick("tool/chuifengji"));
    EXPECT_TRUE(looping("chuifengji.mp3"));
    dryMoves("moju1/hupo_ye", 50);
    // 50 moves take 250 from the wet layer's 255 and leave 5. The dry layer shows the rest, 255 -
    // 5 = 250; counting up from the 1 it opened with would give 251.
    EXPECT_EQ(opacity("moju1/hupo_ye"), 5);
    EXPECT_EQ(opacity("moju1/hupo_gan"), 250);
    EXPECT_TRUE(at("moju1/reqi")->isVisible());
    // The 51st move takes the last 5. The dry layer is then full, and reqi, which was visible
    // during the drying, is hidden.
    dryMoves("moju1/hupo_ye", 1);
    EXPECT_EQ(opacity("moju1/hupo_ye"), 0) << "the 51st move";
    EXPECT_EQ(opacity("moju1/hupo_gan"), 255);
    EXPECT_FALSE(at("moju1/reqi")->isVisible());
    EXPECT_EQ(opacity("moju2/hupo_ye"), 255) << "only the mould under the air dries";
    letGo();
    EXPECT_EQ(view->getStep(), ERHUAN_DRY) << "one mould dry is not enough";
    EXPECT_FALSE(looping("chuifengji.mp3"));

    // The second mould finishes in the middle of a drag; the release then moves on.
    ASSERT_TRUE(pick("tool/chuifengji"));
    dryMoves("moju2/hupo_ye", 51);
    EXPECT_EQ(opacity("moju2/hupo_gan"), 255);
    // Both moulds are dry by now, and these further moves with the dryer still in hand must not
    // change the step. Only letGo() does.
    dryMoves("moju1/hupo_ye", 3);
    EXPECT_EQ(view->getStep(), ERHUAN_DRY);
    letGo();
    EXPECT_EQ(view->getStep(), ERHUAN_UNMOULD);
    EXPECT_EQ(opacity("tool/chuifengji"), 0);
}

TEST_F(ErHuan, TheTwoStonesGoToTheTwoEarringsTheFirstWithTheFirstPiece) {
    ASSERT_NO_FATAL_FAILURE(playTo(ERHUAN_SET_STONE1));
    wait(0.6);
    // Both earrings carry the chosen chain 4 before any stone is set, and both stone places are
    // still empty.
    for (const char* earring : {"erhuan/zuo", "erhuan/you"}) {
        std::string e = earring;
        EXPECT_EQ(opacity(e + "/liantiao"), 255);
        EXPECT_EQ(layout::pictureOf(at(e + "/liantiao")), "ygt_2/zhuangshi/ygt_lian4.png");
        EXPECT_EQ(opacity(e + "/hupo"), 1);
    }
    // The stone in the tool place takes its shape from the mould choice, 2, and its flower from
    // piece1, 3. Once set, the earring shows the same numbers from the zhuangshi folder, so the
    // folder in the expected path matters as much as the number.
    EXPECT_EQ(layout::pictureOf(at("tool/baoshi/baoshi")), "ygt_2/da/ygt_shi2.png");
    EXPECT_EQ(layout::pictureOf(at("tool/baoshi/baoshi/hua")), "ygt_2/songxiang/ygt_hua3.png");

    // The right earring first: it takes the first piece.
    carry("tool/baoshi", at("erhuan/you/hupo"), kStone);
    EXPECT_EQ(view->getStep(), ERHUAN_SET_STONE2);
    EXPECT_EQ(opacity("erhuan/you/hupo"), 255);
    EXPECT_EQ(layout::pictureOf(at("erhuan/you/hupo")), "ygt_2/zhuangshi/ygt_shi2.png");
    EXPECT_EQ(layout::pictureOf(at("erhuan/you/hua")), "ygt_2/zhuangshi/ygt_hua3.png");
    EXPECT_EQ(opacity("erhuan/zuo/hupo"), 1);
    wait(0.6);
    EXPECT_EQ(opacity("tool/baoshi"), 255) << "the second stone comes";
    // The tool now carries piece2, which is 5, while the mould number stays the same for both
    // stones.
    EXPECT_EQ(layout::pictureOf(at("tool/baoshi/baoshi/hua")), "ygt_2/songxiang/ygt_hua5.png");

    // The second stone is offered to the filled earring first. The step must stay, and the flower
    // there must still be 3 and not become 5.
    carry("tool/baoshi", at("erhuan/you/hupo"), kStone);
    EXPECT_EQ(view->getStep(), ERHUAN_SET_STONE2) << "that earring has its stone";
    EXPECT_EQ(layout::pictureOf(at("erhuan/you/hua")), "ygt_2/zhuangshi/ygt_hua3.png");

    carry("tool/baoshi", at("erhuan/zuo/hupo"), kStone);
    EXPECT_EQ(view->getStep(), ERHUAN_DECORATE);
    EXPECT_EQ(layout::pictureOf(at("erhuan/zuo/hua")), "ygt_2/zhuangshi/ygt_hua5.png");
    EXPECT_TRUE(panel<ErHuanZhuangShiListView>());
}

TEST_F(ErHuan, AStoneLandsOnTheEarringItIsLetGoOverNotOnOneItCrossed) {
    ASSERT_NO_FATAL_FAILURE(playTo(ERHUAN_SET_STONE1));
    wait(0.6);
    // From the tool place on the right, the way to the left earring crosses the right one.
    ASSERT_TRUE(pick("tool/baoshi"));
    aim(centre(at("erhuan/you/hupo")), kStone);
    // A second aim, 5 further on, makes the stone move while it is over the right earring and does
    // not merely arrive there.
    aim(centre(at("erhuan/you/hupo")) + Vec2(5, 0), kStone);
    EXPECT_EQ(opacity("erhuan/you/hupo"), 1) << "crossing an earring sets nothing";
    aim(centre(at("erhuan/zuo/hupo")), kStone);
    // The release decides the place. Here the left earring takes the first stone, so the earrings
    // have no fixed order, and the right one must keep both of its places at 1.
    letGo();
    EXPECT_EQ(opacity("erhuan/zuo/hupo"), 255);
    EXPECT_EQ(opacity("erhuan/zuo/hua"), 255) << "its piece with it";
    EXPECT_EQ(opacity("erhuan/you/hupo"), 1);
    EXPECT_EQ(opacity("erhuan/you/hua"), 1);
    EXPECT_EQ(view->getStep(), ERHUAN_SET_STONE2);
}

TEST_F(ErHuan, DecorationTapsAlternateBetweenTheEarrings) {
    ASSERT_NO_FATAL_FAILURE(playTo(ERHUAN_DECORATE));
    auto* list = panel<ErHuanZhuangShiListView>();
    ASSERT_TRUE(list);
    wait(1.0);
    // Taps go left, right, left, so the third replaces what the first put on the left earring.
    // Icons count from 0 and pictures from 1: icon 4 gives ygt_zhuangshi5.png, and icon 2 then
    // turns the left one into ygt_zhuangshi3.png.
    const char* order[] = {"erhuan/zuo/zhuangshi", "erhuan/you/zhuangshi", "erhuan/zuo/zhuangshi"};
    int icons[] = {4, 0, 2};
    for (int i = 0; i < 3; ++i) {
        tapNode(list->iconAt(icons[i]));
        EXPECT_EQ(layout::pictureOf(at(order[i])),
                  "ygt_2/zhuangshi/ygt_zhuangshi" + std::to_string(icons[i] + 1) + ".png")
            << "tap " << i + 1;
    }
    // The third tap does not end the step; the sure button does.
    tapNode(list->getSure());
    frames(1);
    EXPECT_EQ(view->getStep(), ERHUAN_DONE);
}

TEST_F(ErHuan, OnlyTheWayToPackagingKeepsThePairAndItLandsInTheGiftBox) {
    registerSceneViews();
    DataManager::getInstance()->setGuanKa(2);
    // Going home, going to the hall and entering the same workshop again are all ways out that
    // must save nothing.
    for (CURRENTSCENE to : {SCENE_HOME, SCENE_DATING, SCENE_ERHUAN}) {
        // Cleared on each round, so that a picture kept from before cannot be taken for one saved
        // by this change of scene.
        DataManager::getInstance()->setSaveFace(nullptr);
        ScreenManager::getInstance()->changeScene(SCENE_ERHUAN, false);
        ASSERT_TRUE(dynamic_cast<ErHuanView*>(MainLayer::getInstance()->getUINode()));
        wait(0.2);
        ScreenManager::getInstance()->changeScene(to, false);
        EXPECT_FALSE(DataManager::getInstance()->getSaveFace()) << "to scene " << to;
    }
    ScreenManager::getInstance()->changeScene(SCENE_ERHUAN, false);
    // The scene manager made this view, not open(), so the fixture's pointers are set by hand.
    // With view still null, playTo() would open a second workshop and play that one.
    view = dynamic_cast<ErHuanView*>(MainLayer::getInstance()->getUINode());
    ASSERT_TRUE(view);
    shop = view;
    ASSERT_NO_FATAL_FAILURE(playTo(ERHUAN_DONE));
    ScreenManager::getInstance()->changeScene(SCENE_DABAO, false);
    RenderTexture* face = DataManager::getInstance()->getSaveFace();
    ASSERT_TRUE(face);
    auto* packaging = dynamic_cast<BaseView*>(MainLayer::getInstance()->getUINode());
    ASSERT_TRUE(packaging);
    // The saved pair must sit under he/wupin as saveface, and the placeholder named erhuan must be
    // gone from the same parent.
    Node* placed = layout::child(packaging->getUINode(), {"he", "wupin", "saveface"});
    ASSERT_TRUE(placed) << "the saved pair rides in the gift box";
    EXPECT_FALSE(layout::child(packaging->getUINode(), {"he", "wupin", "erhuan"})) << "in place of its placeholder";
}

}  // namespace

// The earrings card on the wall, found by its frame in the room picture: the
// left-hand columns with a long run of the frame's lilac are its sides.
// Picture pixels, y up.
static Rect cardInPicture(const Image& room) {
    auto lilac = [&](int x, int y) {
        Color4B p = room.pixelAt(x, y);
        // The three channel differences are added up, so a pixel off by 2, 5 and 0 has a distance
        // of 7 and counts as lilac, while one off by 5 in each has 15 and does not.
        return std::abs(p.r - 0x85) + std::abs(p.g - 0x65) + std::abs(p.b - 0xE6) <= 12;
    };
    // The bounds start inside out, so the first column accepted sets all four. A right still at -1
    // at the end means that no column was accepted.
    int left = room.width(), right = -1, bottom = room.height(), top = -1;
    // Only the left two fifths are searched: in a picture 1000 pixels wide, columns 0 to 399.
    for (int x = 0; x < room.width() * 2 / 5; ++x) {
        int lo = room.height(), hi = -1, count = 0;
        for (int y = 0; y < room.height(); ++y)
            if (lilac(x, y)) lo = std::min(lo, y), hi = std::max(hi, y), ++count;
        // Columns with fewer than 60 lilac pixels are passed over, so that scattered pixels of a
        // similar colour do not widen the card.
        if (count < 60) continue;
        left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, lo), top = std::max(top, hi);
    }
    // With nothing found the rectangle is empty, and the width check in the test below stops there
    // instead of comparing the button with nothing.
    return right < 0 ? Rect() : Rect(float(left), float(bottom), float(right - left), float(top - bottom));
}

TEST_F(ErHuan, TheMoreGamesButtonKeepsOffTheEarringsCardOnEveryScreenShape) {
    Image room = Image::loadFile(std::string(TRINKETTA_RESOURCES) + "/ygt_2/bj/ygt_bj.png");
    Rect card = cardInPicture(room);
    ASSERT_GT(card.size.width, 100) << "no card found in the room picture";
    // The factory must be in place before reset() below, after which the button is looked up in
    // the button layer.
    setMoreGamesButtonFactory(MoreGamesBtnView::create);
    // The bar built before the built resources were named found no pictures, and the cache remembers that.
    Director::getInstance()->getTextureCache()->removeAllTextures();
    struct Shape {
        Size win;
        float cutOut;
    };
    for (Shape shape : {Shape{{2048, 1536}, 0}, Shape{{1024, 768}, 0}, Shape{{1280, 720}, 0},
                        Shape{{1920, 1200}, 0}, Shape{{2400, 1080}, 80}}) {
        SCOPED_TRACE(std::to_string(int(shape.win.width)) + "x" + std::to_string(int(shape.win.height)));
        // Window size and insets are set before the button layer is reset and the workshop opened,
        // so that both are laid out for this shape and not for the one before.
        Director::getInstance()->setWinSize(shape.win);
        Director::getInstance()->setSafeAreaInsets(shape.cutOut, 0, 0, 0);
        ButtonLayer::getInstance()->reset();
        // The first round has no view yet. On later rounds the old one leaves the layer, and
        // open() puts a new one into view before it is used again.
        if (view) view->removeFromParent();
        open();
        wait(1);
        Node* bg = nullptr;
        // The background sits one level below the view, in one of its direct children; the first
        // child that has a bg supplies it.
        for (const auto& layer : view->getChildren())
            if (!bg) bg = layer->getChildByName("bg");
        ASSERT_TRUE(bg);
        // The room picture covers the screen: picture pixels map onto its world box linearly.
        Rect shown = bg->getWorldBoundingBox();
        // The two axes are scaled separately. A picture 2000 pixels wide shown 1000 wide gives sx
        // 0.5, so a card edge at pixel 300 lies 150 from the background's left edge.
        float sx = shown.size.width / float(room.width()), sy = shown.size.height / float(room.height());
        Rect onScreen(shown.minX() + card.minX() * sx, shown.minY() + card.minY() * sy, card.size.width * sx,
                      card.size.height * sy);
        Node* more = ButtonLayer::getInstance()->getChildByName("moregames_btn_view");
        ASSERT_TRUE(more);
        Rect button = more->getChildByName("root")->getChildByName("moregames")->getWorldBoundingBox();
        EXPECT_FALSE(button.intersectsRect(onScreen))
            << "button ends at x " << button.maxX() << ", the card starts at " << onScreen.minX();
    }
    // The factory and the insets belong to the whole program and not to this fixture, so they are
    // put back for the tests that follow.
    setMoreGamesButtonFactory(nullptr);
    Director::getInstance()->setSafeAreaInsets(0, 0, 0, 0);
}
