/*
 * Turns each slide into a start, an end and an action sequence, and runs them side by side with
 * one timer that ends the step. The timer does not look at the slides: its seconds have to cover
 * the longest delay plus travel, or the step changes while nodes are still moving.
 */
#include "workshops/steps/Slides.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "workshops/WorkshopView.h"

using namespace eng;

namespace {

void slide(Node* node, const Slide& s, Vec2 to, std::optional<float> fromX) {
    // The jump to the start comes before the delay, so the node waits there already shown.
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
    for (const Slide& s : slides) {
        Node* node = shop.part(s.node);
        if (!node) continue;
        Vec2 place = node->getPosition();
        // For a node standing at x 300, x = 100 ends at 400 with `by` set and at 100 without.
        Vec2 to = s.by ? place + Vec2(s.x, s.y.value_or(0)) : Vec2(s.x, s.y.value_or(place.y));
        std::optional<float> fromX;
        if (s.from) fromX = s.by ? place.x + *s.from : *s.from;
        if (s.shadow)
            if (Node* shadow = shop.getYingZi(node)) {
                std::optional<float> shadowFrom;
                // The shadow keeps its offset: node at 300, shadow at 310 and a start at -1024 put
                // the shadow at -1014.
                if (fromX) shadowFrom = shadow->getPositionX() + (*fromX - place.x);
                slide(shadow, {.seconds = s.seconds, .delay = s.delay, .hide = s.hide},
                      Vec2(shadow->getPositionX() + (to.x - place.x), shadow->getPositionY()), shadowFrom);
            }
        slide(node, s, to, fromX);
    }
    WorkshopView* view = &shop;
    // Runs later through `this`, so the step object must outlive the wait.
    shop.after(seconds, [this, view] {
        for (const char* path : shadowsAfter)
            if (Node* node = view->part(path))
                if (Node* shadow = view->getYingZi(node)) {
                    shadow->setPositionX(node->getPositionX());
                    shadow->setVisible(true);
                }
        view->changeStep(next);
    });
}
