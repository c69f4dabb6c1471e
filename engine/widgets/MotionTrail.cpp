/*
 * Lays points along the node's path and draws the ribbon through them. update ages the points,
 * drops the expired ones and lays new ones; draw works on a copy with the node's present place
 * added at the end. Points stay in world space and in order of age, oldest first, so draw ignores
 * the transform it is given.
 */
#include "engine/widgets/MotionTrail.h"

#include <algorithm>
#include <vector>

#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {
// draw divides by the fade time, so create lets nothing smaller through; its negated test catches
// NaN as well.
constexpr float kShortestFade = 1.0f / 60;

Vec2 unit(Vec2 v) {
    float len = v.length();
    return len > 1e-4f ? v / len : Vec2();
}
}  // namespace

RefPtr<MotionTrail> MotionTrail::create(float fadeTime, float minSegment, float strokeWidth, Color3B color,
                                        const std::string& textureFile) {
    auto trail = makeRef<MotionTrail>();
    trail->init();
    if (!(fadeTime >= kShortestFade)) {
        log("motion trail: fade time %g too short; using one frame", static_cast<double>(fadeTime));
        fadeTime = kShortestFade;
    }
    trail->fadeTime_ = fadeTime;
    trail->minSegment_ = std::max(0.0f, minSegment);
    trail->stroke_ = std::max(0.0f, strokeWidth);
    trail->setColor(color);
    trail->file_ = textureFile;
    if (!textureFile.empty()) trail->texture_ = Director::getInstance()->getTextureCache()->addImage(textureFile);
    return trail;
}

void MotionTrail::reset() { points_.clear(); }

Vec2 MotionTrail::worldAnchor() const { return convertToWorldSpaceAR(Vec2()); }

void MotionTrail::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionTrail::update(float dt) {
    // Ageing comes before laying, so a new point starts at age 0. Since the oldest is in front,
    // the removal can stop at the first point still young enough.
    for (auto& p : points_) p.age += dt;
    while (!points_.empty() && points_.front().age >= fadeTime_) points_.pop_front();
    Vec2 here = worldAnchor();
    // The small floor keeps a resting node from laying a point every frame when minSegment is 0.
    if (points_.empty() || here.distance(points_.back().at) >= std::max(minSegment_, 1e-3f))
        points_.push_back({here, 0});
}

void MotionTrail::draw(Renderer& renderer, const AffineTransform&, uint8_t opacity, const Color3B& color) {
    if (opacity == 0 || stroke_ <= 0) return;
    // The ribbon reaches the node even between two laid points.
    std::vector<Point> line(points_.begin(), points_.end());
    Vec2 here = worldAnchor();
    if (line.empty() || here.distance(line.back().at) > 1e-2f) line.push_back({here, 0});
    if (line.size() < 2) return;

    // Each point's half-width across the ribbon, turned with the path around it.
    std::vector<Vec2> across(line.size());
    Vec2 previous(0, stroke_ / 2);
    for (size_t i = 0; i < line.size(); ++i) {
        Vec2 a = line[i > 0 ? i - 1 : i].at, b = line[i + 1 < line.size() ? i + 1 : i].at;
        Vec2 dir = unit(b - a);
        // The path's direction turned by a quarter: heading right with a stroke of 10 gives (0,
        // 5). Where the path doubles back on itself the neighbours can coincide and give no
        // direction, so the previous point's width is taken over. Both quads meeting at a point
        // share its width and join without a gap.
        across[i] = dir == Vec2() ? previous : Vec2(-dir.y, dir.x) * (stroke_ / 2);
        previous = across[i];
    }

    Rect source = texture_ ? Rect(Vec2(), texture_->getContentSize()) : Rect(0, 0, 1, 1);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        // A quad fades by the mean age of its two ends: ages 0.25 and 0.75 with a fade time of 1
        // leave half the life, so opacity 200 becomes 100.
        float age = (line[i].age + line[i + 1].age) / 2;
        float life = std::clamp(1 - age / fadeTime_, 0.0f, 1.0f);
        auto alpha = static_cast<uint8_t>(static_cast<float>(opacity) * life);
        if (alpha == 0) continue;
        // The texture runs across the ribbon from side to side and along it from point to point.
        const Vec2 corners[4] = {line[i].at - across[i], line[i].at + across[i], line[i + 1].at - across[i + 1],
                                 line[i + 1].at + across[i + 1]};
        renderer.drawQuadCorners(texture_.get(), corners, source, Color4B(color, alpha), BlendMode::Normal);
    }
}

void MotionTrail::describe(JsonWriter& out) const {
    out.field("texture", file_);
    out.field("points", static_cast<int>(points_.size()));
}

}  // namespace eng
