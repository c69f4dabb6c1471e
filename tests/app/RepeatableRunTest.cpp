// A headless run repeats: the same script, without a `seed` line, prints the
// same lines and draws the same pictures every time, as one that starts with
// `seed 1` does. The hall has the ambient sparkles, which draw from rand().

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/GameScript.h"

namespace fs = std::filesystem;

namespace {

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Outcome {
    ShellRun run;
    std::string picture;
};

Outcome play(const std::string& script, const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("trinketta_repeat_" + name + "_" + std::to_string(::getpid()));
    Outcome o{playScript(script, folder), fileBytes(folder / "01-hall.png")};
    fs::remove_all(folder);
    return o;
}

}  // namespace

TEST(RepeatableRun, AnUnseededScriptRepeatsAndStartsAsSeedOne) {
    std::string script = scriptBefore("print state") + "print state\n";
    Outcome first = play(script, "first"), second = play(script, "second"), seeded = play("seed 1\n" + script, "seeded");
    for (const Outcome* o : {&first, &second, &seeded}) {
        ASSERT_EQ(o->run.status, 0) << o->run.output;
        ASSERT_FALSE(o->picture.empty()) << o->run.output;
    }
    EXPECT_EQ(first.run.output, second.run.output);
    EXPECT_TRUE(first.picture == second.picture) << "two runs of one script draw the same hall";
    EXPECT_TRUE(first.picture == seeded.picture) << "an unseeded run draws as `seed 1` does";
}
