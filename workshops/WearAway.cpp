/*
 * Reads and writes all wearing progress as the layer's opacity, so the functions keep no state of
 * their own.
 */
#include "workshops/WearAway.h"

namespace workshop {

bool wearAway(eng::Node* layer, uint8_t perEvent) {
    if (!layer || layer->getOpacity() == 0) return false;
    // Strictly greater, so the unsigned subtraction cannot wrap: at 10 per event, 255 is down to 5
    // after 25 events and the 26th gives 0.
    if (layer->getOpacity() > perEvent) {
        layer->setOpacity(static_cast<uint8_t>(layer->getOpacity() - perEvent));
        return false;
    }
    layer->setOpacity(0);
    return true;
}

float wornPercent(const eng::Node* layer) {
    if (!layer) return 0;
    return static_cast<float>(255 - layer->getOpacity()) / 255.0f * 100.0f;
}

void revealUnder(const eng::Node* layer, eng::Node* revealed) {
    if (layer && revealed) revealed->setOpacity(static_cast<uint8_t>(255 - layer->getOpacity()));
}

}  // namespace workshop
