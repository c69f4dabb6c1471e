/*
 * Encodes generated pictures as PNG and decodes them again to prove that no pixel changes, then
 * checks that empty pictures and a bad target path are refused.
 */
#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/render/Image.h"

using namespace eng;

namespace {
Image pattern(int w, int h) {
    Image img(w, h);
    auto& p = img.pixels();
    // Neighbouring bytes differ, so swapped channels or shifted rows would show. Byte 7 gives 259
    // + 1 = 260, stored as 4.
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>((i * 37 + i / 7) & 0xff);
    return img;
}
}  // namespace

TEST(PngWriter, WhatIsWrittenDecodesToTheSamePixels) {
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {3, 2}, {1, 17}, {64, 48}, {257, 3}};
    for (const auto& s : sizes) {
        Image original = pattern(s.w, s.h);
        Image back = Image::decode(encodePNG(original));
        ASSERT_EQ(back.width(), s.w);
        ASSERT_EQ(back.height(), s.h);
        EXPECT_EQ(back.pixels(), original.pixels()) << s.w << "x" << s.h;
    }
}

TEST(PngWriter, EmptyPicturesAndUnwritablePathsFail) {
    std::string error;
    EXPECT_TRUE(encodePNG(Image()).empty());
    EXPECT_FALSE(writePNG(Image(), "x.png", error));
    auto dir = std::filesystem::temp_directory_path() / ("trinketta_png_" + std::to_string(::getpid()));
    // A folder already holds the target name, which stops the write even for root.
    std::filesystem::create_directories(dir / "folder.png");
    EXPECT_FALSE(writePNG(pattern(2, 2), (dir / "folder.png").string(), error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}
