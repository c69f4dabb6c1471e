/*
 * Draws small solid-colour sprites and reads single pixels back, from the screen through
 * captureScreen and from a RenderTexture through newImage or a saved PNG. Images are put in the
 * Director's texture cache under a name first, because the sprites are then created by that name.
 * Pixel positions count y upwards, as node positions do, so expected places follow directly from
 * where a node was put.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {
Image solid(int w, int h, Color4B c) {
    Image img(w, h);
    // Four bytes make a pixel, in the order red, green, blue, alpha.
    for (size_t i = 0; i < img.pixels().size(); i += 4) {
        img.pixels()[i] = c.r;
        img.pixels()[i + 1] = c.g;
        img.pixels()[i + 2] = c.b;
        img.pixels()[i + 3] = c.a;
    }
    return img;
}
}  // namespace

TEST_F(EngineTest, ScreenPixelsAreYUpWithTintAndOpacityApplied) {
    auto bg = LayerColor::create({0, 0, 0, 255}, {1024, 680});
    scene()->addChild(bg.get());
    Director::getInstance()->getTextureCache()->addImage(solid(10, 10, {255, 255, 255, 255}), "white");
    auto s = Sprite::create("white");
    // With the anchor at the corner, the position is the lower left of the square: 10 px at scale
    // 2 cover x 100 to 119 and y 50 to 69. The points checked at x = 99 and y = 71 lie just
    // outside.
    s->setAnchorPoint({0, 0});
    s->setPosition(100, 50);
    s->setScale(2);
    s->setColor({255, 0, 0});
    bg->addChild(s.get());
    auto faint = Sprite::create("white");
    faint->setAnchorPoint({0, 0});
    faint->setPosition(300, 300);
    faint->setOpacity(128);
    bg->addChild(faint.get());

    Image shot = Director::getInstance()->captureScreen();
    ASSERT_EQ(shot.width(), 1024);
    EXPECT_EQ(shot.pixelAt(110, 60), (Color4B{255, 0, 0, 255})) << "inside the scaled, tinted square";
    EXPECT_EQ(shot.pixelAt(99, 60), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(shot.pixelAt(110, 71), (Color4B{0, 0, 0, 255})) << "20 px tall from y = 50 upwards";
    // White at opacity 128 over the opaque black layer gives 255 * 128 / 255 = 128; the tolerance
    // leaves room for rounding in the blend.
    Color4B half = shot.pixelAt(305, 305);
    EXPECT_NEAR(half.r, 128, 2);
}

TEST_F(EngineTest, RenderTextureDrawsANodeWhereItStandsAndReadsBack) {
    Director::getInstance()->getTextureCache()->addImage(solid(4, 4, {0, 200, 0, 255}), "green");
    auto holder = Node::create();
    // The sprite itself stays at (0, 0), so finding it at (20, 10) in the texture shows that its
    // parent's position was counted in.
    holder->setPosition(20, 10);
    scene()->addChild(holder.get());
    auto s = Sprite::create("green");
    s->setAnchorPoint({0, 0});
    holder->addChild(s.get());

    auto rt = RenderTexture::create(64, 32);
    ASSERT_TRUE(rt);
    // Drawing goes into the texture between begin and end; the picture is read back only after
    // end.
    rt->beginWithClear({0, 0, 0, 0});
    rt->visitNode(s.get());
    rt->end();
    Image img = rt->newImage();
    ASSERT_EQ(img.width(), 64);
    ASSERT_EQ(img.height(), 32);
    EXPECT_EQ(img.pixelAt(21, 11), (Color4B{0, 200, 0, 255}));
    EXPECT_EQ(img.pixelAt(30, 11).a, 0) << "outside stays transparent";

    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    auto path = std::filesystem::temp_directory_path() / ("trinketta_rt_test_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(rt->saveToFile(path.string()));
    Image back = Image::loadFile(path.string());
    EXPECT_EQ(back.pixelAt(21, 11), (Color4B{0, 200, 0, 255}));
    EXPECT_EQ(back.pixelAt(1, 1).a, 0) << "PNG keeps alpha";
    std::filesystem::remove(path);

    // Its sprite shows the picture in the scene like any other.
    rt->setPosition(500, 500);
    scene()->addChild(rt.get());
    // The picture's lower left stands at (500, 500), so its pixel (21, 11) shows at (521, 511) on
    // the screen.
    EXPECT_EQ(Director::getInstance()->captureScreen().pixelAt(521, 511), (Color4B{0, 200, 0, 255}));
}

TEST_F(EngineTest, ARenderTargetKeepsItsPictureWhenTheFrameChangesSize) {
    Director::getInstance()->getTextureCache()->addImage(solid(4, 4, {0, 200, 0, 255}), "green");
    auto s = Sprite::create("green");
    s->setAnchorPoint({0, 0});
    s->setPosition(20, 10);
    scene()->addChild(s.get());
    auto rt = RenderTexture::create(64, 32);
    ASSERT_TRUE(rt);
    rt->beginWithClear({0, 0, 0, 0});
    rt->visitNode(s.get());
    rt->end();

    // A resized window is taken as the frame between two scenes: the device drawing it is made again.
    Director::getInstance()->getRenderer();
    Display* display = Director::getInstance()->getDisplay();
    ASSERT_TRUE(display);
    // Must come after the picture is drawn, as the test is about carrying existing contents over
    // to the new device.
    display->setFrameSize(Size(800, 500));
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(800, 500));
    // Read only after the resize; a copy taken earlier would prove nothing about the texture
    // itself.
    Image img = rt->newImage();
    ASSERT_EQ(img.width(), 64);
    EXPECT_EQ(img.pixelAt(21, 11), (Color4B{0, 200, 0, 255})) << "the saved picture survives";
    EXPECT_EQ(img.pixelAt(30, 11).a, 0);
    // The screen has taken the new width, while the texture above kept its own 64.
    EXPECT_EQ(Director::getInstance()->captureScreen().width(), 800);
}
