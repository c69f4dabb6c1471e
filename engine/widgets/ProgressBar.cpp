/*
 * Shows a picture cut to a percentage and moves that percentage over time. draw turns direction
 * and percentage into a span of fractions, then uses this one span for both the place on the bar
 * and the part of the picture, so the picture is uncovered rather than squeezed. ProgressTo
 * changes the bar only through setPercentage and so shares its clamping.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>
#include <iterator>

#include "engine/base/JsonWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

struct DirectionName {
    ProgressDirection direction;
    const char* name;
};

// clang-format off
constexpr DirectionName kDirectionNames[] = {
    {ProgressDirection::LeftToRight, "left_to_right"},
    {ProgressDirection::RightToLeft, "right_to_left"},
    {ProgressDirection::BottomToTop, "bottom_to_top"},
    {ProgressDirection::TopToBottom, "top_to_bottom"},
};
// clang-format on

// The shown part as fractions of the bar, in local space (y up): x0, y0, x1, y1.
struct Span {
    float x0, y0, x1, y1;
};

// `f` is the filled share, 0 to 1. The edge the bar grows from stays fixed and the opposite one
// moves: RightToLeft at 0.25 gives x from 0.75 to 1 over the full height.
Span visibleSpan(ProgressDirection direction, float f) {
    switch (direction) {
        case ProgressDirection::LeftToRight: return {0, 0, f, 1};
        case ProgressDirection::RightToLeft: return {1 - f, 0, 1, 1};
        case ProgressDirection::BottomToTop: return {0, 0, 1, f};
        case ProgressDirection::TopToBottom: return {0, 1 - f, 1, 1};
    }
    return {0, 0, f, 1};
}

}  // namespace

const char* progressDirectionName(ProgressDirection direction) {
    for (const auto& d : kDirectionNames)
        if (d.direction == direction) return d.name;
    // A value outside the table gets the first name, matching visibleSpan, which also falls back
    // to left to right.
    return kDirectionNames[0].name;
}

bool progressDirectionFromName(const std::string& name, ProgressDirection& out) {
    auto it = std::find_if(std::begin(kDirectionNames), std::end(kDirectionNames),
                           [&](const DirectionName& d) { return name == d.name; });
    if (it == std::end(kDirectionNames)) return false;
    out = it->direction;
    return true;
}

RefPtr<ProgressBar> ProgressBar::create(const std::string& picture) {
    auto bar = makeRef<ProgressBar>();
    bar->init();
    bar->setPicture(picture);
    return bar;
}

ProgressBar::ProgressBar() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void ProgressBar::setPicture(const std::string& picture) {
    picture_ = picture;
    // An empty name clears the texture without asking the cache, and the size below then drops to
    // zero.
    texture_ = picture.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(picture);
    setContentSize(texture_ ? texture_->getContentSize() : Size());
}

void ProgressBar::setPercentage(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressBar::draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) {
    if (!texture_ || opacity == 0 || percent_ <= 0) return;
    Span s = visibleSpan(direction_, percent_ / 100.0f);
    const Size& box = getContentSize();
    Size pic = texture_->getContentSize();
    // The bar's box and the picture are measured apart, since the content size may be changed
    // after the picture is set. TopToBottom at 25% on a 200x40 bar with a picture of that size
    // draws a 200x10 part at y 30, from the picture's rows 0 to 10.
    Size part((s.x1 - s.x0) * box.width, (s.y1 - s.y0) * box.height);
    // The source runs y down, so the bar's top edge is the picture's first row.
    Rect source(s.x0 * pic.width, (1 - s.y1) * pic.height, (s.x1 - s.x0) * pic.width, (s.y1 - s.y0) * pic.height);
    AffineTransform at = toWorld * AffineTransform::translation(s.x0 * box.width, s.y0 * box.height);
    renderer.drawQuad(texture_.get(), at, part, source, Color4B(color, opacity));
}

void ProgressBar::describe(JsonWriter& out) const {
    out.field("texture", picture_);
    out.field("percent", static_cast<double>(percent_));
    out.field("direction", progressDirectionName(direction_));
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* bar = dynamic_cast<ProgressBar*>(target);
    // Read at the start of the run, not at creation, so an action queued behind others goes on
    // from the percentage they left.
    from_ = bar ? bar->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    // A goal beyond the range fills early: from 50 to 150 the bar is full at t 0.5 and stays
    // there.
    if (auto* bar = dynamic_cast<ProgressBar*>(target_)) bar->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace eng
