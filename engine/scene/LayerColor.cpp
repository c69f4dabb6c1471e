/*
 * Fills a node's content rectangle with one flat colour, stored as the node's own tint and
 * opacity.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace eng {

RefPtr<LayerColor> LayerColor::create(Color4B color, Size size) {
    auto l = makeRef<LayerColor>();
    l->setColor({color.r, color.g, color.b});
    l->setOpacity(color.a);
    l->setContentSize(size);
    // With cascading on, a black dimmer would multiply its children to black.
    l->setCascadeColorEnabled(false);
    l->setCascadeOpacityEnabled(false);
    return l;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) {
    renderer.drawQuad(nullptr, toWorld, getContentSize(), Rect(0, 0, 1, 1), Color4B(color, opacity));
}

}  // namespace eng
