/*
 * Queues generated pictures on a writer, waits in finish(), then compares what is on disk with the
 * same pictures made again from their marks. One test races several pictures for one file name,
 * the other puts a folder in the way of a file. The files may be looked at only after finish(),
 * which also hands back the failures.
 */
#include "engine/driver/ScreenshotWriter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/render/Image.h"

using namespace eng;

namespace {
namespace fs = std::filesystem;

// A picture of w x h whose every pixel tells `mark`.
Image marked(int w, int h, uint8_t mark) {
    Image img(w, h);
    auto& p = img.pixels();
    // Alpha stays 255 and the other bytes run through a cycle of 251 offset by the mark, wrapping
    // at 256: mark 11 with i % 251 == 250 gives 261, stored as 5.
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : mark + i % 251);
    return img;
}

// The process id keeps test runs side by side apart; a folder left by an earlier process with the
// same id is emptied first.
fs::path freshDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TEST(ScreenshotWriter, FilesOfOneNameEndWithTheLastPictureAskedForAndEveryOtherIsWritten) {
    fs::path dir = freshDir("trinketta_shots_");
    std::vector<std::string> failures;
    {
        ScreenshotWriter writer(3);
        // Large pictures first: the small ones after them finish encoding sooner.
        for (int i = 0; i < 12; ++i) {
            // Sides shrink from 400 to 70 (400 - 30 * 11), the size expected of same.png below.
            int side = 400 - 30 * i;
            writer.write(marked(side, side, static_cast<uint8_t>(i)), (dir / "same.png").string());
            writer.write(marked(side, 7, static_cast<uint8_t>(i)), (dir / ("own" + std::to_string(i) + ".png")).string());
        }
        failures = writer.finish();
    }
    EXPECT_TRUE(failures.empty());
    Image last = Image::loadFile((dir / "same.png").string());
    EXPECT_EQ(last.width(), 70);
    EXPECT_EQ(last.pixels(), marked(70, 70, 11).pixels());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Image::loadFile((dir / ("own" + std::to_string(i) + ".png")).string()).pixels(),
                  marked(400 - 30 * i, 7, static_cast<uint8_t>(i)).pixels())
            << i;
    fs::remove_all(dir);
}

TEST(ScreenshotWriter, AFileThatCannotBeWrittenIsReportedOnceAndTheOthersStillAre) {
    fs::path dir = freshDir("trinketta_shots_bad_");
    // A folder already holding the name makes this one write fail, even for root.
    fs::create_directories(dir / "folder.png");
    ScreenshotWriter writer(2);
    writer.write(marked(30, 30, 1), (dir / "a.png").string());
    writer.write(marked(30, 30, 2), (dir / "folder.png").string());
    writer.write(marked(30, 30, 3), (dir / "b.png").string());
    std::vector<std::string> failures = writer.finish();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("folder.png"), std::string::npos) << failures[0];
    EXPECT_TRUE(writer.finish().empty()) << "told once";
    EXPECT_TRUE(fs::exists(dir / "a.png"));
    EXPECT_TRUE(fs::exists(dir / "b.png"));
    fs::remove_all(dir);
}
