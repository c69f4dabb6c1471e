#pragma once
// A picture shown filled to a percentage, growing from one edge: loading bars,
// heating and drying gauges. ProgressTo fills it over time.

#include <string>

#include "engine/actions/Action.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

enum class ProgressDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// "left_to_right", "right_to_left", "bottom_to_top", "top_to_bottom".
const char* progressDirectionName(ProgressDirection direction);
// False (and `out` untouched) for an unknown name.
bool progressDirectionFromName(const std::string& name, ProgressDirection& out);

class ProgressBar : public Node {
public:
    // A missing picture gives an empty bar (size 0) that draws nothing.
    static RefPtr<ProgressBar> create(const std::string& picture);
    ProgressBar();
    const char* typeName() const override { return "ProgressBar"; }

    // Takes the picture's size as the content size.
    void setPicture(const std::string& picture);
    const std::string& getPicture() const { return picture_; }
    Texture* getTexture() const { return texture_.get(); }

    // Clamped to 0..100.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }
    void setDirection(ProgressDirection direction) { direction_ = direction; }
    ProgressDirection getDirection() const { return direction_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) override;
    void describe(JsonWriter& out) const override;

private:
    RefPtr<Texture> texture_;
    std::string picture_;
    float percent_ = 0;
    ProgressDirection direction_ = ProgressDirection::LeftToRight;
};

// Moves a ProgressBar's percentage from where it stands to `percent`; on other nodes it does nothing.
class ProgressTo : public ActionInterval {
public:
    static RefPtr<ProgressTo> create(double duration, float percent) { return makeRef<ProgressTo>(duration, percent); }
    ProgressTo(double duration, float percent) : ActionInterval(duration), to_(percent) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override { return create(duration_, to_); }

private:
    float from_ = 0, to_;
};

}  // namespace eng
