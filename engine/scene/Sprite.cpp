#include "engine/scene/Sprite.h"

#include "engine/base/JsonWriter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace eng {

RefPtr<Sprite> Sprite::create() {
    auto s = makeRef<Sprite>();
    s->init();
    return s;
}

RefPtr<Sprite> Sprite::create(const std::string& file) {
    auto s = create();
    s->setTexture(file);
    return s;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture) {
    auto s = create();
    s->setTexture(texture);
    return s;
}

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    Texture* t = file.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(file);
    texture_ = t;
    rect_ = t ? Rect(Vec2(), t->getContentSize()) : Rect();
    // A picture that is missing keeps the size the sprite has (the layout's): a button whose
    // picture is gone still takes its taps, so no screen is left without a way on.
    if (t || file.empty()) setContentSize(rect_.size);
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    file_ = texture ? texture->getPath() : "";
    rect_ = texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
    setContentSize(rect_.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) {
    if (!texture_ || opacity == 0) return;
    Rect src = rect_;
    if (flipX_) src = Rect(src.maxX(), src.minY(), -src.size.width, src.size.height);
    if (flipY_) src = Rect(src.minX(), src.maxY(), src.size.width, -src.size.height);
    renderer.drawQuad(texture_.get(), toWorld, getContentSize(), src, Color4B(color, opacity), blend_);
}

void Sprite::describe(JsonWriter& out) const { out.field("texture", file_); }

}  // namespace eng
