#pragma once
#include "engine/scene/Node.h"

namespace eng {

// A flat rectangle of colour (backgrounds, dimmers, test scenes).
class LayerColor : public Node {
public:
    static RefPtr<LayerColor> create(Color4B color, Size size);
    const char* typeName() const override { return "LayerColor"; }
    void draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) override;
};

}  // namespace eng
