#pragma once
// An off-screen picture that nodes can be drawn into, shown through its sprite,
// read back or saved as a PNG with alpha. Drawing happens at once when asked,
// headless too, so its content is ready before the next screenshot.

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace eng {

class RenderTexture : public Node {
public:
    static RefPtr<RenderTexture> create(int width, int height);
    const char* typeName() const override { return "RenderTexture"; }

    // Between begin() and end(), visit() draws nodes into the picture.
    void begin();
    void beginWithClear(Color4B color);
    // Draws `node` and its subtree where it stands in the world (its parents' transforms apply).
    void visitNode(Node* node);
    void end();
    void clear(Color4B color);

    Image newImage();
    bool saveToFile(const std::string& absolutePath);
    Sprite* getSprite() const { return sprite_.get(); }
    Texture* getTexture() const { return texture_.get(); }

private:
    RefPtr<Texture> texture_;
    RefPtr<Sprite> sprite_;
    bool drawing_ = false;
};

}  // namespace eng
