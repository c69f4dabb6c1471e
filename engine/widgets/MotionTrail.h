#pragma once
// A fading ribbon behind a moving node. The trail samples its own world position
// every frame, keeps a point each time it has gone `minSegment` pixels further,
// and draws textured quads between the points that fade out over `fadeTime`.
// Move the trail node itself (to follow a dragged picture, place it there).

#include <deque>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class MotionTrail : public Node {
public:
    // A missing texture draws a flat ribbon of the colour (the texture cache logs the name).
    static RefPtr<MotionTrail> create(float fadeTime, float minSegment, float strokeWidth, Color3B color,
                                      const std::string& textureFile);
    const char* typeName() const override { return "MotionTrail"; }

    // Forgets the points: the ribbon starts again from where the node stands.
    void reset();
    size_t pointCount() const { return points_.size(); }
    Texture* getTexture() const { return texture_.get(); }
    float getStrokeWidth() const { return stroke_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) override;
    void describe(JsonWriter& out) const override;

private:
    struct Point {
        Vec2 at;    // world space
        float age;  // seconds since it was laid
    };
    Vec2 worldAnchor() const;

    float fadeTime_ = 1;
    float minSegment_ = 1;
    float stroke_ = 10;
    RefPtr<Texture> texture_;
    std::string file_;
    std::deque<Point> points_;
};

}  // namespace eng
