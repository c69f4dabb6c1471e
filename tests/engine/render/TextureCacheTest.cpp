// The picture cache: pictures decoded on workers, kept through purges up to a
// memory cap, least recently asked for first out.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Gives each test a folder of its own for real picture files, because the cache is keyed by path
// here and loads from disk.
class TextureCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("trinketta_cache_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        EngineTest::TearDown();
    }
    // A 16 x 16 picture (1 KiB decoded) of one colour, written as a file.
    std::string picture(const std::string& name, uint8_t alpha = 255) {
        // 16 * 16 * 4 bytes = 1024, the unit the cap tests count in.
        Image img(16, 16);
        for (size_t i = 0; i < img.pixels().size(); i += 4) {
            img.pixels()[i] = 200;
            img.pixels()[i + 3] = alpha;
        }
        std::string path = (dir_ / name).string(), error;
        EXPECT_TRUE(writePNG(img, path, error)) << error;
        return path;
    }
    TextureCache* cache() const { return Director::getInstance()->getTextureCache(); }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(TextureCacheTest, APictureHasItsSizeAtOnceAndItsPixelsWhenAskedFor) {
    RefPtr<Texture> t = cache()->addImage(picture("a.png", 128));
    ASSERT_TRUE(t);
    // The size is checked before the pixels, since asking for image() would decode the file and
    // hide a size that was not ready.
    EXPECT_EQ(t->getContentSize(), Size(16, 16));
    EXPECT_EQ(t->image().pixels()[0], 200);
    EXPECT_EQ(t->image().pixels()[3], 128);
    EXPECT_FALSE(t->isOpaque());
    EXPECT_TRUE(cache()->addImage(picture("b.png"))->isOpaque());
    // The same path again must give the same texture object, not a second one.
    EXPECT_EQ(cache()->addImage(dir_.string() + "/a.png"), t.get()) << "one load per file";
}

TEST_F(TextureCacheTest, UnusedPicturesStayUpToTheCapOldestOutFirst) {
    // Room for two unused pictures. Three are left unused below (3 KiB), so exactly one has to go;
    // the held one is not counted.
    cache()->setUnusedCap(size_t{2} * 1024);
    std::string a = picture("a.png"), b = picture("b.png"), c = picture("c.png"), d = picture("d.png");
    RefPtr<Texture> held = cache()->addImage(d);
    // The loop asks in the order a, b, c and the next line asks for a again, leaving b as the
    // oldest.
    for (const auto& p : {a, b, c}) cache()->addImage(p);
    cache()->addImage(a);  // asked for again: now the most recent
    cache()->removeUnusedTextures();
    EXPECT_TRUE(cache()->getTextureForKey(a));
    EXPECT_FALSE(cache()->getTextureForKey(b)) << "the least recently asked for goes first";
    EXPECT_TRUE(cache()->getTextureForKey(c));
    EXPECT_TRUE(cache()->getTextureForKey(d)) << "a picture in use never goes, whatever the cap";
    EXPECT_EQ(cache()->unusedByteSize(), 2u * 1024);

    // With no room for unused pictures, only the one still held by a reference remains.
    cache()->setUnusedCap(0);
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->count(), 1u);
}

TEST_F(TextureCacheTest, BrokenFilesLogOnceAndDrawNothing) {
    std::string good = picture("good.png");
    std::string cut = (dir_ / "cut.png").string(), text = (dir_ / "text.png").string();
    {
        std::ifstream in(good, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A PNG's signature and header chunk take 33 bytes, so 40 bytes still give the width and
        // height while the pixel data is missing.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);  // the header, then nothing
        std::ofstream(text, std::ios::binary) << "not a picture at all";
    }
    EXPECT_EQ(cache()->addImage(text), nullptr);
    EXPECT_TRUE(logged("unreadable picture"));
    EXPECT_EQ(cache()->addImage((dir_ / "none.png").string()), nullptr);
    EXPECT_TRUE(logged("missing picture"));

    // The text file above already logged the same words; without clearing, the check below would
    // pass on that old line.
    logLines_.clear();
    Texture* t = cache()->addImage(cut);
    ASSERT_TRUE(t) << "the header names a size";
    // The failure shows up only here, when the pixels are asked for: addImage() still returned a
    // texture.
    EXPECT_TRUE(t->image().empty());
    EXPECT_TRUE(logged("unreadable picture"));
    EXPECT_EQ(t->deviceTexture(Director::getInstance()->getRenderer()->device()), nullptr);
}

TEST_F(TextureCacheTest, HeadlessAPictureIsDecodedOnlyWhenAFrameDrawsIt) {
    // The rest of the test means something only when decoding waits for a need, so stop here
    // otherwise.
    ASSERT_TRUE(cache()->decodesOnDemand());
    Texture* shown = cache()->addImage(picture("shown.png", 128));
    Texture* unseen = cache()->addImage(picture("unseen.png"));
    ASSERT_TRUE(shown && unseen);
    auto sprite = Sprite::createWithTexture(shown);
    sprite->setPosition(100, 100);
    scene()->addChild(sprite.get());
    // Steps the scene without capturing it, so the sprite is present but its pixels are not yet
    // needed.
    frames(30);
    EXPECT_FALSE(shown->isDecoded()) << "frames that draw nothing decode nothing";
    Image screen = Director::getInstance()->captureScreen();
    EXPECT_TRUE(shown->isDecoded());
    EXPECT_FALSE(unseen->isDecoded());
    Color4B drawn = screen.pixelAt(100, 100);
    // Alpha 128 over black: 200 * 128 / 255 is about 100.
    EXPECT_NEAR(drawn.r, 100, 2) << "half of 200 over black";
    EXPECT_TRUE(unseen->isOpaque()) << "asking for what only the pixels tell decodes them";
    EXPECT_TRUE(unseen->isDecoded());
}
