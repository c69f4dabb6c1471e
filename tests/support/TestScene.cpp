/*
 * Builds a scene wholly in code: a backdrop the size of the window, with a pulsing gem at its
 * centre that follows the finger. The gem's picture is computed pixel by pixel and kept in the
 * shared texture cache, and a touch listener tied to the gem moves it.
 */
#include "support/TestScene.h"

#include <cmath>

#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Interval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

// A round gem picture made in code, so the scene needs no resource files.
Texture* gemTexture() {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    // Later scenes reuse the cached picture, so the pixels are computed again only after the cache
    // has lost it.
    if (Texture* t = cache->getTextureForKey("test/gem")) return t;
    const int size = 96;
    const float half = size / 2.0f;
    Image img(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel centres scaled to -1..1: x = 0 gives (0.5 - 48) / 48, about -0.99.
            float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            float r = std::sqrt(dx * dx + dy * dy);
            uint8_t* p = img.pixels().data() + (static_cast<size_t>(y) * size + x) * 4;
            // A highlight off the centre: 1 at (-0.35, -0.35), fading to 0 at distance 1.
            float light = std::max(0.0f, 1.0f - std::sqrt((dx + 0.35f) * (dx + 0.35f) + (dy + 0.35f) * (dy + 0.35f)));
            p[0] = static_cast<uint8_t>(std::min(255.0f, 90 + 165 * light));
            p[1] = static_cast<uint8_t>(std::min(255.0f, 40 + 140 * light));
            p[2] = static_cast<uint8_t>(std::min(255.0f, 200 + 55 * light));
            p[3] = r <= 1 ? 255 : 0;
        }
    }
    return cache->addImage(img, "test/gem");
}

}  // namespace

RefPtr<Scene> createTestScene() {
    auto scene = Scene::create();
    Size win = Director::getInstance()->getWinSize();
    auto backdrop = LayerColor::create({255, 214, 226, 255}, win);
    backdrop->setName("backdrop");
    scene->addChild(backdrop.get());

    auto gem = Sprite::createWithTexture(gemTexture());
    gem->setName("gem");
    gem->setPosition(win.width / 2, win.height / 2);
    backdrop->addChild(gem.get());
    gem->runAction(RepeatForever::create(Sequence::create(EaseSineInOut::create(ScaleTo::create(0.8, 1.1f)),
                                                          EaseSineInOut::create(ScaleTo::create(0.8, 1.0f)))));

    auto listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The callbacks do not own the gem, so they must not run once it is gone.
    Sprite* g = gem.get();
    listener->onTouchBegan = [g](Touch* t, Event*) {
        // The bounding box is in the parent's space, so the touch is converted to that space
        // first.
        return g->getBoundingBox().containsPoint(g->getParent()->convertToNodeSpace(t->getLocation()));
    };
    listener->onTouchMoved = [g](Touch* t, Event*) { g->setPosition(g->getPosition() + t->getDelta()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), g);
    return scene;
}
