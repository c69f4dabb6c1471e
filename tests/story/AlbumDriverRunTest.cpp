// The real game, headless: three whole orders from a fresh data folder, and
// the album holds the three pieces, newest first, with their kinds, customers
// and choices; a second run on the same data folder finds them all again.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "support/GameScript.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kThreePieces = {
    "album count=3",
    "album 1 kind=3 customer=3 mould=3 decorations=0 box=1,3,2",
    "album 2 kind=2 customer=2 chain=4 mould=2 piece1=3 piece2=5 decorations=2 box=2,4,3",
    "album 3 kind=1 customer=1 chain=1 shape=3 stone=2 decorations=5 box=3,2,1",
};

}  // namespace

TEST(AlbumDriverRun, ThreeOrdersAreKeptInOrderAndFoundAfterARestart) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_album_run_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    std::string orders = scriptText("whole_necklace_order.txt earrings_order.txt bracelet_order.txt");
    ShellRun first = playScript(orders + "\nprint album\n", folder);
    ASSERT_EQ(first.status, 0) << first.output;
    expectInOrder(first, kThreePieces);

    // Launched again on the same data folder: the album is read back at launch.
    ShellRun second = playScriptOnData("print album\n", folder);
    ASSERT_EQ(second.status, 0) << second.output;
    expectInOrder(second, kThreePieces);
    fs::remove_all(folder);
}
