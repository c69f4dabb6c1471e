// The exit dialog and the more-games buttons in the real game, headless through
// the driver, against the bundled server (tests/scripts/exit_online.txt, on a
// plain screen and a wide one with a cut-out) and with the server stopped
// (exit_offline.txt). The screenshots stay in exit-run/ to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/PromotionServer.h"
#include "support/ShellRun.h"

namespace fs = std::filesystem;

namespace {

struct Screen {
    const char* folder;   // under exit-run/
    const char* options;  // the driver's screen options
};
const Screen kPlain = {"plain", "--size 1280x720"};
const Screen kWideCutOut = {"wide-cutout", "--size 2400x1080 --safe-left 88"};

ShellRun runScript(const std::string& script, const Screen& screen, const std::string& server,
                   const std::string& folderName) {
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "exit-run" / folderName;
    return runDriverScript(folder, std::string(screen.options) + " --promotion-server " + server, script);
}

}  // namespace

TEST(ExitDialogDriverRun, FillsFromTheServerOverTheConsentAndOnTheTitle) {
    PromotionServer server;
    ASSERT_TRUE(server.running());
    for (const Screen& screen : {kPlain, kWideCutOut}) {
        SCOPED_TRACE(screen.folder);
        ShellRun run = runScript("exit_online.txt", screen, server.base(), screen.folder);
        ASSERT_EQ(run.status, 0) << run.output;
        expectInOrder(run, {
                               "exists tuichu_view 1",
                               "exists tuichu_view/loading_node/app_loading 0",  // three apps, no spinner left
                               "exists jiazhang_view 1",                         // a slot asks the grown-ups
                               "exists jiazhang_view 0",
                               "exists tuichu_view 0",
                               "state scene=2",
                               "node moregames_view/moregames visible=1 shown=1",
                               "exists app_view 1",
                               "exists tuichu_view 1",  // more games leaves the dialog underneath
                               "exists app_view 0",
                               "host onExit",
                           });
    }
}

TEST(ExitDialogDriverRun, WithTheServerStoppedTheSpinnersGiveWayToALineAndTheButtonsWork) {
    PromotionServer server;
    ASSERT_TRUE(server.running());
    std::string base = server.base();
    server.stop();
    ShellRun run = runScript("exit_offline.txt", kWideCutOut, base, "offline");
    ASSERT_EQ(run.status, 0) << run.output;
    expectInOrder(run, {"exists tuichu_view/loading_node/app_loading#1 1",
                        "exists tuichu_view/loading_node/app_loading#2 1",
                        "exists tuichu_view/loading_node/app_loading#3 1", "exists tuichu_view 0", "state scene=2",
                        "exists addMoreView/root/app_1/app_loading 1",
                        "exists tuichu_view/no_connection 1", "node app_view/app_loading visible=0",
                        "exists app_view/no_connection 1", "host onExit", "http http_tuichu_app"});
}
