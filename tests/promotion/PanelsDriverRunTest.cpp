// The real game through the driver, a whole necklace order to the next
// customer, against the bundled promotion server and with it stopped: at
// delivery the recommended apps open, the more-games panel opens from them, is
// scrolled, an app is tapped (the grown-ups' gate comes up and is closed), both
// panels close and the order goes on. On a 1280 x 720 screen and a 2400 x 1080
// phone with a cut-out on the left; the screenshots stay beside the test
// executable (promotion-run/<server>/<device>/) to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameScript.h"
#include "support/PromotionServer.h"
#include "support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

const char* const kCloseTheBoard = "tap-node cai_view/btn_close";

struct Device {
    const char* folder;
    const char* options;
};
const Device kDevices[] = {
    {"1280x720", "--size 1280x720"},
    {"2400x1080-cutout", "--size 2400x1080 --safe-left 80"},
};

// At delivery, with both panels: what the player does there.
const char* const kWithServer = R"(
print node cai_view/app_loading
screenshot p1-recommended.png
tap-node cai_view/btn_more
wait 1.2
print exists app_view
print on-window "app_view/Star Painter"
screenshot p2-more-games.png
tap-node "app_view/Star Painter"
wait 0.6
print exists jiazhang_view
screenshot p3-gate.png
tap-node jiazhang_view/close
wait 0.6
print exists jiazhang_view
drag 640 150 640 550 12
wait 1
print on-window "app_view/Star Painter"
screenshot p4-scrolled.png
tap-node app_view/close_bar/close
wait 1
print exists app_view
)";

const char* const kOffline = R"(
print node cai_view/app_loading
print exists cai_view/no_connection
screenshot o1-recommended-offline.png
tap-node cai_view/btn_more
wait 1.2
print node app_view/app_loading
print exists app_view/no_connection
screenshot o2-more-games-offline.png
tap-node app_view/close_bar/close
wait 1
print exists app_view
)";

struct PanelRun {
    const char* name;
    bool server;
    const char* atDelivery;
    std::vector<std::string> facts;
};

const PanelRun kRuns[] = {
    {"server",
     true,
     kWithServer,
     {"node cai_view/app_loading visible=0", "exists app_view 1", "on-window app_view/Star Painter inside=1",
      "exists jiazhang_view 1", "exists jiazhang_view 0", "on-window app_view/Star Painter inside=0",
      "exists app_view 0"}},
    {"offline",
     false,
     kOffline,
     {"node cai_view/app_loading visible=0", "exists cai_view/no_connection 1", "node app_view/app_loading visible=0",
      "exists app_view/no_connection 1", "exists app_view 0"}},
};

void PrintTo(const PanelRun& run, std::ostream* out) { *out << run.name; }

// The whole necklace order with `atDelivery` played where it closes the board.
std::string orderWith(const std::string& atDelivery) {
    std::istringstream in(scriptText("whole_necklace_order.txt"));
    std::string line, before, after;
    bool past = false;
    while (std::getline(in, line)) {
        if (!past && line == kCloseTheBoard) {
            past = true;
            after += atDelivery;
        }
        (past ? after : before) += line + "\n";
    }
    return "http-sync on\n" + before + after + "print http\nprint calls\n";
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class PanelsDriverRun : public ::testing::TestWithParam<PanelRun> {};

}  // namespace

TEST_P(PanelsDriverRun, DeliveryRecommendsAppsAndOpensTheMoreGamesPanel) {
    const PanelRun& run = GetParam();
    PromotionServer server;
    ASSERT_TRUE(server.running());
    std::string base = server.base();
    if (!run.server) server.stop();  // its port stays closed: every request is refused
    fs::path shots = fs::read_symlink("/proc/self/exe").parent_path() / "promotion-run" / run.name;
    const std::string script = orderWith(run.atDelivery);
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.folder);
        fs::path dir = shots / device.folder;
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "script.txt") << script;
        ShellRun result = runShell("cd " + quoted(dir) + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                   quoted(TRINKETTA_BINARY) + " --headless " + device.options + " --resources " +
                                   quoted(TRINKETTA_RESOURCES) + " --data-dir data --promotion-server " + base +
                                   " --script script.txt");
        fs::remove_all(dir / "data");
        ASSERT_EQ(result.status, 0) << result.output;
        for (const std::string& fact : run.facts) EXPECT_NE(result.output.find(fact), std::string::npos) << fact;
        std::vector<std::string> states = stateLines(result.output);
        ASSERT_FALSE(states.empty());
        EXPECT_NE(states.back().find("scene=5 "), std::string::npos) << "the next customer's hall: " << states.back();
        EXPECT_EQ(count(result.output, "onApp"), 0) << "no link left the game without a grown-up";
        int listRequests = count(result.output, "\nhttp http_");
        if (run.server) {
            EXPECT_EQ(listRequests, 3);
        } else {
            // Over about 75 s of play: a few tries a list, not one a frame.
            EXPECT_LE(listRequests, 45);
            EXPECT_GE(listRequests, 6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Promotion, PanelsDriverRun, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<PanelRun>& info) { return std::string(info.param.name); });
