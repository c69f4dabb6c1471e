#pragma once
// A picture on screen. A sprite whose file is missing draws nothing but keeps
// the size it had (the layout's, or 0 for a new one); the texture cache has
// logged the name.

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite : public Node {
public:
    static RefPtr<Sprite> create();
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> createWithTexture(Texture* texture);
    Sprite();
    const char* typeName() const override { return "Sprite"; }

    // Changes the picture and takes its size; an empty name empties the sprite, a missing file
    // leaves it without a picture at its present size.
    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // The file name the picture came from ("" for pictures made at run time).
    const std::string& getFile() const { return file_; }
    // Part of the picture, in its pixels with y down.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendMode(BlendMode b) { blend_ = b; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) override;
    void describe(JsonWriter& out) const override;

private:
    RefPtr<Texture> texture_;
    std::string file_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace eng
