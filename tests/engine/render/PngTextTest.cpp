#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/PngText.h"
#include "engine/render/PngWriter.h"

TEST(PngText, ATextRidesBeforeThePixelsAndThePictureStillDecodes) {
    eng::Image image(3, 2);
    image.pixels().assign(image.pixels().size(), 200);
    std::vector<uint8_t> png = eng::withPngText(eng::encodePNG(image), "trinketta-piece", "{\"id\":1}");
    EXPECT_EQ(eng::findPngText(png.data(), png.size(), "trinketta-piece"), "{\"id\":1}");
    EXPECT_EQ(eng::findPngText(png.data(), png.size(), "trinketta"), std::nullopt) << "another keyword";
    // The first bytes are enough; bytes cut inside the chunk are not.
    EXPECT_EQ(eng::findPngText(png.data(), 33 + 12 + 24, "trinketta-piece"), "{\"id\":1}");
    EXPECT_EQ(eng::findPngText(png.data(), 60, "trinketta-piece"), std::nullopt);
    // A flipped byte in the text fails its check.
    std::vector<uint8_t> damaged = png;
    damaged[33 + 8 + 17] ^= 1;
    EXPECT_EQ(eng::findPngText(damaged.data(), damaged.size(), "trinketta-piece"), std::nullopt);
    eng::Image back = eng::Image::decode(png);
    ASSERT_EQ(back.width(), 3);
    EXPECT_EQ(back.pixels(), image.pixels());
}
