/*
 * Wears layers away under a dragged tool and reads the progress back from the layers themselves.
 * Entry brings in the tool and gauge, picking up starts the sound and the riding particle, each
 * move wears the layers under the point, and release decides whether to go on. The step keeps no
 * progress of its own, so a drag may end half way and the next one continues from the layers as
 * they stand.
 */
#include "workshops/steps/RubAway.h"

#include "engine/actions/Ease.h"
#include "engine/actions/Interval.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/ProgressBar.h"
#include "kit/ParManager.h"
#include "state/SoundManager.h"
#include "workshops/SlotState.h"
#include "workshops/WearAway.h"
#include "workshops/WorkshopView.h"

using namespace eng;

namespace {

constexpr double kGaugeSeconds = 0.5;

// Null when the gauge has no "bar" or that node is not a ProgressBar; the callers test for it.
ProgressBar* barOf(WorkshopView& shop, const char* gauge) {
    return dynamic_cast<ProgressBar*>(shop.part(std::string(gauge) + "/bar"));
}

}  // namespace

namespace workshop {

void showGauge(WorkshopView& shop, const char* path) {
    if (Node* gauge = shop.part(path)) {
        gauge->setVisible(true);
        gauge->setScale(0);
        gauge->runAction(EaseBackOut::create(ScaleTo::create(kGaugeSeconds, 1).get()).get());
    }
    if (ProgressBar* bar = barOf(shop, path)) bar->setPercentage(0);
}

void hideGauge(WorkshopView& shop, const char* path) {
    // Shrinks to scale 0 but stays visible; showGauge can grow the same node in again.
    if (Node* gauge = shop.part(path))
        gauge->runAction(EaseBackIn::create(ScaleTo::create(kGaugeSeconds, 0).get()).get());
}

}  // namespace workshop

void RubAway::enter(WorkshopView& shop) const {
    if (underPicture && !layers.empty() && *layers.front().under)
        shop.setPicture(shop.part(layers.front().under), underPicture.of(shop));
    workshop::bringTool(shop, tool.pick);
    if (*gauge) workshop::showGauge(shop, gauge);
}

void RubAway::picked(WorkshopView& shop) const {
    if (*loop) SoundManager::getInstance()->playLoopEffect(loop);
    workshop::attachRiding(shop, riding);
}

void RubAway::works(WorkshopView& shop, Vec2 point) const {
    // Gathered before anything wears, because the riding particle has to know whether this move
    // works at all, even when it does not.
    std::vector<const WornLayer*> rubbed;
    for (const WornLayer& layer : layers)
        if (shop.getIsClickNode(shop.part(layer.layer), point)) rubbed.push_back(&layer);
    if (riding.onlyWhileWorking)
        if (Node* node = shop.riding().get()) node->setVisible(!rubbed.empty());
    if (rubbed.empty()) return;
    if (*rubSound) SoundManager::getInstance()->playTimeEffect(rubSound, rubSoundGap);
    for (const WornLayer* worn : rubbed) {
        Node* layer = shop.part(worn->layer);
        if (workshop::wearAway(layer, perMove)) {
            workshop::burst(layer, burst);
            if (*worn->goneWith)
                if (Node* gone = shop.part(worn->goneWith)) gone->setVisible(false);
        }
        // Read after wearAway, so the shadow takes the opacity of this move and not of the last
        // one.
        if (*worn->shadow)
            if (Node* shadow = shop.part(worn->shadow)) shadow->setOpacity(layer->getOpacity());
        if (*worn->under) workshop::revealUnder(layer, shop.part(worn->under));
    }
    ProgressBar* bar = *gauge ? barOf(shop, gauge) : nullptr;
    if (!bar) return;
    float percent = 0;
    // The bar shows the mean over all layers, touched or not: two layers worn 100 and 40 give 70.
    // The list cannot be empty here, since rubbed was not.
    for (const WornLayer& layer : layers) percent += workshop::wornPercent(shop.part(layer.layer));
    bar->setPercentage(percent / static_cast<float>(layers.size()));
}

void RubAway::released(WorkshopView& shop) const {
    if (*loop) SoundManager::getInstance()->stopLoopEffect(loop);
    if (Node* node = shop.riding().get()) node->setVisible(false);
    // One layer with any opacity left ends the release here, before the tool is used up.
    for (const WornLayer& worn_layer : layers) {
        Node* layer = shop.part(worn_layer.layer);
        if (!layer || layer->getOpacity() != 0) return;
    }
    workshop::useUp(shop.part(tool.pick));
    shop.changeStep(next);
}

Node* RubAway::hintTarget(WorkshopView& shop) const {
    for (const WornLayer& worn : layers)
        if (Node* layer = shop.part(worn.layer); layer && layer->getOpacity() > 0) return layer;
    return nullptr;
}
