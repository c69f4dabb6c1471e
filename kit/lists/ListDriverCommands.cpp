/*
 * Lets a script work the decoration lists. list-drop plays a whole drag as touches with a frame
 * run after each press and move, so the list's own touch handlers do the placing; it finds the
 * list through the icon. list-scroll and the list printer instead act on the first shown list of
 * the running scene. A command that fails returns false and leaves its reason in the error string.
 */
#include "kit/lists/ListDriverCommands.h"

#include <cmath>
#include <string>

#include "engine/driver/Driver.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/DriverGrab.h"
#include "kit/DropWorkingPoint.h"
#include "kit/NodePlace.h"
#include "kit/lists/DecorationListView.h"

using namespace eng;

namespace {

using Args = Driver::Args;

// Far enough across the column to pick an icon up (more than 60 design units).
const float kPickUpMove = 80.0f;

void frame() { Director::getInstance()->advanceFrames(1); }

// A node's own flag is not enough, since one hidden ancestor hides it too. Null counts as shown,
// so callers check for it first.
bool shown(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The first list on the stage that is not hidden, depth first.
ListView* shownList(Node* node) {
    if (!node) return nullptr;
    if (auto* list = dynamic_cast<ListView*>(node); list && shown(list)) return list;
    for (const auto& child : node->getChildren())
        if (ListView* found = shownList(child.get())) return found;
    return nullptr;
}

// Writes out only on success, so a caller's default survives a refusal. With least 1, "5" passes
// while "0", "2.5" and "100001" are refused; the upper limit also keeps the cast within int.
bool parseWhole(const std::string& text, int least, int& out, std::string& error) {
    double v;
    if (!Driver::parseNumber(text, v) || v != std::floor(v) || v < least || v > 100000) {
        error = "expected a whole number of at least " + std::to_string(least) + ", got '" + text + "'";
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool listDrop(Driver& d, const Args& a, std::string& error) {
    int steps = 10;
    if (a.size() > 2 && !parseWhole(a[2], 1, steps, error)) return false;
    auto* icon = dynamic_cast<ListIconView*>(d.findNode(a[0], error));
    if (!icon) {
        // A reason already given by findNode is kept; this text covers a node that was found but
        // is of another type.
        if (error.empty()) error = a[0] + " is no list icon";
        return false;
    }
    Node* target = d.findNode(a[1], error);
    auto* list = dynamic_cast<ListView*>(icon->getListView());
    if (!target || !list) {
        if (error.empty()) error = a[0] + " belongs to no list";
        return false;
    }
    Vec2 finger = Driver::centreOf(icon);
    Vec2 aim = Driver::centreOf(target);
    float away = kPickUpMove * kit::designScale();
    // The pull runs across the column, towards the target's side: in a vertical list a target left
    // of the finger gives -away on x and 0 on y.
    Vec2 across = list->getDirection() == LIST_VERTICAL ? Vec2(aim.x < finger.x ? -away : away, 0)
                                                        : Vec2(0, aim.y < finger.y ? -away : away);
    // The icon is picked up by the move out of the column, not by the press.
    auto pressAndPull = [&d, &finger, across] {
        // The finger is captured by reference, so the path below and the release both start from
        // where the pull ended.
        d.touchDown(finger);
        frame();
        finger = finger + across;
        d.touchMove(finger);
        frame();
    };
    if (!pressPicksUp(icon, a[0], pressAndPull, error)) {
        // Release even on failure, or the press would still be held when the next command runs.
        d.touchUp(finger);
        error += " (locked, spent or hidden icons are not picked up)";
        return false;
    }
    const Vec2 factors(DecorationListView::kWorkA, DecorationListView::kWorkB);
    // The path is laid out for the copy's working point, not the finger, because the working point
    // decides which slot is hit.
    Vec2 from = finger + dropWorkingOffset(carriedPicture(), factors);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // The offset is taken off again to get the finger, and is measured anew each step in case
        // the copy's size changes. With 10 steps, step 5 is halfway and step 10 puts the working
        // point on the target's centre. If no copy is carried, the finger stays where it was.
        if (Node* now = carriedPicture()) finger = from + (aim - from) * t - dropWorkingOffset(now, factors);
        d.touchMove(finger);
        frame();
    }
    d.touchUp(finger);
    return true;
}

bool listScroll(const Args& a, std::string& error) {
    int index;
    if (!parseWhole(a[0], 0, index, error)) return false;
    ListView* list = shownList(Director::getInstance()->getRunningScene());
    if (!list || !list->getTable()) {
        error = "no list is shown";
        return false;
    }
    // Indexes count from 0, so a list of 8 icons takes 0 to 7.
    if (index >= static_cast<int>(list->getIcons().size())) {
        error = "the list has " + std::to_string(list->getIcons().size()) + " icons, no icon " + a[0];
        return false;
    }
    TableView* table = list->getTable();
    Vec2 cell = table->cellPosition(index);
    Size size = list->getIconSize(index);
    // The offset brings the cell's top edge to the top of the view: with a view 600 high and a
    // cell 100 high at y 700 it is -200, and the cell then spans 500 to 600.
    if (list->getDirection() == LIST_VERTICAL)
        table->setContentOffset(Vec2(0, table->getViewSize().height - cell.y - size.height));
    else
        table->setContentOffset(Vec2(-cell.x, 0));
    return true;
}

bool printList(Driver& d, std::string& error) {
    ListView* list = shownList(Director::getInstance()->getRunningScene());
    if (!list) {
        // No list on the stage is a valid answer for a script, not an error.
        d.out("list none");
        return true;
    }
    (void)error;
    std::string inView;
    for (const auto& icon : list->getIcons()) {
        // Icons without a parent are not on the stage, so they have no screen position to test.
        // For the rest the centre decides, and a partly cut icon can still be reported.
        if (!icon->getParent() || !shown(icon.get())) continue;
        Vec2 centre = Driver::centreOf(icon.get());
        if (list->getTable() && list->getTable()->getViewRect().containsPoint(centre))
            inView += " " + icon->getName() + "#" + std::to_string(icon->getTag());
    }
    auto* decorations = dynamic_cast<DecorationListView*>(list);
    Node* sure = decorations ? decorations->getSure() : nullptr;
    // Lists of another class have no "sure" to ask for and report 0.
    d.out(std::string("list ") + list->typeName() + " icons " + std::to_string(list->getIcons().size()) + " sure " +
          (sure && sure->isVisible() ? "1" : "0") + " in view" + (inView.empty() ? " none" : inView));
    return true;
}

}  // namespace

// The argument counts given here are what let the handlers read a[0] and a[1] unchecked; only the
// optional STEPS is tested for.
void registerListDriverCommands() {
    Driver* driver = Driver::getInstance();
    Driver& d = *driver;
    d.addCommand("list-drop", 2, 3, "ICON TARGET [STEPS]",
                 [&d](const Args& a, std::string& error) { return listDrop(d, a, error); });
    d.addCommand("list-scroll", 1, 1, "INDEX", [](const Args& a, std::string& error) { return listScroll(a, error); });
    d.addPrinter("list", "", [&d](const Args&, std::string& error) { return printList(d, error); });
}
