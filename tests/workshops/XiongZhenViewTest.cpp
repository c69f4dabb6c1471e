// The brooch workshop on its real layouts: the colour picker once per slot of
// the chosen base, in the slots' order; the tint of each colour number; the
// oven door that answers only in its three steps; the grey film sanded off in
// 51 moves with one burst; and the brooch kept for the gift box on the way to
// packaging only, where it lies at its placeholder's place and size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/studio/SceneReader.h"
#include "game/SceneTable.h"
#include "host/RewardVideoManager.h"
#include "kit/NodePlace.h"
#include "kit/pickers/Pickers.h"
#include "state/DataManager.h"
#include "workshops/WorkshopStage.h"
#include "workshops/xiongzhen/XiongZhenView.h"

using namespace eng;

namespace {

constexpr Vec2 kCarry{-0.3f, 0.3f}, kBlower{-0.39f, 0.3f};

class XiongZhen : public BuiltWorkshopStage {
protected:
    // The brooch workshop as the scene manager enters it, from an order for a brooch.
    void enter() {
        registerSceneViews();
        DataManager::getInstance()->setGuanKa(5);
        ScreenManager::getInstance()->changeScene(SCENE_XIONGZHEN, false);
        view = dynamic_cast<XiongZhenView*>(MainLayer::getInstance()->getUINode());
        shop = view;
        ASSERT_TRUE(view);
    }
    Node* base() const { return at("dizuo")->getChildByTag(chosenBase); }
    Node* slots() const { return base()->getChildByName("yanse"); }

    // Plays from the start up to the first moment of `step`, then lets a waiting tool fly in (`settle`); every
    // colour picked is recorded.
    void playTo(int step, bool settle = true);

    int chosenBase = 2;
    int nextColour = 1;
    std::vector<int> coloursPicked;
    XiongZhenView* view = nullptr;
};

void XiongZhen::playTo(int step, bool settle) {
    if (!view) {
        ASSERT_NO_FATAL_FAILURE(enter());
        wait(WorkshopView::kFirstStepDelay + 0.05);
    }
    while (view->getStep() < step) {
        int was = view->getStep();
        switch (was) {
            case XIONGZHEN_PICK_BASE:
                wait(0.6);
                choose(panel<XiongZhenDiZuoView>(), "xiongzhen_dizuo", chosenBase);
                wait(0.6);
                break;
            case XIONGZHEN_PICK_COLOUR:
                wait(0.6);
                coloursPicked.push_back(nextColour);
                choose(panel<XiongZhenYanSeView>(), "xiongzhen_yanse", nextColour);
                nextColour = nextColour % 7 + 1;
                wait(0.6);
                break;
            case XIONGZHEN_CONFIRM_COLOURS: tapNode(at("di/ok")); break;
            case XIONGZHEN_OPEN_DOOR:
            case XIONGZHEN_CLOSE_DOOR:
            case XIONGZHEN_OPEN_DOOR_AGAIN: tapNode(at("kaoxiang/men")); break;
            case XIONGZHEN_LOAD_OVEN: carry("dizuo/*", at("kaoxiang/xiang"), kCarry); break;
            case XIONGZHEN_UNLOAD_OVEN: carry("kaoxiang/dizuo/*", base(), kCarry); break;
            case XIONGZHEN_COOL: carry("tool/shui", base(), work()); break;
            case XIONGZHEN_DRY:
                ASSERT_TRUE(pick("tool/hongganji"));
                for (const auto& drop : at("shui")->getChildren()) aim(centre(drop.get()), kBlower);
                letGo();
                break;
            case XIONGZHEN_POLISH: rub("tool/shazhi", base()->getChildByName("hui"), kCarry, 51); break;
            default: wait(0.1); break;  // a timed step
        }
        // A step that waits for a tool lets it fly in first.
        if (view->getStep() >= step && settle) wait(0.7);
    }
}

// The large bursts on the effect layer.
int bursts() {
    int n = 0;
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(child.get()); p && p->getPlistFile() == "particle/wancheng/lihua.plist")
            ++n;
    return n;
}

TEST_F(XiongZhen, PlaysFromTheBasePickerToTheConfirmation) {
    ASSERT_NO_FATAL_FAILURE(playTo(XIONGZHEN_DONE));
    EXPECT_EQ(view->getChoice("base"), chosenBase);
    EXPECT_EQ(base()->getChildByName("hui")->getOpacity(), 0);
    EXPECT_EQ(base()->getOpacity(), 255);
    EXPECT_TRUE(base()->getChildByName("kao")->isVisible());
    EXPECT_NEAR(base()->getPositionX(), 512, 0.5) << "back in the middle";
    EXPECT_FALSE(at("kaoxiang")->isVisible()) << "the oven has gone";
}

// Each base opens the colour picker once per slot; slot k gets the k-th colour, in the slots' child order, in the
// base and in the oven's copy, tint and baked picture alike.
TEST_F(XiongZhen, EachSlotGetsItsOwnColourInChildOrder) {
    for (int tag : {1, 2, 3, 4}) {
        SCOPED_TRACE(tag);
        chosenBase = tag;
        nextColour = 1;
        coloursPicked.clear();
        view = nullptr;
        MainLayer::getInstance()->removeAllChildren();
        EffectLayer::getInstance()->removeAllChildren();
        ASSERT_NO_FATAL_FAILURE(playTo(XIONGZHEN_CONFIRM_COLOURS));
        const auto& areas = slots()->getChildren();
        ASSERT_GE(areas.size(), 3u);
        ASSERT_EQ(coloursPicked.size(), areas.size()) << "one pick per slot";
        Node* copy = at("kaoxiang/dizuo")->getChildByTag(tag);
        for (size_t i = 0; i < areas.size(); ++i) {
            Node* slot = areas[i].get();
            int colour = coloursPicked[i];
            EXPECT_EQ(slot->getOpacity(), 255);
            EXPECT_EQ(slot->getColor(), XiongZhenView::colourOf(colour)) << "slot " << i;
            EXPECT_EQ(copy->getChildByName("yanse")->getChildByTag(slot->getTag())->getColor(),
                      XiongZhenView::colourOf(colour));
            for (Node* piece : {base(), copy})
                EXPECT_EQ(static_cast<Sprite*>(piece->getChildByName("kao")->getChildByTag(slot->getTag()))->getFile(),
                          XiongZhenView::bakedPicture(tag, colour, slot->getTag()));
        }
    }
}

TEST_F(XiongZhen, ColourNumbersTintByTheTableAndAnyOtherIsPink) {
    struct Case {
        int colour;
        Color3B tint;
    } cases[] = {{1, {17, 224, 255}}, {2, {27, 17, 255}},  {3, {185, 17, 255}}, {4, {17, 255, 106}},
                 {5, {255, 225, 17}}, {6, {255, 47, 17}},  {7, {255, 17, 105}}, {0, {255, 17, 165}},
                 {8, {255, 17, 165}}, {-1, {255, 17, 165}}};
    RefPtr<XiongZhenView> brooch = BaseView::createView<XiongZhenView>();
    for (const Case& c : cases) {
        RefPtr<Node> area = Node::create();
        brooch->addYanSe(area.get(), c.colour);
        EXPECT_EQ(area->getColor(), c.tint) << c.colour;
    }
}

TEST_F(XiongZhen, TheDoorAnswersOnlyInItsThreeSteps) {
    for (int step : {XIONGZHEN_DOOR_OPENING, XIONGZHEN_LOAD_OVEN, XIONGZHEN_BAKE, XIONGZHEN_UNLOAD_OVEN}) {
        ASSERT_NO_FATAL_FAILURE(playTo(step, step != XIONGZHEN_DOOR_OPENING));
        Node* door = at("kaoxiang/men");
        float sx = door->getScaleX(), sy = door->getScaleY();
        tapNode(door);
        EXPECT_EQ(view->getStep(), step) << "a tap on the door in step " << step;
        if (step == XIONGZHEN_LOAD_OVEN || step == XIONGZHEN_UNLOAD_OVEN) {
            EXPECT_FLOAT_EQ(door->getScaleX(), sx);
            EXPECT_FLOAT_EQ(door->getScaleY(), sy) << "the open door stays open";
        }
    }
}

// The open door is a thin strip under the chamber; the player closes it by tapping where it stands shut, the
// opening of the chamber, but not beside the door.
TEST_F(XiongZhen, TheOpenDoorClosesFromTheOpeningItShuts) {
    ASSERT_NO_FATAL_FAILURE(playTo(XIONGZHEN_CLOSE_DOOR));
    Node* door = at("kaoxiang/men");
    ASSERT_LT(door->getScaleY(), 0) << "open";
    Vec2 shutMiddle = door->getPosition() + Vec2(0, door->getContentSize().height * door->getScaleX() / 2);
    Vec2 opening = at("kaoxiang")->convertToWorldSpace(shutMiddle);
    ASSERT_FALSE(door->getWorldBoundingBox().containsPoint(opening)) << "off the strip itself";
    tapNode(at("kaoxiang/wendu"));
    EXPECT_EQ(view->getStep(), XIONGZHEN_CLOSE_DOOR) << "the dial beside the door";
    tap(opening);
    EXPECT_EQ(view->getStep(), XIONGZHEN_DOOR_CLOSING);
}

// The drops are faded out for most of their drip; when the blower comes in, the child sees every one of them.
TEST_F(XiongZhen, EveryDropIsInSightWhenTheBlowerComesIn) {
    ASSERT_NO_FATAL_FAILURE(playTo(XIONGZHEN_DRY, false));
    wait(0.5);  // the blower flies in
    for (const auto& drop : at("shui")->getChildren())
        EXPECT_GT(drop->getOpacity(), 150) << "drop " << drop->getTag();
}

// The blower is a big tool: in the hand it shrinks to 0.8 of its size rather than growing like the others.
TEST_F(XiongZhen, TheBlowerIsCarriedAtFourFifthsOfItsSize) {
    ASSERT_NO_FATAL_FAILURE(playTo(XIONGZHEN_DRY));
    float lying = at("tool/hongganji")->getScaleX() * kit::designScale();
    ASSERT_TRUE(pick("tool/hongganji"));
    wait(0.6);  // popped to its carried size
    EXPECT_FLOAT_EQ(carried()->getScaleX() / lying, 0.8f);
    letGo();
}

TEST_F(XiongZhen, SandingTakes51MovesAndBurstsOnceAtTheLast) {
    ASSERT_NO_FATAL_FAILURE(playTo(XIONGZHEN_POLISH));
    Node* film = base()->getChildByName("hui");
    ASSERT_EQ(film->getOpacity(), 255);
    ASSERT_TRUE(pick("tool/shazhi"));
    for (int move = 0; move < 50; ++move) aim(centre(film), kCarry);
    EXPECT_EQ(film->getOpacity(), 5);
    int before = bursts();
    aim(centre(film), kCarry);
    EXPECT_EQ(film->getOpacity(), 0);
    EXPECT_EQ(bursts(), before + 1) << "the film wore through";
    for (int move = 0; move < 3; ++move) aim(centre(film) + Vec2(static_cast<float>(move), 0), kCarry);
    EXPECT_EQ(bursts(), before + 1) << "and bursts no more";
    letGo();
    EXPECT_EQ(view->getStep(), XIONGZHEN_DONE);
}

TEST_F(XiongZhen, OnlyTheWayToPackagingKeepsTheBrooch) {
    registerSceneViews();
    for (CURRENTSCENE to : {SCENE_HOME, SCENE_DATING, SCENE_XIONGZHEN}) {
        DataManager::getInstance()->setSaveFace(nullptr);
        ScreenManager::getInstance()->changeScene(SCENE_XIONGZHEN, false);
        wait(0.2);
        ScreenManager::getInstance()->changeScene(to, false);
        EXPECT_FALSE(DataManager::getInstance()->getSaveFace()) << "to scene " << to;
    }
}

TEST_F(XiongZhen, TheFinishedBroochRidesInTheGiftBoxAtItsPlaceAndSize) {
    ASSERT_NO_FATAL_FAILURE(playTo(XIONGZHEN_DONE));
    Rect brooch = base()->getWorldBoundingBox();
    ScreenManager::getInstance()->changeScene(SCENE_DABAO, false);
    ASSERT_TRUE(DataManager::getInstance()->getSaveFace());
    RefPtr<Node> layout = SceneReader::loadNode("ygt_csb/dabao.csb");
    Node* place = layout->getChildByPath("he/wupin/xiongzhen");
    ASSERT_TRUE(place);
    auto* packaging = dynamic_cast<BaseView*>(MainLayer::getInstance()->getUINode());
    ASSERT_TRUE(packaging);
    Node* wupin = packaging->getUINode()->getChildByPath("he/wupin");
    ASSERT_TRUE(wupin);
    Node* face = wupin->getChildByName("saveface");
    ASSERT_TRUE(face) << "the brooch is in the box";
    EXPECT_FALSE(wupin->getChildByName("xiongzhen")) << "in place of the placeholder";
    auto inBox = [&](Vec2 window) { return wupin->convertToNodeSpace(face->convertToWorldSpace(window)); };
    Vec2 low = inBox({brooch.minX(), brooch.minY()}), high = inBox({brooch.maxX(), brooch.maxY()});
    Rect expected = place->getBoundingBox();
    EXPECT_NEAR(low.x, expected.minX(), 0.5);
    EXPECT_NEAR(low.y, expected.minY(), 0.5);
    EXPECT_NEAR(high.x, expected.maxX(), 0.5);
    EXPECT_NEAR(high.y, expected.maxY(), 0.5);
}

}  // namespace
