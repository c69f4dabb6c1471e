/*
 * Replaces the drawing of a group's children with one picture of them, and undoes it on release.
 * The group is rendered to a texture, its colours are corrected, and only then are the children
 * switched off, so any earlier failure leaves the group drawing as before. Each composed group is
 * remembered with its picture and the children it hid.
 */
#include "app/StillLayers.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

// Exact comparison is meant: even a slight shift or scale counts as elsewhere, since the picture
// is placed at the group's origin at window size.
bool atWindowOrigin(Node* node) {
    AffineTransform t = node->getNodeToWorldTransform();
    return t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1 && t.tx == 0 && t.ty == 0;
}

// A target drawn into from transparent holds colours multiplied by their
// coverage; a picture is drawn as straight colour over what lies under it, so
// the colours are divided back, and the picture then blends as its layers did.
void unpremultiply(Image& image) {
    std::vector<uint8_t>& p = image.pixels();
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
        unsigned a = p[i + 3];
        // Zero alpha would divide by zero, and full alpha leaves the colour unchanged.
        if (a == 0 || a == 255) continue;
        // Half of a is added to round to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128
        // = 128. The cap keeps a colour larger than its alpha from wrapping past 255.
        for (size_t k = 0; k < 3; ++k) p[i + k] = static_cast<uint8_t>(std::min(255u, (p[i + k] * 255u + a / 2) / a));
    }
}

}  // namespace

void StillLayers::compose(Node* group) {
    if (!group || !group->isVisible()) return;
    if (!atWindowOrigin(group)) {
        log("still layers: %s is not at the window's origin; drawn layer by layer", group->getName().c_str());
        return;
    }
    Size win = Director::getInstance()->getWinSize();
    RefPtr<RenderTexture> target = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!target) return;
    target->beginWithClear(Color4B(0, 0, 0, 0));
    target->visitNode(group);
    // The pixels are read while the target is still the one being drawn into, before end.
    Image image = target->newImage();
    target->end();
    if (image.empty()) return;
    unpremultiply(image);
    RefPtr<Texture> texture = Texture::createFromImage(std::move(image));
    RefPtr<Sprite> picture = texture ? Sprite::createWithTexture(texture.get()) : nullptr;
    if (!picture) return;
    Group made;
    for (const auto& child : group->getChildren()) {
        // Children already not drawn are left off the list, so release won't switch on something
        // that was off before.
        if (!child->isVisible() || !child->isDrawn()) continue;
        child->setDrawn(false);
        made.hidden.emplace_back(child.get());
    }
    picture->setName("still_layers");
    picture->setAnchorPoint(Vec2(0, 0));
    // Added after the loop, or the picture would be hidden with the rest; the low order puts it
    // behind its siblings.
    group->addChild(picture.get(), -1000);
    made.picture = picture.get();
    groups_.push_back(std::move(made));
}

void StillLayers::release() {
    for (Group& g : groups_) {
        // The references are weak, so a picture or child destroyed in the meantime is skipped.
        if (Node* picture = g.picture.get()) picture->removeFromParent();
        for (WeakRef<Node>& child : g.hidden)
            if (Node* node = child.get()) node->setDrawn(true);
    }
    groups_.clear();
}
