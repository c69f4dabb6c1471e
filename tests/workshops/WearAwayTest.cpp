/*
 * Checks wearing a layer away event by event, from full opacity down to nothing, while the layer
 * under it comes into view. Progress must stay below 100 until the very event that wears the layer
 * through, and that event is reported once.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "workshops/WearAway.h"

using namespace eng;

namespace {

TEST(WorkshopWearAway, ALayerWearsThroughOnItsLastEventAndShowsFullProgressExactlyThen) {
    // The count is 255 divided by the loss per event, rounded up: 255 / 2 = 127.5 gives 128, the
    // last event taking the single point left.
    struct Case {
        uint8_t perEvent;
        int events;  // from full opacity to worn through
    } cases[] = {{2, 128}, {5, 51}, {255, 1}};
    for (const Case& c : cases) {
        RefPtr<Node> layer = Node::create();
        RefPtr<Node> under = Node::create();
        int throughAt = 0;
        // Three events more than needed, to show that a worn layer stays at 0 and is not reported
        // again.
        for (int i = 1; i <= c.events + 3; ++i) {
            bool through = workshop::wearAway(layer.get(), c.perEvent);
            workshop::revealUnder(layer.get(), under.get());
            if (through) {
                EXPECT_EQ(throughAt, 0) << "worn through twice, per event " << int(c.perEvent);
                throughAt = i;
                EXPECT_EQ(workshop::wornPercent(layer.get()), 100.0f);
            } else if (!throughAt) {
                EXPECT_LT(workshop::wornPercent(layer.get()), 100.0f) << "event " << i;
            }
        }
        EXPECT_EQ(throughAt, c.events) << "per event " << int(c.perEvent);
        EXPECT_EQ(layer->getOpacity(), 0);
        EXPECT_EQ(under->getOpacity(), 255);
    }
}

}  // namespace
