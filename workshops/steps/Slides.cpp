/*
 * Starts the slides together as actions on the nodes and their shadows, then sets one timer for
 * the whole step. The timer runs on the step's own `seconds` and does not wait for the slides,
 * whose delays and lengths are separate.
 */
#include "workshops/steps/Slides.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "workshops/WorkshopView.h"

using namespace eng;

namespace {

// The starting x is applied at once, before any delay, so a delayed node waits at its starting
// place. Hiding comes last in the sequence, after the move.
void slide(Node* node, const Slide& s, Vec2 to, std::optional<float> fromX) {
    if (fromX) {
        node->setVisible(true);
        node->setPositionX(*fromX);
    }
    std::vector<RefPtr<Action>> steps;
    if (s.delay > 0) steps.push_back(DelayTime::create(s.delay));
    steps.push_back(MoveTo::create(s.seconds, to));
    if (s.hide) steps.push_back(Hide::create());
    node->runAction(Sequence::create(std::move(steps)).get());
}

}  // namespace

void Slides::enter(WorkshopView& shop) const {
    // Where each node ends up: a shadow shown at the end goes there, not where the last frame of the slide left
    // its node (a frame short of its place).
    std::vector<std::pair<std::string, float>> ends;
    for (const Slide& s : slides) {
        Node* node = shop.part(s.node);
        if (!node) continue;
        Vec2 place = node->getPosition();
        // With x = 50, a node standing at 300 goes to 350 if `by` is set and to 50 if not.
        Vec2 to = s.by ? place + Vec2(s.x, s.y.value_or(0)) : Vec2(s.x, s.y.value_or(place.y));
        ends.emplace_back(s.node, to.x);
        std::optional<float> fromX;
        if (s.from) fromX = s.by ? place.x + *s.from : *s.from;
        if (s.shadow)
            if (Node* shadow = shop.getYingZi(node)) {
                std::optional<float> shadowFrom;
                // The shadow shifts by as much as its node and so keeps its offset: node at 500
                // coming from -1024 is a shift of -1524, which starts a shadow at 510 from -1014.
                if (fromX) shadowFrom = shadow->getPositionX() + (*fromX - place.x);
                slide(shadow, {.seconds = s.seconds, .delay = s.delay, .hide = s.hide},
                      Vec2(shadow->getPositionX() + (to.x - place.x), shadow->getPositionY()), shadowFrom);
            }
        slide(node, s, to, fromX);
    }
    WorkshopView* view = &shop;
    // `ends` is copied since enter() has returned by the time this runs; the step itself is only
    // pointed to and has to outlive the timer.
    shop.after(seconds, [this, view, ends] {
        for (const char* path : shadowsAfter)
            if (Node* node = view->part(path))
                if (Node* shadow = view->getYingZi(node)) {
                    float x = node->getPositionX();
                    for (const auto& [slid, endX] : ends)
                        if (slid == path) x = endX;
                    shadow->setPositionX(x);
                    shadow->setVisible(true);
                }
        view->changeStep(next);
    });
}
