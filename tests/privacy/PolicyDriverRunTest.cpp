// The privacy policy in the real game, headless through the driver, against
// the bundled server (tests/scripts/policy_online.txt, on a plain screen and a
// wide one with a cut-out) and with the server stopped (policy_offline.txt).
// The screenshots stay in policy-run/ to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/PromotionServer.h"
#include "support/ShellRun.h"

namespace fs = std::filesystem;

namespace {

struct Screen {
    const char* folder;   // under policy-run/
    const char* options;  // the driver's screen options
};
const Screen kPlain = {"plain", "--size 1280x720"};
const Screen kWideCutOut = {"wide-cutout", "--size 2400x1080 --safe-left 88"};

ShellRun runScript(const std::string& script, const Screen& screen, const std::string& server,
                   const std::string& folderName) {
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "policy-run" / folderName;
    return runDriverScript(folder, std::string(screen.options) + " --policy-server " + server, script);
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(PolicyDriverRun, TheTextFromTheServerShowsFromTheConsentAndFromTheTitle) {
    PromotionServer server;
    ASSERT_TRUE(server.running());
    for (const Screen& screen : {kPlain, kWideCutOut}) {
        ShellRun run = runScript("policy_online.txt", screen, server.base(), screen.folder);
        ASSERT_EQ(run.status, 0) << run.output;
        expectInOrder(run, {
                               "http-wait idle",
                               "exists video_loading 0",
                               "exists scroll_view 1",
                               "exists scroll_view 0",  // closed
                               "state scene=2",         // the title
                               "exists scroll_view 1",  // the text is kept: it shows at once
                               "exists scroll_view 0",
                           });
    }
}

TEST(PolicyDriverRun, WithTheServerStoppedTheWindowWaitsAsksAgainAndCloses) {
    PromotionServer server;
    ASSERT_TRUE(server.running());
    std::string base = server.base();
    server.stop();
    ShellRun run = runScript("policy_offline.txt", kWideCutOut, base, "offline");
    ASSERT_EQ(run.status, 0) << run.output;
    expectInOrder(run, {"exists video_loading 0", "exists no_connection 1", "exists scroll_view 0",
                        "http http_yinsizhengce", "exists video_loading 0", "state scene=2"});
    size_t asked = count(run.output, "http http_yinsizhengce");
    EXPECT_EQ(asked, 3u) << "at once, then after pauses of 0.5 s and 1 s, in 2 s\n" << run.output;
}
