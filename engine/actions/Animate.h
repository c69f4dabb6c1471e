#pragma once
// Frame animation: shows a list of pictures on a sprite, one after another.

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Texture.h"

namespace eng {

class Animation : public Ref {
public:
    // Missing pictures are kept as empty frames so timing stays as described.
    static RefPtr<Animation> create(const std::vector<std::string>& pictures, double delayPerFrame, unsigned loops = 1);
    size_t frameCount() const { return frames_.size(); }
    const std::string& framePicture(size_t i) const { return frames_[i]; }
    double getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }
    double getDuration() const { return delay_ * static_cast<double>(frames_.size()) * loops_; }
    // On stop, the sprite goes back to the first frame (else it keeps the frame it is on).
    void setRestoreFirstFrame(bool on) { restoreFirstFrame_ = on; }
    bool getRestoreFirstFrame() const { return restoreFirstFrame_; }

private:
    std::vector<std::string> frames_;
    double delay_ = 0.1;
    unsigned loops_ = 1;
    bool restoreFirstFrame_ = false;
};

class Animate : public ActionInterval {
public:
    static RefPtr<Animate> create(Animation* animation);
    explicit Animate(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    RefPtr<Action> clone() const override { return create(animation_.get()); }

private:
    RefPtr<Animation> animation_;
    long shown_ = -1;
};

}  // namespace eng
