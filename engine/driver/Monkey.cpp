#include "engine/driver/Monkey.h"

#include <random>
#include <sstream>
#include <vector>

#include "engine/driver/Driver.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

constexpr size_t kKeptLines = 40;
constexpr int kMaxFingers = 12;
// Showings of the way in one go: a few popups deep, then the screen's gesture and its confirmation.
constexpr int kWayRounds = 6;
// After each, time for a closing popup to slide away before the next is looked for.
const char* const kSettle = "frames 30";

// Centres of what a player could aim at: shown, not transparent, of some size, on screen.
void collectTargets(Node* node, const Rect& screen, std::vector<Vec2>& out) {
    // A hidden or fully transparent node rules out its whole subtree. One that is too small or off
    // screen is only left out itself, and its children are still looked at.
    if (!node->isVisible() || node->getOpacity() == 0) return;
    Rect box = node->getWorldBoundingBox();
    if (box.size.width >= 4 && box.size.height >= 4 && screen.containsPoint(box.center())) out.push_back(box.center());
    for (const auto& child : node->getChildren()) collectTargets(child.get(), screen, out);
}

// Every choice draws from the one generator, so the order and number of draws are part of the
// result: an extra draw changes all later acts of a seed.
class Player {
public:
    explicit Player(const MonkeyPlan& plan) : random_(plan.seed) {
        Size s = Director::getInstance()->getWinSize();
        screen_ = Rect(0, 0, s.width, s.height);
    }

    // One act of the player, as driver lines.
    std::vector<std::string> nextAct() {
        // The limits are cumulative percentages: 30 tap anywhere, 25 tap a target, 10 drag, 7
        // several fingers, 4 back key, 2 background and 22 wait. A roll of 60 is a drag.
        int roll = pick(0, 99);
        if (roll < 30) return {"tap " + anywhere()};
        if (roll < 55) return {"tap " + aimed()};
        if (roll < 65) return {"drag " + aimed() + " " + aimed() + " " + std::to_string(pick(2, 12))};
        if (roll < 72) return fingers();
        if (roll < 76) return {"key back"};
        if (roll < 78) return {"background", "frames " + std::to_string(pick(0, 5)), "foreground"};
        return {"frames " + std::to_string(pick(1, 90))};
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    // Coordinates are cut to whole numbers, so the text of a line holds exactly the point that was
    // played.
    static std::string at(Vec2 p) {
        std::ostringstream s;
        s << static_cast<int>(p.x) << " " << static_cast<int>(p.y);
        return s.str();
    }
    Vec2 randomPoint() {
        // Both ends of the range can be drawn, hence the -1: a width of 1024 gives 0 to 1023.
        return Vec2(static_cast<float>(pick(0, static_cast<int>(screen_.size.width) - 1)),
                    static_cast<float>(pick(0, static_cast<int>(screen_.size.height) - 1)));
    }
    std::string anywhere() { return at(randomPoint()); }
    std::string aimed() {
        std::vector<Vec2> targets;
        if (Scene* scene = Director::getInstance()->getRunningScene()) collectTargets(scene, screen_, targets);
        // With no scene or nothing to aim at, the act still happens, at a random point.
        if (targets.empty()) return anywhere();
        return at(targets[static_cast<size_t>(pick(0, static_cast<int>(targets.size()) - 1))]);
    }
    // Several fingers down in one frame, moved, and lifted in another order.
    std::vector<std::string> fingers() {
        int n = pick(2, kMaxFingers);
        std::vector<std::string> lines;
        std::vector<Vec2> where;
        for (int f = 0; f < n; ++f) {
            where.push_back(randomPoint());
            lines.push_back("down " + at(where.back()) + " " + std::to_string(f));
        }
        lines.push_back("frames 1");
        for (int f = 0; f < n; ++f) lines.push_back("move " + at(randomPoint()) + " " + std::to_string(f));
        lines.push_back("frames 1");
        // Each finger is lifted at a fresh random point, not where it was last moved.
        for (int f = n - 1; f >= 0; --f) lines.push_back("up " + at(randomPoint()) + " " + std::to_string(f));
        return lines;
    }

    std::mt19937 random_;
    Rect screen_;
};

// Without an Application nothing can ask to quit, so the run goes on to its other limits.
bool gameEnded() {
    Application* app = Application::getInstance();
    return app && app->isQuitRequested();
}

}  // namespace

MonkeyResult runMonkey(const MonkeyPlan& plan, const std::function<std::string()>& where) {
    MonkeyResult result;
    Player player(plan);
    Director* director = Director::getInstance();
    Driver* driver = Driver::getInstance();
    const double start = director->getTotalTime();
    std::string place = where();
    double placeSince = start;
    result.places.insert(place);
    double helpedAt = start;
    auto playLines = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            result.lastLines.push_back(line);
            if (result.lastLines.size() > kKeptLines) result.lastLines.pop_front();
            if (line.rfind("tap", 0) == 0 || line.rfind("drag", 0) == 0 || line.rfind("down", 0) == 0)
                ++result.touches;
            std::string error;
            if (!driver->runLine(line, error)) {
                result.failedLine = line;
                result.error = error;
                return false;
            }
        }
        return true;
    };
    while (result.events < plan.events && !gameEnded()) {
        std::vector<std::string> act = player.nextAct();  // drawn even when not played: a seed replays alike
        double waited = director->getTotalTime();
        // Once a quarter of the watch has passed without a move on, shown the way every
        // sixtieth of it (10 s of 600), all of it at once: popups over popups closed one after
        // another, then the screen's own gesture. Shown a bit at a time, random play reopens
        // between two showings what a close has closed, and the gesture never comes.
        if (plan.showTheWay && waited - placeSince >= plan.stuckSeconds / 4 &&
            waited - helpedAt >= plan.stuckSeconds / 60) {
            helpedAt = waited;
            for (int round = 0; round < kWayRounds && where() == place; ++round) {
                std::vector<std::string> way = plan.showTheWay();
                if (way.empty()) break;
                way.push_back(kSettle);
                if (!playLines(way)) return result;
            }
        } else if (!playLines(act)) {
            return result;
        }
        ++result.events;
        double now = director->getTotalTime();
        std::string here = where();
        if (here != place) {
            place = here;
            placeSince = now;
            result.places.insert(place);
        } else if (now - placeSince >= plan.stuckSeconds) {
            result.stuck = true;
            result.stuckAt = place;
            break;
        }
    }
    result.seconds = director->getTotalTime() - start;
    return result;
}

}  // namespace eng
