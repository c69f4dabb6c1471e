/*
 * Turns the gesture the idle hint would show into text lines: one tap line, or a press, stepped
 * moves and a release, with a one-frame wait after each of them.
 */
#include "kit/HintLines.h"

#include <sstream>

#include "kit/IdleHint.h"

using namespace eng;

namespace {

constexpr int kStepsPerLeg = 8;

std::string pointLine(const char* verb, Vec2 p) {
    std::ostringstream s;
    s << verb << " " << static_cast<int>(p.x) << " " << static_cast<int>(p.y) << " 0";
    return s.str();
}

// Frame by frame along the straight line from `a` to `b`, as a finger drags.
void moveAlong(Vec2 a, Vec2 b, std::vector<std::string>& lines) {
    // Starts at 1 because the finger already rests on `a`; the last step has t = 1 and lands on
    // `b`. From x 100 to x 180 the moves go 110, 120 and so on up to 180.
    for (int i = 1; i <= kStepsPerLeg; ++i) {
        float t = static_cast<float>(i) / kStepsPerLeg;
        lines.push_back(pointLine("move", Vec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t)));
        lines.push_back("frames 1");
    }
}

}  // namespace

std::vector<std::string> currentHintLines() {
    HintPath path;
    if (!IdleHint::currentGesture(path)) return {};
    if (path.tap) {
        std::ostringstream s;
        s << "tap " << static_cast<int>(path.to.x) << " " << static_cast<int>(path.to.y);
        return {s.str()};
    }
    std::vector<std::string> lines{pointLine("down", path.from), "frames 1"};
    if (path.twoParts) {
        moveAlong(path.from, path.via, lines);
        moveAlong(path.via, path.to, lines);
    } else {
        moveAlong(path.from, path.to, lines);
    }
    lines.push_back(pointLine("up", path.to));
    lines.push_back("frames 1");
    return lines;
}
