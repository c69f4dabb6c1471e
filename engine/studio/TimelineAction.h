#pragma once
// A scene file's timeline as an action on the loaded root: it finds the
// animated nodes under the root it starts on and sets every track's value for
// the current frame. Starting applies frame 0 at once; the end is frame `length`.

#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/studio/SceneDescription.h"

namespace eng {

class TimelineAction : public ActionInterval {
public:
    static RefPtr<TimelineAction> create(std::shared_ptr<const SceneDescription> scene);
    explicit TimelineAction(std::shared_ptr<const SceneDescription> scene);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RefPtr<Action> clone() const override;

    int getLength() const { return scene_->timeline->length; }
    // The frame last applied (fractional between keyframes).
    float getCurrentFrame() const { return frame_; }

private:
    void resolve(Node* root);
    void applyFrame(float frame);

    std::shared_ptr<const SceneDescription> scene_;
    // One entry per animated node of the description, null where it was not found.
    std::vector<WeakRef<Node>> nodes_;
    WeakRef<Node> resolvedRoot_;
    float frame_ = 0;
};

// The value of one track at `frame`: the last keyframe at or before it, moved
// towards the next by its easing. Before the first keyframe, the first's value.
KeyValue trackValueAt(const Track& track, float frame);

}  // namespace eng
