// The confirmation in the real game shows the finished piece off: a picture of
// it, whole, on the screen and at full strength, in front of the rays and
// between the ribbon (with its word) and the buttons, for all five kinds of
// jewellery and on the three screen shapes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameScript.h"

namespace fs = std::filesystem;

namespace {

// A node's place in the window: its lower left corner and its size, with y growing upwards.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float top() const { return y + h; }
};

// found is true only when the line is there and all four numbers of its box could be read.
struct NodeLine {
    bool found = false;
    int shown = 0, opacity = 0;
    Box box;
};

// The `print node PATH` line of `path` after `from` in the output.
NodeLine nodeLine(const std::string& output, const std::string& path, size_t from) {
    NodeLine line;
    // The space after the path keeps a longer name that starts the same way from matching.
    size_t at = output.find("node " + path + " ", from);
    if (at == std::string::npos) return line;
    // Cut down to the one line, so that a key absent here isn't picked up from the next node's
    // line.
    std::string text = output.substr(at, output.find('\n', at) - at);
    // Reads the number straight after the key, as 255 from "opacity=255". A missing key leaves the
    // value as it was, and the format has to match the value's type.
    auto number = [&text](const char* key, auto& value, const char* format) {
        size_t k = text.find(key);
        if (k != std::string::npos) std::sscanf(text.c_str() + k + std::string(key).size(), format, &value);
    };
    number("shown=", line.shown, "%d");
    number("opacity=", line.opacity, "%d");
    size_t b = text.find("box=");
    line.found = b != std::string::npos && std::sscanf(text.c_str() + b, "box=%f,%f,%f,%f", &line.box.x, &line.box.y,
                                                       &line.box.w, &line.box.h) == 4;
    return line;
}

// Touching the edge still counts as inside: a box at x = 0 that is 1280 wide fits a 1280 window.
bool inside(const Box& inner, float width, float height) {
    return inner.x >= 0 && inner.y >= 0 && inner.x + inner.w <= width && inner.y + inner.h <= height;
}

struct Shape {
    // Goes into the command line right after --size, so it may carry further options behind the
    // size.
    const char* size;
    float width, height;
    const char* scripts;  // the orders its screen plays through
    // One for each order played, as each order ends in a single confirmation.
    int confirmations;
};

// The echoed word marks the start of each block in the output, and the node lines are searched for
// from there.
const char* const kLook = "echo confirmation\nprint node zuopin\nprint node biaoti/text\nprint node queding\n"
                          "print node chongwan\nprint node guang\n";

}  // namespace

TEST(ConfirmShowsThePieceRun, ThePieceStandsWholeBetweenTheRibbonAndTheButtons) {
    // Must outlive the table below, which keeps only a pointer to its characters.
    const std::string all =
        "whole_necklace_order.txt earrings_order.txt bracelet_order.txt ring_order.txt brooch_order.txt";
    const Shape shapes[] = {
        {"1280x720", 1280, 720, all.c_str(), 5},
        {"1024x768", 1024, 768, "whole_necklace_order.txt earrings_order.txt", 2},
        {"2400x1080 --safe-left 80", 2400, 1080, "whole_necklace_order.txt earrings_order.txt", 2},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.size);
        std::istringstream in(scriptText(shape.scripts));
        std::string script;
        for (std::string line; std::getline(in, line);) {
            script += line + "\n";
            // The queries go in right behind the confirmation's screenshot, while the popup is on
            // show. The order scripts themselves stay as they are.
            if (line.rfind("screenshot ", 0) == 0 && line.find("confirmation") != std::string::npos) script += kLook;
        }
        fs::path folder = fs::temp_directory_path() / ("trinketta_confirm_piece_" + std::to_string(::getpid()));
        ShellRun run = playScript(script, folder, std::string("--size ") + shape.size);
        fs::remove_all(folder);
        ASSERT_EQ(run.status, 0) << run.output;
        int seen = 0;
        // The line end in the search tells the echoed word from a screenshot's name, where the
        // word is followed by more text.
        for (size_t at = run.output.find("confirmation\n"); at != std::string::npos;
             at = run.output.find("confirmation\n", at + 1)) {
            SCOPED_TRACE("confirmation " + std::to_string(++seen));
            NodeLine piece = nodeLine(run.output, "zuopin", at), word = nodeLine(run.output, "biaoti/text", at);
            NodeLine accept = nodeLine(run.output, "queding", at), again = nodeLine(run.output, "chongwan", at);
            // Stops here with a piece of the output if a node is absent, since a box of zeros
            // would make the comparisons below meaningless.
            ASSERT_TRUE(piece.found && word.found && accept.found && again.found) << run.output.substr(at, 900);
            EXPECT_EQ(piece.shown, 1);
            EXPECT_EQ(piece.opacity, 255) << "at full strength";
            EXPECT_TRUE(inside(piece.box, shape.width, shape.height)) << "whole on the screen";
            // At least a fifth of the window's height: more than 144 on a 720 window and 216 on a
            // 1080 one.
            EXPECT_GT(piece.box.h, shape.height * 0.2f) << "large enough to be seen";
            // y grows upwards, so the piece's top edge may reach the lower edge of the word but
            // not pass it. The two checks below do the same with the piece's lower edge and the
            // tops of the buttons.
            EXPECT_LE(piece.box.top(), word.box.y) << "below the ribbon's word";
            EXPECT_GE(piece.box.y, accept.box.top()) << "above the accept button";
            EXPECT_GE(piece.box.y, again.box.top()) << "above the make-again button";
            EXPECT_GT(word.box.w, 0) << "the ribbon has its word";
        }
        // Without this a run that printed no confirmation at all would pass, because the loop
        // would check nothing.
        EXPECT_EQ(seen, shape.confirmations) << run.output;
    }
}
