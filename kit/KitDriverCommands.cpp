#include "kit/KitDriverCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Layers.h"
#include "engine/driver/Driver.h"
#include "engine/scene/Director.h"
#include "kit/HeadManager.h"
#include "kit/DriverGrab.h"
#include "kit/DropWorkingPoint.h"

using namespace eng;

namespace {

using Args = Driver::Args;

void frame() { Director::getInstance()->advanceFrames(1); }

// Reads a[i] and a[i + 1] without looking at the size; both commands are registered with at least
// four arguments, which covers the index 2 used here.
bool parseFactors(const Args& a, size_t i, Vec2& out, std::string& error) {
    double x, y;
    if (!Driver::parseNumber(a[i], x) || !Driver::parseNumber(a[i + 1], y)) {
        error = "expected the working point's factors A B, got '" + a[i] + " " + a[i + 1] + "'";
        return false;
    }
    out = Vec2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

bool parseCount(const Args& a, size_t i, int fallback, int& out, std::string& error) {
    out = fallback;
    if (a.size() <= i) return true;
    double v;
    // The upper bound keeps the cast to int in range. "0", "2.5" and "200000" are refused; a
    // missing argument has already returned the fallback.
    if (!Driver::parseNumber(a[i], v) || v < 1 || v != std::floor(v) || v > 100000) {
        error = "expected a whole number of at least 1, got '" + a[i] + "'";
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

// What both commands share: the two nodes, the factors, and the press that must start a drag.
struct Gesture {
    Node* target = nullptr;
    Vec2 factors;
    Vec2 finger;
    Vec2 offset;  // working point − finger, as the picture stands now

    bool begin(Driver& d, const Args& a, std::string& error) {
        Node* from = d.findNode(a[0], error);
        if (!from) return false;
        target = d.findNode(a[1], error);
        if (!target || !parseFactors(a, 2, factors, error)) return false;
        finger = Driver::centreOf(from);
        Vec2 at = finger;
        if (!pressPicksUp(from, a[0], [&d, at] { d.touchDown(at); frame(); }, error)) {
            d.touchUp(finger);
            return false;
        }
        offset = dropWorkingOffset(carriedPicture(), factors);
        return true;
    }

    // Moves the finger so that the working point lands on `point`, then lets a frame pass.
    void aimAt(Driver& d, Vec2 point) {
        if (Node* image = carriedPicture()) offset = dropWorkingOffset(image, factors);
        finger = point - offset;
        d.touchMove(finger);
        frame();
    }
};

// Point i of n spread over the middle of the box, row by row, each row the other way round.
Vec2 rubPoint(const Rect& box, int i, int n) {
    // For n = 5 this gives 2 rows and 3 columns: points 0 to 2 cross the first row from left to
    // right, points 3 and 4 come back along the second at columns 2 and 1.
    int rows = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(n)))));
    int columns = (n + rows - 1) / rows;
    int row = i / columns, column = i % columns;
    if (row % 2 == 1) column = columns - 1 - column;
    auto spread = [](int k, int count) {
        // Keeps the points off the edges, between 10% and 90% of the side: three columns fall at
        // about 0.23, 0.5 and 0.77.
        return 0.1f + 0.8f * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
    };
    return {box.minX() + box.size.width * spread(column, columns), box.minY() + box.size.height * spread(row, rows)};
}

bool drop(Driver& d, const Args& a, std::string& error) {
    int steps;
    if (!parseCount(a, 4, 10, steps, error)) return false;
    Gesture g;
    if (!g.begin(d, a, error)) return false;
    // The working point travels from where the press put it to the target's centre.
    Vec2 from = g.finger + g.offset;
    Vec2 aim = Driver::centreOf(g.target);
    // Counts from 1 because the picture already stands at step 0; the last step has t = 1 and
    // lands on the aim itself.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        g.aimAt(d, from + (aim - from) * t);
    }
    d.touchUp(g.finger);
    return true;
}

bool rub(Driver& d, const Args& a, std::string& error) {
    int moves;
    if (!parseCount(a, 4, 1, moves, error)) return false;
    Gesture g;
    if (!g.begin(d, a, error)) return false;
    Rect box = g.target->getWorldBoundingBox();
    // A single move goes to the middle of the box.
    for (int i = 0; i < moves; ++i) g.aimAt(d, rubPoint(box, i, moves));
    d.touchUp(g.finger);
    return true;
}

bool underHidden(const Node* node) {
    for (const Node* n = node->getParent(); n; n = n->getParent())
        if (!n->isVisible()) return true;
    return false;
}

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

// Every hand the player sees now: the step's own tapping or gliding hand and the idle hint, each with its
// world box and whether all of it lies in the screen's safe area.
bool printHands(const Args&, std::string&) {
    Driver& d = *Driver::getInstance();
    Rect safe = Director::getInstance()->getSafeAreaRect();
    std::vector<std::string> lines;
    Node* scene = Director::getInstance()->getRunningScene();
    if (!scene) return true;
    // On the effect layer, or on a popup above the layers.
    std::vector<Node*> hands;
    scene->findDescendant([&hands](Node* n) {
        if (HeadManager::isHand(n) && n->isVisible() && !underHidden(n)) hands.push_back(n);
        return false;
    });
    for (Node* child : hands) {
        Rect box = child->getWorldBoundingBox();
        bool whole = box.minX() >= safe.minX() - 0.5f && box.minY() >= safe.minY() - 0.5f &&
                     box.maxX() <= safe.maxX() + 0.5f && box.maxY() <= safe.maxY() + 0.5f;
        lines.push_back("hand " + child->getName() + " box=" + number(box.minX()) + "," +
                        number(box.minY()) + "," + number(box.size.width) + "," +
                        number(box.size.height) + " whole=" + (whole ? "1" : "0"));
    }
    d.out("hands " + std::to_string(lines.size()));
    for (const std::string& line : lines) d.out(line);
    return true;
}

}  // namespace

void registerKitDriverCommands() {
    Driver* driver = Driver::getInstance();
    Driver& d = *driver;
    d.addCommand("drop", 4, 5, "FROM TARGET A B [STEPS]",
                 [&d](const Args& a, std::string& error) { return drop(d, a, error); });
    d.addCommand("rub", 5, 5, "FROM TARGET A B N",
                 [&d](const Args& a, std::string& error) { return rub(d, a, error); });
    d.addPrinter("hands", "", printHands);
    // drag-node too: a press that picks nothing up stops the script.
    d.setGrab(pressPicksUp);
}
