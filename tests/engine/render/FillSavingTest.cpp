// What lies wholly under an opaque picture is left out and opaque pictures are
// drawn without blending; neither changes a pixel.

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class FillSaving : public EngineTest {
protected:
    // The colour counts only the first time a key is used; later calls with that key reuse the
    // cached picture. The scene holds the sprite, so the plain pointer stays good until the child
    // is removed.
    Sprite* add(const char* key, Color4B colour, Vec2 at, float scale = 1) {
        TextureCache* cache = Director::getInstance()->getTextureCache();
        if (!cache->getTextureForKey(key)) {
            Image img(64, 64);
            for (size_t i = 0; i < img.pixels().size(); i += 4) {
                img.pixels()[i] = colour.r;
                img.pixels()[i + 1] = colour.g;
                img.pixels()[i + 2] = colour.b;
                img.pixels()[i + 3] = colour.a;
            }
            cache->addImage(img, key);
        }
        auto s = Sprite::create(key);
        s->setPosition(at);
        s->setScale(scale);
        scene()->addChild(s.get());
        return s.get();
    }
    // Draws with the savings on and off: the pixels must agree; answers the saving run's figures.
    RenderStats drawBoth() {
        Director* d = Director::getInstance();
        Renderer* r = d->getRenderer();
        r->setFillSaving(false);
        Image plain = d->captureScreen();
        r->setFillSaving(true);
        r->setCountingPixels(true);
        // Cleared after the plain capture, so the figures cover the saving run alone.
        r->resetStats();
        Image saving = d->captureScreen();
        r->setCountingPixels(false);
        EXPECT_EQ(plain.pixels(), saving.pixels());
        return r->stats();
    }
};

}  // namespace

TEST_F(FillSaving, AQuadUnderAnOpaquePictureIsLeftOut) {
    // Added before the wall, so it is drawn first and lies beneath it.
    add("glass", {0, 0, 255, 100}, {500, 300});
    add("wall", {200, 50, 50, 255}, {500, 300}, 4);  // 256 px square over the glass
    RenderStats s = drawBoth();
    EXPECT_EQ(s.culledQuads, 1u);
    EXPECT_EQ(s.opaqueQuads, 1u);
    EXPECT_NEAR(s.screenPixels, 256.0 * 256, 1);
}

// Each case breaks one condition for hiding, so nothing may be culled. In the last, the wall
// reaches 128 px either side of 500, to 628, while the glass at 610 reaches 642 and shows 14 px
// past the edge.
TEST_F(FillSaving, OnlyWholeOpaqueAxisAlignedPicturesHide) {
    const struct {
        const char* what;
        float rotation;
        uint8_t opacity;
        Vec2 glassAt;
    } cases[] = {
        {"turned", 30, 255, {500, 300}},
        {"faded", 0, 200, {500, 300}},
        {"glass sticking out at the edge", 0, 255, {500 + 110, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cached pictures survive this; only the sprites of the round before go.
        scene()->removeAllChildren();
        add("glass", {0, 0, 255, 100}, c.glassAt);
        Sprite* wall = add("wall", {200, 50, 50, 255}, {500, 300}, 4);
        wall->setRotation(c.rotation);
        wall->setOpacity(c.opacity);
        EXPECT_EQ(drawBoth().culledQuads, 0u);
    }
}

TEST_F(FillSaving, QuadsOffTheScreenAreLeftOut) {
    // 64 px wide around x = -200, it ends at -168, left of the screen. No wall is needed for it to
    // count as culled.
    add("glass", {0, 0, 255, 100}, {-200, 300});
    EXPECT_EQ(drawBoth().culledQuads, 1u);
}

TEST_F(FillSaving, ScreenPixelsAreCountedOnlyWhenAskedFor) {
    add("wall", {200, 50, 50, 255}, {500, 300}, 4);
    Renderer* r = Director::getInstance()->getRenderer();
    r->resetStats();
    Director::getInstance()->captureScreen();
    // Without setCountingPixels(true) the figure stays at 0 although the wall was drawn;
    // drawBoth() switches counting on for its second capture only.
    EXPECT_EQ(r->stats().screenPixels, 0);
    EXPECT_NEAR(drawBoth().screenPixels, 256.0 * 256, 1);
}
