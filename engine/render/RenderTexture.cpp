/*
 * Draws nodes into a texture by pushing it as the renderer's target and popping it afterwards.
 * drawing_ records whether the target is pushed, so visitNode works only between begin() and
 * end(), while clear() and newImage() open and close the target themselves when needed. The sprite
 * shares the texture and so shows whatever was drawn.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

RefPtr<RenderTexture> RenderTexture::create(int width, int height) {
    auto texture = Texture::createRenderTarget(width, height);
    if (!texture) {
        log("render texture: bad size %dx%d", width, height);
        return nullptr;
    }
    auto rt = makeRef<RenderTexture>();
    rt->texture_ = texture;
    rt->sprite_ = Sprite::createWithTexture(texture.get());
    rt->sprite_->setAnchorPoint(Vec2(0, 0));
    rt->addChild(rt->sprite_.get());
    rt->setContentSize(texture->getContentSize());
    return rt;
}

void RenderTexture::begin() {
    Renderer* r = Director::getInstance()->getRenderer();
    // A second begin() does nothing, so pushes do not nest and one end() closes them.
    if (!r || drawing_) return;
    r->pushTarget(texture_.get());
    drawing_ = true;
}

void RenderTexture::beginWithClear(Color4B color) {
    begin();
    if (drawing_) Director::getInstance()->getRenderer()->clear(color);
}

void RenderTexture::visitNode(Node* node) {
    Renderer* r = Director::getInstance()->getRenderer();
    if (!node || !r || !drawing_) return;
    // The parent's transform, opacity and colour are handed in, as the walk starts at this node
    // and not at the scene's root.
    Node* parent = node->getParent();
    AffineTransform parentToWorld = parent ? parent->getNodeToWorldTransform() : AffineTransform::identity();
    uint8_t opacity = parent ? parent->getDisplayedOpacity() : 255;
    Color3B color = parent ? parent->getDisplayedColor() : Color3B::white();
    node->visit(*r, parentToWorld, opacity, color);
}

void RenderTexture::end() {
    if (!drawing_) return;
    Director::getInstance()->getRenderer()->popTarget();
    drawing_ = false;
}

void RenderTexture::clear(Color4B color) {
    bool wasDrawing = drawing_;
    if (!wasDrawing) begin();
    if (drawing_) Director::getInstance()->getRenderer()->clear(color);
    if (!wasDrawing) end();
}

Image RenderTexture::newImage() {
    Renderer* r = Director::getInstance()->getRenderer();
    if (!r) return Image();
    // A target the caller had open stays open afterwards.
    bool wasDrawing = drawing_;
    if (!wasDrawing) begin();
    // If a frame is being recorded, this plays it, including the push just recorded; the pop in
    // end() then acts on the device directly.
    Image img = r->readPixels();
    if (!wasDrawing) end();
    return img;
}

bool RenderTexture::saveToFile(const std::string& absolutePath) {
    Image img = newImage();
    if (img.empty()) {
        log("render texture: nothing to save to %s", absolutePath.c_str());
        return false;
    }
    return img.savePNG(absolutePath);
}

}  // namespace eng
