/*
 * Adds a driver command that plays random input from a seed and reports how the run went. The
 * handler checks its arguments, turns off the host's exit, runs the plan, then prints a summary
 * and the places reached. It fails on bad arguments, on a driver line that failed, or when the run
 * got stuck, and in the last case prints what is needed to replay it.
 */
#include "app/MonkeyCommand.h"

#include <cstdlib>
#include <sstream>

#include "engine/driver/Driver.h"
#include "engine/driver/Monkey.h"
#include "engine/platform/NumberText.h"

using eng::Driver;

namespace {

// One decimal is kept, so 12.34 virtual seconds print as 12.3s.
std::string summary(const eng::MonkeyPlan& plan, const eng::MonkeyResult& r) {
    std::ostringstream line;
    line.precision(1);
    line << std::fixed << "monkey seed=" << plan.seed << " events=" << r.events << " touches=" << r.touches
         << " virtual=" << r.seconds << "s places=" << r.places.size();
    return line.str();
}

}  // namespace

void registerMonkeyCommand(std::function<std::string()> where, std::function<std::vector<std::string>()> showTheWay) {
    auto run = [where = std::move(where), showTheWay = std::move(showTheWay)](const Driver::Args& a,
                                                                              std::string& error) {
        long long seed = 0, events = 0;
        double stuck = 600;
        // The seed's upper bound is the largest 32-bit unsigned value, so the cast into the plan
        // below loses nothing. The third argument is read only when given; otherwise stuck stays
        // at 600.
        if (!eng::parseIntegerIn(a[0], 0, 4294967295LL, seed) || !eng::parseIntegerIn(a[1], 1, 1000000000LL, events) ||
            (a.size() > 2 && !eng::parseNumberIn(a[2], 1, 1e7, stuck))) {
            error = "usage: monkey SEED EVENTS [STUCK_SECONDS] (whole numbers; seconds of virtual time)";
            return false;
        }
        Driver* d = Driver::getInstance();
        // The host's exit would end the run at the first "exit" or "disagree"; a player would launch again.
        if (!d->runLine("host missing onExit", error)) return false;
        eng::MonkeyPlan plan{static_cast<uint32_t>(seed), static_cast<long>(events), stuck, showTheWay};
        std::srand(plan.seed);  // the game's own random choices repeat too
        eng::MonkeyResult r = eng::runMonkey(plan, where);
        d->out(summary(plan, r));
        for (const auto& place : r.places) d->out("monkey place " + place);
        // The summary and places are already out by now, so a failed run still shows how far it
        // got.
        if (!r.failedLine.empty()) {
            error = "the monkey's line '" + r.failedLine + "' failed: " + r.error;
            return false;
        }
        if (!r.stuck) return true;
        for (const auto& line : r.lastLines) d->out("monkey last " + line);
        // Errors from the two prints go here, so they can't replace the message about being stuck.
        std::string ignored;
        d->runLine("print state", ignored);
        d->runLine("print tree", ignored);
        // The cast drops the fraction: a limit of 90.5 is reported as 90 s.
        error = "stuck for " + std::to_string(static_cast<int>(stuck)) + " s at " + r.stuckAt +
                " (the last lines above replay it)";
        return false;
    };
    Driver::getInstance()->addCommand("monkey", 2, 3, "SEED EVENTS [STUCK_SECONDS]", run, true);
}
