#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/ShellRun.h"

namespace fs = std::filesystem;

namespace {

// A copy of the built resources with some files taken out, and a fresh data folder.
class MissingResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("trinketta-missing-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy(TRINKETTA_RESOURCES, dir_ / "res", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void remove(const char* name) { ASSERT_TRUE(fs::remove(dir_ / "res" / name)) << name; }
    ShellRun play(const std::string& script) {
        std::ofstream(dir_ / "script.txt") << script;
        return runShell("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + quoted(TRINKETTA_BINARY) + " --resources " +
                        quoted(dir_ / "res") + " --data-dir " + quoted(dir_ / "data") + " --script " +
                        quoted(dir_ / "script.txt"));
    }
    fs::path dir_;
};

}  // namespace

// Once the consent dialog was gone (the player could never agree) and the start
// button had no size (the player was stuck on the title).
TEST_F(MissingResourcesTest, WithoutTheConsentLayoutAndTheStartPictureThePlayerStillGetsIn) {
    remove("yinsizhengce_res/yinsi_view_heng.csb");
    remove("ygt_kaichang/start.png");
    ShellRun r = play(
        "wait 0.6\n"
        "print node di/disagree\n"
        "tap-node di/agree\n"
        "wait 4.5\n"
        "print node start\n"
        "tap-node start\n"
        "wait 3.6\n"
        "print state\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("showing the plain dialog"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("node di/disagree visible=1 shown=1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("yinsi_agree=1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("missing picture: ygt_kaichang/start.png"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("box=0.00,0.00,0.00,0.00"), std::string::npos) << "the start button kept its size";
    EXPECT_NE(r.output.find("state scene=4 "), std::string::npos) << "the story began\n" << r.output;
}
