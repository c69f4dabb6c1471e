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

namespace {

std::string lineOf(const std::string& output, const std::string& head) {
    size_t at = output.find(head);
    return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
}

}  // namespace

// A child places one shell and reaches for the next at once: the placed shell's copy is still flying back to the
// list, hidden, and must neither swallow the new touch nor take the new drag's shell from under the finger.
TEST(XiangLianDecorationDragRun, ASecondDragStartedWhileThePlacedOnesCopyFliesIsPlacedToo) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_decoration_quick_" + std::to_string(::getpid()));
    // list-drop takes 12 frames, well inside the 0.3 s flight.
    std::string script = scriptBefore("tap-node icon_zhuangban_xianglian_bieke#1") +
                         "list-drop icon_zhuangban_xianglian_bieke#1 lian#1/zhuangshi#1\n"
                         "list-drop icon_zhuangban_xianglian_bieke#2 lian#1/zhuangshi#2\n"
                         "wait 0.5\n"
                         "print node lian#1/zhuangshi#2\n"
                         "print node icon_zhuangban_xianglian_bieke#1\n"
                         "print node icon_zhuangban_xianglian_bieke#2\n";
    ShellRun run = playScript(script, folder);
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(lineOf(run.output, "node lian#1/zhuangshi#2 ").find("opacity=255"), std::string::npos) << run.output;
    for (const char* icon : {"1", "2"})
        EXPECT_NE(
            lineOf(run.output, std::string("node icon_zhuangban_xianglian_bieke#") + icon + " ").find("visible=1"),
            std::string::npos)
            << "icon " << icon << " shows again\n"
            << run.output;
}
