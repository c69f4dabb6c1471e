// The pieces a player makes are drawn whole on their pictures: nothing drawn
// touches a picture's edge, where it would be cut off flat (the heart brooch's
// base had lost its top and its tip).

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "support/BuiltResourcesFixture.h"

using namespace eng;

using WholePictures = BuiltResourcesTest;

TEST_F(WholePictures, NoBroochBaseOrItsFilmTouchesItsPicturesEdge) {
    for (int base = 1; base <= 4; ++base)
        for (const char* layer : {"ygt_dizuo", "ygt_hui"}) {
            std::string name = "ygt_5/" + std::to_string(base) + "/" + layer + ".png";
            SCOPED_TRACE(name);
            Image picture = Image::loadFile(FileUtils::getInstance()->fullPathForFilename(name));
            ASSERT_FALSE(picture.empty());
            int w = picture.width(), h = picture.height(), touching = 0;
            for (int x = 0; x < w; ++x) touching += (picture.pixelAt(x, 0).a > 32) + (picture.pixelAt(x, h - 1).a > 32);
            for (int y = 0; y < h; ++y) touching += (picture.pixelAt(0, y).a > 32) + (picture.pixelAt(w - 1, y).a > 32);
            EXPECT_EQ(touching, 0) << "pixels drawn on the picture's edge";
        }
}
