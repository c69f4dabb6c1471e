/*
 * Checks that downloaded bytes become the right picture, and that damaged or oversized ones become
 * an empty picture instead of a crash or a hang. The fixture writes a small image as PNG and reads
 * the bytes back; the tests then decode them whole, cut them short or overwrite single fields. The
 * last two tests need no engine and call the header reader directly, since the size it reports
 * decides whether a decoder is run at all.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/network/PictureDecode.h"
#include "engine/network/PictureHeader.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

using Bytes = std::vector<uint8_t>;

// A 3 x 2 picture whose pixels all differ, written and read back as PNG bytes.
class PictureDecodeTest : public EngineTest {
protected:
    // The formulas stay within a byte for i from 0 to 5: red runs from 0 to 200, green from 255
    // down to 55, blue from 0 to 35 and alpha from 100 to 250. Swapped channels, swapped rows or
    // lost alpha would therefore change the result.
    void SetUp() override {
        EngineTest::SetUp();
        for (int i = 0; i < 6; ++i) {
            uint8_t* p = original_.pixels().data() + static_cast<size_t>(i) * 4;
            p[0] = static_cast<uint8_t>(40 * i);
            p[1] = static_cast<uint8_t>(255 - 40 * i);
            p[2] = static_cast<uint8_t>(7 * i);
            p[3] = static_cast<uint8_t>(100 + 30 * i);
        }
        // The process id keeps test programs that run at the same time from overwriting each
        // other's file.
        auto path = std::filesystem::temp_directory_path() / ("trinketta-picture-" + std::to_string(getpid()) + ".png");
        ASSERT_TRUE(original_.savePNG(path.string()));
        std::ifstream in(path, std::ios::binary);
        png_.assign(std::istreambuf_iterator<char>(in), {});
        std::filesystem::remove(path);
        // The tests below overwrite the width at offset 16 and the height at offset 20, so the
        // file must reach past byte 24.
        ASSERT_GT(png_.size(), 24u);
    }

    Image original_{3, 2};
    Bytes png_;
};

// PNG stores its numbers with the highest byte first. The shifts are 24, 16, 8 and 0, so 100000 is
// written as 00 01 86 A0. The caller makes sure that at + 4 lies within the bytes.
void putBigEndian32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// PNG is lossless, so the pixels must match exactly, alpha included. A good picture must leave the
// log empty.
TEST_F(PictureDecodeTest, PngBytesGiveTheSamePixels) {
    Image decoded = decodePicture(png_);
    ASSERT_EQ(decoded.width(), 3);
    ASSERT_EQ(decoded.height(), 2);
    EXPECT_EQ(decoded.pixels(), original_.pixels());
    std::vector<char> asChars(png_.begin(), png_.end());  // how an HTTP body holds them
    EXPECT_EQ(decodePicture(asChars).pixels(), original_.pixels());
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(PictureDecodeTest, JpegAndWebpFilesDecodeToTheirSize) {
    for (const char* name : {"red-5x3.jpg", "red-5x3-lossy.webp", "red-5x3-lossless.webp"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(TRINKETTA_TEST_DATA) + "/network/" + name, std::ios::binary);
        Bytes bytes(std::istreambuf_iterator<char>(in), {});
        Image decoded = decodePicture(bytes);
        ASSERT_EQ(decoded.width(), 5);
        ASSERT_EQ(decoded.height(), 3);
        // Column 2 of 5 and row 1 of 3 is the middle, away from the edges. A tolerance of 12 per
        // channel lets one check serve the lossy and the lossless files.
        Color4B centre = decoded.pixelAt(2, 1);  // the files hold (200, 30, 30); lossy ones come close
        EXPECT_NEAR(centre.r, 200, 12);
        EXPECT_NEAR(centre.g, 30, 12);
        EXPECT_NEAR(centre.b, 30, 12);
    }
    EXPECT_TRUE(logLines_.empty());
}

// Each case must give an empty picture and exactly one log line that names the reason, so a
// refusal is neither silent nor reported twice by different layers.
TEST_F(PictureDecodeTest, BadBytesGiveAnEmptyPictureAndOneLogLine) {
    Bytes huge = png_;  // a tiny file claiming 100000 x 100000
    // Only the size fields change and the file stays tiny, so the refusal has to come from the
    // claimed size, before memory for the pixels is asked for.
    putBigEndian32(huge, 16, 100000);
    putBigEndian32(huge, 20, 100000);
    const Bytes jpegClaimingHuge = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0xEA, 0x60, 0xEA, 0x60, 0x03};
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='90000' height='90000'/>";
    const std::string garbage = "<html>not a picture at all</html>";
    PictureLimits tight;
    // One less than the picture's width of 3; the other limits keep their defaults.
    tight.maxWidth = 2;

    const struct {
        const char* what;
        Bytes bytes;
        PictureLimits limits;
        const char* logPart;
    } cases[] = {
        {"no bytes", {}, {}, "no bytes"},
        {"garbage", Bytes(garbage.begin(), garbage.end()), {}, "not a PNG"},
        {"a picture format we do not accept", Bytes(svg.begin(), svg.end()), {}, "not a PNG"},
        {"PNG cut inside its pixel data", Bytes(png_.begin(), png_.end() - 20), {}, "damaged"},
        {"PNG cut inside its header", Bytes(png_.begin(), png_.begin() + 20), {}, "not a PNG"},
        {"huge PNG dimensions in a tiny file", huge, {}, "100000 x 100000"},
        {"huge JPEG dimensions in a tiny file", jpegClaimingHuge, {}, "60000 x 60000"},
        {"wider than the caller allows", png_, tight, "3 x 2 is over"},
        {"more bytes than the caller allows", png_, PictureLimits{4096, 4096, 16}, "over the limit of 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the lines of earlier cases would be counted too.
        logLines_.clear();
        EXPECT_TRUE(decodePicture(c.bytes, c.limits).empty());
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find(c.logPart), std::string::npos) << logLines_[0];
    }
}

// libpng as SDL_image feeds it does not see the end of the data: these once looped for ever.
TEST_F(PictureDecodeTest, DamagedChunksFailAtOnceFromBytesAndFromFiles) {
    // 8 bytes of signature, then a header chunk of 25: 4 for the length, 4 for the type, 13 of
    // data and 4 for the checksum. The next chunk's length field starts here.
    const size_t afterHeader = 33;  // signature and the header chunk
    Bytes textPastTheEnd(png_.begin(), png_.begin() + afterHeader);
    // A text chunk that declares more data than the three letters that follow it.
    for (uint8_t b : Bytes{0x00, 0x01, 0x86, 0xA0, 't', 'E', 'X', 't', 'a', 'b', 'c'}) textPastTheEnd.push_back(b);
    Bytes hugeLength = png_;
    // A length close to the top of 32 bits: adding it to an offset in 32-bit arithmetic would wrap
    // round and seem to fit.
    putBigEndian32(hugeLength, afterHeader, 0xFFFFFFF0u);
    // The end chunk has no data, so it is just length, type and checksum: 12 bytes.
    Bytes noEnd(png_.begin(), png_.end() - 12);  // whole chunks, but the end chunk is gone

    std::vector<Bytes> damaged = {textPastTheEnd, hugeLength, noEnd};
    // Cuts at each length from the bare header up to one byte short of the whole file, so the end
    // falls inside each part of a chunk in turn.
    for (size_t cut = afterHeader; cut < png_.size(); ++cut) damaged.emplace_back(png_.begin(), png_.begin() + cut);
    auto file = std::filesystem::temp_directory_path() / ("trinketta-damaged-" + std::to_string(getpid()) + ".png");
    for (const Bytes& bytes : damaged) {
        SCOPED_TRACE("damaged PNG of " + std::to_string(bytes.size()) + " bytes");
        EXPECT_TRUE(decodePicture(bytes).empty());
        // The same bytes go through three ways in, since a check made in only one of them would
        // leave the others open to the hang.
        EXPECT_TRUE(Image::decode(bytes).empty());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before loadFile() opens the file. Opening it also empties it, so nothing of a longer
        // earlier case remains.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        EXPECT_TRUE(Image::loadFile(file.string()).empty());
    }
    std::filesystem::remove(file);
}

// The header reader is what keeps hostile sizes away from the decoders, so its sizes must be right.
TEST(PictureDecodeHeader, ReadsFormatAndSizeOfEachAcceptedFormat) {
    // Width and height differ in each row, so a reader that swaps the two cannot pass.
    const struct {
        const char* what;
        Bytes bytes;
        const char* format;
        int width, height;
    } cases[] = {
        {"PNG",
         {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
          'I',  'H', 'D', 'R', 0,    0,    0x01, 0x2C, 0, 0, 0, 0x64},
         "PNG",
         300,
         100},
        {"JPEG with fill bytes and an APP0 segment before a progressive frame",
         {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0xAA, 0xBB, 0xFF, 0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x20, 0x00, 0x40},
         "JPG",
         64,
         32},
        {"lossy WebP",
         {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W',  'E',  'B',  'P',  'V',  'P',  '8',
          ' ', 0,   0,   0,   0, 0, 0, 0, 0x9D, 0x01, 0x2A, 0x40, 0x01, 0xF0, 0x00},
         "WEBP",
         320,
         240},
        {"lossless WebP",
         {'R', 'I', 'F', 'F', 0, 0, 0, 0,    'W',  'E',  'B',  'P', 'V',
          'P', '8', 'L', 0,   0, 0, 0, 0x2F, 0x09, 0x40, 0x01, 0x00},
         "WEBP",
         10,
         6},
        {"extended WebP",
         {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E',  'B',  'P',  'V',  'P',  '8',
          'X', 0,   0,   0,   0, 0, 0, 0, 0,   0xFF, 0x0F, 0x00, 0x01, 0x00, 0x00},
         "WEBP",
         4096,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh header for each case, so values left from the one before cannot make it pass.
        PictureHeader h;
        ASSERT_TRUE(readPictureHeader(c.bytes.data(), c.bytes.size(), h));
        EXPECT_EQ(h.format, c.format);
        EXPECT_EQ(h.width, c.width);
        EXPECT_EQ(h.height, c.height);
    }
}

// These inputs give no size that could be checked, so the reader must say no instead of reading
// past the end or reporting a guess.
TEST(PictureDecodeHeader, RefusesHeadersThatEndOrBreakBeforeTheSize) {
    // clang-format off
    const Bytes cases[] = {
        {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02},                    // JPEG scan before any frame header
        {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x40, 0x00},              // JPEG segment running past the end
        {0xFF, 0xD8, 0x12, 0x34, 0x00, 0x00},                    // JPEG out of step with its markers
        {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x00},  // JPEG frame header cut short
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},    // RIFF, but sound
    };
    // clang-format on
    for (const auto& bytes : cases) {
        PictureHeader h;
        EXPECT_FALSE(readPictureHeader(bytes.data(), bytes.size(), h));
    }
}

}  // namespace
