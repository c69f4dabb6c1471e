/*
 * Saves the necklace workshop's piece and checks the picture the game-state record then holds: its
 * anchor, size, pixels and who keeps it alive. The first two tests enter the gem step in the
 * fixture workshop and call the save on the view directly. The last one goes through the scene
 * manager and expects a picture only when the next scene is packaging.
 */
#include <gtest/gtest.h>

#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "game/SceneTable.h"
#include "kit/NodePlace.h"
#include "state/DataManager.h"
#include "workshops/XiangLianStage.h"

using namespace eng;

namespace {

using XiangLianSave = XiangLianStage;

Color4B pixelAtWorld(const Image& image, Vec2 world) {
    // World y counts up from the bottom, image rows down from the top: in a picture 720 high,
    // world y 0 is row 719.
    return image.pixelAt(static_cast<int>(world.x), image.height() - 1 - static_cast<int>(world.y));
}

TEST_F(XiangLianSave, ThePictureIsTheNecklaceWhereItStandsAtItsDisplayedSize) {
    Director::getInstance()->setWinSize(Size(1280, 720));
    open();
    ASSERT_NO_FATAL_FAILURE(chooseAndEnter(XIANGLIAN_SET_GEM));
    view->onSaveXiangLian();

    RenderTexture* face = DataManager::getInstance()->getSaveFace();
    ASSERT_TRUE(face);
    Node* piece = at("xianglian");
    Vec2 world = kit::worldPositionOf(piece);
    EXPECT_FLOAT_EQ(face->getSprite()->getAnchorPoint().x, world.x / 1280);
    EXPECT_FLOAT_EQ(face->getSprite()->getAnchorPoint().y, world.y / 720);
    // Both sides come to 400 * 720 / 680, about 423.5.
    float fit = 720.0f / 680;
    EXPECT_NEAR(face->getContentSize().width, 400 * fit, 1e-3);
    EXPECT_NEAR(face->getContentSize().height, 400 * fit, 1e-3);
    EXPECT_EQ(face->getParent(), view) << "kept off-screen by the workshop while it lives";
    EXPECT_EQ(face->getPosition(), Vec2(-1280, -720));

    Image drawn = face->newImage();
    ASSERT_EQ(drawn.width(), 1280);
    ASSERT_EQ(drawn.height(), 720);
    Node* chainNode = at("xianglian/xianglian")->getChildByTag(chain);
    Color4B inside = pixelAtWorld(drawn, chainNode->convertToWorldSpace({200, 200}));
    EXPECT_NEAR(inside.r, 255, 2);
    EXPECT_NEAR(inside.g, 215, 2);
    EXPECT_NEAR(inside.b, 120, 2);
    EXPECT_EQ(inside.a, 255);
    Rect box = chainNode->getWorldBoundingBox();
    // Just left of the chain's box, then just above it, alpha must be 0: no background is drawn
    // along.
    EXPECT_EQ(pixelAtWorld(drawn, {box.minX() - 20, box.midY()}).a, 0) << "nothing but the piece";
    EXPECT_EQ(pixelAtWorld(drawn, {box.midX(), box.maxY() + 20}).a, 0);
}

TEST_F(XiangLianSave, ASecondSaveLetsGoOfTheFirstPicture) {
    open();
    ASSERT_NO_FATAL_FAILURE(chooseAndEnter(XIANGLIAN_SET_GEM));
    view->onSaveXiangLian();
    // This reference keeps the first picture alive for the second count. The view still has it as
    // a child, so only the record's reference goes.
    RefPtr<RenderTexture> first = DataManager::getInstance()->getSaveFace();
    int held = first->getReferenceCount();
    view->onSaveXiangLian();
    EXPECT_NE(DataManager::getInstance()->getSaveFace(), first.get());
    EXPECT_EQ(first->getReferenceCount(), held - 1) << "the record holds only the newest picture";
}

TEST_F(XiangLianSave, OnlyTheWayToPackagingKeepsThePiece) {
    registerSceneViews();
    struct Leave {
        CURRENTSCENE to;
        bool saves;
    } cases[] = {{SCENE_HOME, false}, {SCENE_DATING, false}, {SCENE_XIANGLIAN, false}, {SCENE_DABAO, true}};
    for (const Leave& c : cases) {
        // Emptied before each case, or a picture left by an earlier one would count as saved here.
        DataManager::getInstance()->setSaveFace(nullptr);
        ScreenManager::getInstance()->changeScene(SCENE_XIANGLIAN, false);
        ASSERT_TRUE(dynamic_cast<XiangLianView*>(MainLayer::getInstance()->getUINode()));
        wait(0.2);
        ScreenManager::getInstance()->changeScene(c.to, false);
        EXPECT_EQ(DataManager::getInstance()->getSaveFace() != nullptr, c.saves) << "to scene " << c.to;
    }
}

}  // namespace
