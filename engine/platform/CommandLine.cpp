/*
 * Turns command-line words into LaunchOptions, or into one line of text saying what is wrong. The
 * arguments are walked once from left to right and each option writes its own field, so a repeated
 * option keeps its last value. The first bad one ends the reading, and fields set before it stay
 * changed. A single value is checked as it is read, but the cut-out is compared with the screen
 * width only at the end.
 */
#include "engine/platform/CommandLine.h"

#include "engine/platform/NumberText.h"
#include "engine/platform/ScreenLimits.h"

namespace eng {

namespace {
// False with `error` set for text that is no size, or a size the game cannot draw.
bool parseSize(const std::string& text, Size& out, std::string& error) {
    // "2400x1080" splits at index 4 into "2400" and "1080". A second x stays in the right part,
    // which is then no whole number and is refused.
    size_t x = text.find('x');
    long long w = 0, h = 0;
    // Zero, or a side above 2^30, is refused here as no size; anything between goes on to
    // screenSizeDrawable, whose text names the real limits.
    if (x == std::string::npos || !parseIntegerIn(text.substr(0, x), 1, 1LL << 30, w) ||
        !parseIntegerIn(text.substr(x + 1), 1, 1LL << 30, h)) {
        error = "bad --size '" + text + "' (want WxH, e.g. 2400x1080)";
        return false;
    }
    std::string why;
    if (!screenSizeDrawable(w, h, why)) {
        error = "--size " + why;
        return false;
    }
    out = Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}
}  // namespace

const char* commandLineUsage() {
    return "usage: trinketta [--fullscreen] [--size WxH] [--headless] [--script FILE] [--safe-left PX]\n"
           "                 [--data-dir DIR] [--resources DIR] [--version] [--help]\n"
           "  --fullscreen     start in fullscreen (F11 or Alt+Enter switch; the choice is remembered)\n"
           "  --size WxH       the game's screen in pixels; without it the window fills most of\n"
           "                   the screen (headless: 1280x720)\n"
           "  --headless       no window, no sound card; commands from --script or standard input\n"
           "  --script FILE    automation script (implies --headless)\n"
           "  --safe-left PX   width of a display cut-out on the left\n"
           "  --data-dir DIR   where settings live\n"
           "  --resources DIR  the runtime resource folder\n"
           "  --version        print the version and stop\n"
           "  --help, -h       print this help and stop\n";
}

// `args` must not hold the program's own name: it would be refused as an unknown option.
bool parseCommandLine(const std::vector<std::string>& args, LaunchOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` past the value so that the loop does not read it as an option. The next
        // argument is taken whatever it looks like, even with leading dashes.
        auto value = [&](std::string& dest) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            dest = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
            out.headless = true;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!parseSize(v, out.size, error)) return false;
            out.sizeGiven = true;
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
        } else if (a == "--version") {
            out.showVersion = true;
        } else if (a == "--safe-left") {
            if (!value(v)) return false;
            double px = 0;
            if (!parseNumberIn(v, 0, 4096, px)) {
                error = "bad --safe-left '" + v + "' (want a number of pixels, 0 to 4096)";
                return false;
            }
            out.safeLeft = static_cast<float>(px);
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--resources") {
            if (!value(out.resources)) return false;
        } else if (a == "--help" || a == "-h") {
            // Only a flag: reading goes on, so a bad option after it still fails the call.
            out.showHelp = true;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // A cut-out as wide as the screen would push the bar's buttons off it.
    if (out.safeLeft >= out.size.width / 2) {
        // The limit is half the width, tested after the loop because --size may follow
        // --safe-left. At the default 1280, 639 passes and 640 is refused.
        error = "--safe-left " + std::to_string(static_cast<int>(out.safeLeft)) + " leaves no room on a screen " +
                std::to_string(static_cast<int>(out.size.width)) + " wide";
        return false;
    }
    return true;
}

}  // namespace eng
