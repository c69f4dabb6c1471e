// Every example in docs/ runs as written: driver scripts are played in the real
// game from the point they are meant for, and command lines are run.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameScript.h"
#include "support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

// Two steps up from the test data folder is the checkout's top, which holds docs/ and tests/. A
// trailing slash in the macro would use up one of the steps.
const fs::path kSource = fs::path(TRINKETTA_TEST_DATA).parent_path().parent_path();

// Where a doc's script example is meant to start: the whole order's scripts
// played up to the first line that equals `before` (none: a fresh launch).
struct Example {
    const char* doc;
    // Only blocks recognised as scripts are counted, in the order they stand in the doc, so a
    // script example inserted earlier shifts the numbers after it.
    int index;  // the doc's first script example is 0
    const char* before;
    // Several scripts can be named with spaces between them, as the second workshops.md entry
    // does.
    const char* script = "whole_necklace_order.txt";
};

// A comment line serves as the marker here, so rewording it in the script breaks the entries that
// use it; preludeOf reports that.
const char* const kWorkshop = "# the necklace: stone, hammer, shape, laser, chain, gem, decorations";

// clang-format off
const Example kExamples[] = {
    {"driver.md",         0, "tap-node start"},
    {"host.md",           0, nullptr},
    {"confirm-driver.md", 0, kWorkshop},
    {"kit-driver.md",     0, "drop tool/chuizi yuanshi/yuanshi -0.67 0.2"},
    {"pickers.md",        0, "drop tool1/yuanshi#2 yuanshi/yuanshi -0.3 0.3"},
    {"workshops.md",      0, kWorkshop},
    {"workshops.md",      1, "drop tool/yuanshi/yuanshi root/yuanshi/yuanshi -0.3 0.3", "ring_start.txt to_the_hall.txt ring_order.txt"},
    {"lists.md",          0, "tap-node icon_zhuangban_xianglian_bieke#1"},
    {"packaging.md",      0, "# machine 1: the box"},
};
// clang-format on

// The first words of driver lines; a block that starts with one is a script.
const std::set<std::string> kDriverWords = {
    "wait",       "frames",     "tap",          "drag",        "down",
    "move",       "up",         "key",          "tap-node",    "drag-node",
    "print",      "echo",       "dump",         "screenshot",  "host",
    "drop",       "rub",        "list-drop",    "list-scroll", "open-confirmation",
    "background", "foreground", "sounds-clear", "show-scene",  "wait-for",
};

// Skips leading blanks and gives an empty string for a blank line, which matches no driver
// command.
std::string firstWord(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    return word;
}

// The indented blocks of a markdown file, outside fenced blocks, without their indent.
std::vector<std::vector<std::string>> indentedBlocks(const fs::path& doc) {
    std::vector<std::vector<std::string>> blocks;
    std::ifstream in(doc);
    std::string line;
    // The start of the file counts as a blank line, so a block may begin on the very first line.
    bool fenced = false, previousBlank = true, inBlock = false;
    while (std::getline(in, line)) {
        if (line.rfind("```", 0) == 0) fenced = !fenced;
        bool indented = !fenced && line.rfind("    ", 0) == 0;
        // An indented line opens a block only after a blank one; directly below text it is a
        // continuation of the paragraph.
        if (indented && (inBlock || previousBlank)) {
            if (!inBlock) blocks.emplace_back();
            blocks.back().push_back(line.substr(4));
            inBlock = true;
        } else {
            // An empty line closes the block, so two indented runs with an empty line between them
            // become two examples. A blank line that itself has four spaces keeps the block open.
            inBlock = false;
        }
        previousBlank = line.find_first_not_of(' ') == std::string::npos;
    }
    return blocks;
}

// A script: its first line that is not a comment starts with a driver command.
bool isScript(const std::vector<std::string>& block) {
    // The first line that is not a comment decides alone; a block of nothing but comments is no
    // script.
    for (const std::string& line : block)
        if (!line.starts_with('#')) return kDriverWords.count(firstWord(line)) > 0;
    return false;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

std::string preludeOf(const Example& example) {
    if (!example.before) return "";
    std::string text = scriptBefore(example.before, example.script);
    // A prelude as long as the whole script means that nothing was cut off, so the marker line was
    // not found.
    if (text.size() == scriptText(example.script).size()) ADD_FAILURE() << "no line '" << example.before << "' in " << example.script;
    return text;
}

class DocExamples : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("trinketta_doc_examples_" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        // Command lines name their scripts from the checkout's top.
        fs::create_directory_symlink(kSource / "tests", scratch_ / "tests");
    }
    // remove_all deletes the link to tests/ without following it, so the checkout's own files
    // stay.
    void TearDown() override { fs::remove_all(scratch_); }

    // With data empty no --data-dir is added, leaving that to the options. These are appended
    // unquoted so that the shell splits them as it would on a command line.
    ShellRun game(const std::string& options, const std::string& data) {
        return runShell("cd " + quoted(scratch_) + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                        quoted(TRINKETTA_BINARY) + " --resources " + quoted(TRINKETTA_RESOURCES) +
                        (data.empty() ? "" : " --data-dir " + quoted(scratch_ / data)) + " " + options);
    }

    fs::path scratch_;
};

const Example* findExample(const std::string& doc, int index) {
    for (const Example& e : kExamples)
        if (doc == e.doc && index == e.index) return &e;
    return nullptr;
}

}  // namespace

TEST_F(DocExamples, EveryDriverScriptRunsFromWhereItIsMeantToStart) {
    int played = 0;
    for (const auto& entry : fs::directory_iterator(kSource / "docs")) {
        std::string doc = entry.path().filename().string();
        int index = 0;
        for (const auto& block : indentedBlocks(entry.path())) {
            if (!isScript(block)) continue;
            // The index moves on even when no entry is found, so one unlisted example does not
            // shift the ones after it.
            const Example* example = findExample(doc, index++);
            if (!example) {
                ADD_FAILURE() << doc << ": a script example without a starting point here: " << block[0];
                continue;
            }
            SCOPED_TRACE(std::string(doc) + ": " + block[0]);
            // Each example gets its own number for script and data folder, so no saved progress
            // carries over from the one before.
            fs::path script = scratch_ / (std::to_string(++played) + ".txt");
            // The echo marks in the output where the prelude ends and the example begins. The
            // temporary stream closes at the end of this statement, so the file is complete before
            // the game reads it.
            std::ofstream(script) << preludeOf(*example) << "echo example\n" << joined(block);
            ShellRun run = game("--headless --script " + quoted(script), "data" + std::to_string(played));
            EXPECT_EQ(run.status, 0) << run.output;
        }
    }
    EXPECT_EQ(played, static_cast<int>(std::size(kExamples))) << "an example in the table is no longer in docs/";
}

TEST_F(DocExamples, EveryCommandLineRuns) {
    for (const auto& entry : fs::directory_iterator(kSource / "docs")) {
        for (const auto& block : indentedBlocks(entry.path())) {
            for (const std::string& line : block) {
                std::string word = firstWord(line);
                // Other commands in the docs are skipped, and a leading program name is replaced
                // by the binary under test: "build/trinketta --headless" runs it with "
                // --headless".
                if (word != "trinketta" && word != "build/trinketta") continue;
                SCOPED_TRACE(entry.path().filename().string() + ": " + line);
                std::string options = line.substr(line.find(word) + word.size());
                bool ownData = options.find("--data-dir") != std::string::npos;
                // Lines that name no data folder share one, so they run on what earlier lines
                // saved there.
                ShellRun run = game(options, ownData ? "" : "data");
                EXPECT_EQ(run.status, 0) << run.output;
            }
        }
    }
}
