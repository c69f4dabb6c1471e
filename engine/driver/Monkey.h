#pragma once
// A seeded random player: taps anywhere and on things, drags, up to twelve
// fingers at once, the back key, background and foreground, and waits. Every
// act is a driver line, so a run repeats exactly from its seed and its last
// lines replay as a script.
//
// A watchdog asks the game where it is (its own words: scene, view, step...);
// when that has not changed for `stuckSeconds` of virtual time, the run stops
// and reports the screen as one the player cannot get off. Some steps want one
// deliberate gesture random play rarely finishes (a drop on one spot); after a
// quarter of that time without a move on, the player plays, now and then, what
// the game says moves it on (its hint's gesture, a popup's close), so only a
// screen nothing moves on counts as stuck.

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace eng {

struct MonkeyPlan {
    uint32_t seed = 1;
    long events = 10000;
    double stuckSeconds = 600;
    // Driver lines of what moves the screen on, as the game would show it a child; empty for none.
    std::function<std::vector<std::string>()> showTheWay;
};

struct MonkeyResult {
    long events = 0;
    long touches = 0;  // finger downs
    double seconds = 0;  // virtual time the run took
    std::set<std::string> places;  // every answer of `where`
    bool stuck = false;
    std::string stuckAt;
    std::string failedLine, error;  // a line the driver refused (a monkey bug, not the game's)
    std::deque<std::string> lastLines;  // the most recent lines, oldest first
};

MonkeyResult runMonkey(const MonkeyPlan& plan, const std::function<std::string()>& where);

}  // namespace eng
