/*
 * Checks the order in which findResourceFolder tries its places. The one test adds folders step by
 * step, from the weakest choice to the strongest, so a later answer must win over the earlier ones
 * still present.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "desktop/ResourceFolder.h"

namespace fs = std::filesystem;

TEST(ResourceFolder, ABuildTreeThenAnInstalledTreeThenTheFallback) {
    fs::path root = fs::temp_directory_path() / ("trinketta_resfolder_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    fs::path program = root / "bin" / "trinketta";
    // The program file itself is not created at any step; only the folders around its path decide
    // the answer.
    EXPECT_EQ(findResourceFolder(program, "built-in"), "built-in");
    fs::create_directories(root / "share" / "trinketta" / "resources");
    EXPECT_EQ(findResourceFolder(program, "built-in"), (root / "share" / "trinketta" / "resources").string());
    fs::create_directories(root / "bin" / "resources");
    EXPECT_EQ(findResourceFolder(program, "built-in"), (root / "bin" / "resources").string());
    fs::remove_all(root);
}
