// The desktop host's advertising demo in the real game, headless through the
// driver (tests/scripts/ad_demo.txt): the banner loads and lifts the game, a
// workshop opens with the interstitial, a chain opens by an interstitial, and
// a shell stays locked after a video closed early and opens after a whole one.
// The screenshots stay in ad-demo-run/ to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ShellRun.h"

namespace fs = std::filesystem;

TEST(AdDemoDriverRun, BannerInterstitialAndRewardVideoUnlocks) {
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "ad-demo-run";
    fs::create_directories(folder);
    fs::path scripts = fs::path(TRINKETTA_TEST_DATA).parent_path() / "scripts";
    fs::remove_all(folder / "data");
    ShellRun run = runShell("cd " + quoted(folder) + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                            quoted(TRINKETTA_BINARY) + " --headless --ad-demo --resources " +
                            quoted(TRINKETTA_RESOURCES) + " --data-dir data --script " +
                            quoted(scripts / "ad_demo.txt"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> expected = {
        "banner_visible=1 banner_success=1",  // the banner shows in the workshop
        "exists ad_demo_interstitial 1",
        "exists ad_demo_interstitial 0",
        "exists xianglian_liantiao#3/lock_ad_buy 1",
        "exists xianglian_liantiao#3/lock_ad_buy 0",
        "workshop view=XiangLianView step=7 chain=3 ",
        "exists icon_zhuangban_xianglian_bieke#5/lock_ad_buy 1",  // the video closed early
        "exists icon_zhuangban_xianglian_bieke#5/lock_ad_buy 0",
        "decoration_counter=1",
    };
    expectInOrder(run, expected);
}
