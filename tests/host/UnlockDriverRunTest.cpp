// Unlocking in the real necklace workshop, headless through the driver with the
// scripted host (tests/scripts/unlock_necklace.txt): a chain opened by an
// interstitial, a shell kept locked by a video closed early and opened by a
// completed one. The screenshots stay in unlock-run/ to be looked at.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameScript.h"

namespace fs = std::filesystem;

TEST(UnlockDriverRun, AChainByAnInterstitialAndAShellByARewardVideo) {
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "unlock-run";
    ShellRun run = playScript(scriptBefore("(the whole script)", "unlock_necklace.txt"), folder);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> expected = {
        "exists xianglian_liantiao#3/lock_ad_buy 1",
        "host showInterstitial",
        "exists xianglian_liantiao#3/lock_ad_buy 1",
        "exists xianglian_liantiao#3/lock_ad_buy 0",
        "workshop view=XiangLianView step=7 chain=3 ",
        "host showRewardVideo",
        "exists icon_zhuangban_xianglian_bieke#5/lock_ad_buy 1",
        "exists icon_zhuangban_xianglian_bieke#5/lock_ad_buy 0",
        "decoration_counter=1",
    };
    size_t at = 0;
    for (const std::string& line : expected) {
        size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "after offset " << at << ", missing: " << line << "\n" << run.output;
        at = found + line.size();
    }
}
