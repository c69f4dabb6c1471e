/*
 * Builds short effects out of engine actions and hands them to the node or overlay they run on, so
 * the manager itself keeps no state between calls. Effects on a node ignore a null node. The two
 * screen overlays share one helper that covers the window and adds the picture to the effect
 * layer, and each ends its sequence with RemoveSelf.
 */
#include "kit/EffectManager.h"

#include <cstdlib>
#include <string>

#include "app/DesignSize.h"
#include "app/Layers.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/ParManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

// Above the hints and the dragged picture.
const int kOverlayZ = 200;
// Tools stand this far beyond their place when they start to fly in (design units, as placed).
const float kToolEntrance = kDesignWidth;

// A picture centred on the window and stretched to cover it exactly.
RefPtr<Sprite> addOverlay(const std::string& picture, uint8_t opacity) {
    auto overlay = Sprite::create(picture);
    Size win = Director::getInstance()->getWinSize();
    Size size = overlay->getContentSize();
    overlay->setPosition(win.width / 2, win.height / 2);
    // Each axis is scaled on its own, so the proportions may change: a 512 x 512 picture in a 1024
    // x 768 window gets scales 2 and 1.5. The test avoids dividing by zero for a picture without a
    // size.
    if (size.width > 0 && size.height > 0) overlay->setScale(win.width / size.width, win.height / size.height);
    overlay->setOpacity(opacity);
    EffectLayer::getInstance()->addChild(overlay.get(), kOverlayZ);
    return overlay;
}

}  // namespace

EffectManager* EffectManager::getInstance() {
    static EffectManager* instance = new EffectManager();
    return instance;
}

void EffectManager::playToFlatToInit(Node* node, float sx, float sy) {
    if (!node) return;
    // Another running action could fight over the scale. The steps use absolute scales, so a pop
    // that interrupts another still ends at (sx, sy); for 0.5 and 0.5 it passes through (0.55,
    // 0.35) and (0.45, 0.55).
    node->stopAllActions();
    node->runAction(Sequence::create(ScaleTo::create(0.1, 1.1f * sx, 0.7f * sy),
                                     ScaleTo::create(0.1, 0.9f * sx, 1.1f * sy), ScaleTo::create(0.1, sx, sy))
                        .get());
}

void EffectManager::addToolEffect(Node* node) {
    if (!node) return;
    SoundManager::getInstance()->playEffect("daojuchuxian.mp3");
    // The current position is taken as the end of the flight, so the node must already stand at
    // its final place when this is called.
    Vec2 home = node->getPosition();
    node->setVisible(true);
    node->setPositionX(home.x >= 512 ? home.x + kToolEntrance : home.x - kToolEntrance);
    // The wobble never finishes, so it is started by a callback once the flight is over instead of
    // being a step of the sequence.
    auto startWobble = [node] {
        node->runAction(
            RepeatForever::create(Sequence::create(RotateTo::create(0.5, -15), RotateTo::create(0.5, 15)).get()).get());
    };
    node->runAction(
        Sequence::create(EaseBackOut::create(MoveTo::create(0.6, home).get()), CallFunc::create(startWobble)).get());
}

void EffectManager::addDuiGou(Node* node, float sx, float sy) {
    if (!node) return;
    auto tick = Sprite::create("duigou.png");
    tick->setName("duigou");
    node->addChild(tick.get());
    // Anchored at the middle of its bottom edge, the tick squashes and stretches upwards from the
    // node's edge.
    tick->setAnchorPoint({0.5f, 0.0f});
    tick->setPosition(node->getContentSize().width / 2, 0);
    playToFlatToInit(tick.get(), sx, sy);
    ParManager::getInstance()->addWanChengXiaoParticle(node, false);
}

void EffectManager::addZhuanChang() {
    auto curtain = addOverlay("hei.png", 0);
    curtain->runAction(
        Sequence::create(FadeTo::create(0.5, 255), DelayTime::create(1.0), FadeTo::create(0.5, 0), RemoveSelf::create())
            .get());
}

void EffectManager::addPrintScreen() {
    SoundManager::getInstance()->playEffect("printscreen/xiangji.mp3");
    auto flash = addOverlay("printscreen/effect.png", 100);
    // Two pulses between opacity 100 and 255, 0.2 s in all.
    flash->runAction(Sequence::create(FadeTo::create(0.05, 255), FadeTo::create(0.05, 100), FadeTo::create(0.05, 255),
                                      FadeTo::create(0.05, 100), RemoveSelf::create())
                         .get());
}

void EffectManager::addZhaYan(Node* node) {
    if (!node) return;
    // Drawn once per node, so characters started apart blink out of step.
    double openFor = 1.5 + (std::rand() % 3) / 10.0;
    // The node is the closed lid, so it is hidden while the eye is open. The draw gives 1.5, 1.6
    // or 1.7 s; with 1.7 s one round lasts 1.8 s.
    node->runAction(
        RepeatForever::create(
            Sequence::create(Hide::create(), DelayTime::create(openFor), Show::create(), DelayTime::create(0.1)).get())
            .get());
}
