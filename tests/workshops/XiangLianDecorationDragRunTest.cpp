// The necklace's decorations placed by dragging alone, in the real game: each
// drag aimed at one slot fills that slot, even when the way there crosses a
// slot already filled, so five drags finish the piece and "sure" shows.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameScript.h"

namespace fs = std::filesystem;

TEST(XiangLianDecorationDragRun, FiveDragsAimedAtTheFiveSlotsInAnyOrderFillThemAll) {
    const std::vector<std::vector<int>> orders = {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {1, 5, 3, 2, 4}};
    fs::path folder = fs::temp_directory_path() / ("trinketta_decoration_drags_" + std::to_string(::getpid()));
    for (const auto& order : orders) {
        std::string script = scriptBefore("tap-node icon_zhuangban_xianglian_bieke#1");
        std::string aimed;
        for (int slot : order) {
            script += "list-drop icon_zhuangban_xianglian_bieke#" + std::to_string(slot) + " lian#1/zhuangshi#" +
                      std::to_string(slot) + "\nwait 0.5\n";
            aimed += std::to_string(slot) + " ";
        }
        SCOPED_TRACE("aimed at " + aimed);
        script += "wait 0.5\nprint list\n";
        for (int slot = 1; slot <= 5; ++slot) script += "print node lian#1/zhuangshi#" + std::to_string(slot) + "\n";
        ShellRun run = playScript(script, folder);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(" sure 1 "), std::string::npos) << run.output;
        for (int slot = 1; slot <= 5; ++slot) {
            std::string head = "node lian#1/zhuangshi#" + std::to_string(slot) + " ";
            size_t at = run.output.find(head);
            ASSERT_NE(at, std::string::npos) << run.output;
            std::string line = run.output.substr(at, run.output.find('\n', at) - at);
            EXPECT_NE(line.find("opacity=255"), std::string::npos) << line;
            EXPECT_NE(line.find("picture=ygt_1/ui/ygt_beike_ui" + std::to_string(slot) + ".png"), std::string::npos)
                << "the shell it was aimed with: " << line;
        }
    }
    fs::remove_all(folder);
}
