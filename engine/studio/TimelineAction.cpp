/*
 * Plays the tracks of a parsed scene on a live node tree. startWithTarget resolves each animated
 * node by its index path and applies frame 0; after that update converts progress to a frame, and
 * applyFrame evaluates each track with trackValueAt and hands the value to the track's property.
 * The scene is shared and read only, so clones use the same description but resolve their own
 * nodes.
 */
#include "engine/studio/TimelineAction.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/studio/TrackProperty.h"

namespace eng {

namespace {

// Progress arrives as a float; keep frame 30 of 60 from landing on 29.99998.
float snapToWholeFrame(float frame) {
    // With a tolerance of 0.001, 29.9996 becomes 30 while 29.5 stays. Landing just below a
    // keyframe would leave a switching track on its previous value.
    float whole = std::round(frame);
    return std::fabs(frame - whole) < 1e-3f ? whole : frame;
}

Node* findByPath(Node* root, const AnimatedNode& animated) {
    Node* node = root;
    // An empty path yields the root itself, whose name is not compared. For other nodes the name
    // check catches a tree whose children were added, removed or reordered.
    for (size_t index : animated.path) {
        const auto& children = node->getChildren();
        if (index >= children.size()) return nullptr;
        node = children[index].get();
    }
    if (node != root && node->getName() != animated.name) return nullptr;
    return node;
}

}  // namespace

KeyValue trackValueAt(const Track& track, float frame) {
    const auto& keys = track.keys;
    // Finds the first keyframe strictly after `frame`, so a frame exactly on a keyframe already
    // takes that keyframe's value.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](float f, const Keyframe& k) { return f < static_cast<float>(k.frame); });
    if (next == keys.begin()) return keys.front().value;
    const Keyframe& from = *(next - 1);
    // The end test comes first because `next` is dereferenced below. Past the last keyframe its
    // value stays.
    if (next == keys.end() || track.property->switches || from.ease->holds) return from.value;
    float span = static_cast<float>(next->frame - from.frame);
    // With keys at frames 10 and 20 and a linear curve, frame 15 gives p = 0.5, so values 0 and
    // 100 yield 50.
    float p = from.ease->curve((frame - static_cast<float>(from.frame)) / span);
    const KeyValue& a = from.value;
    const KeyValue& b = next->value;
    return {a.x + (b.x - a.x) * p, a.y + (b.y - a.y) * p, {}};
}

RefPtr<TimelineAction> TimelineAction::create(std::shared_ptr<const SceneDescription> scene) {
    return makeRef<TimelineAction>(std::move(scene));
}

// The base class is initialised before scene_, so the scene is read before it is moved away. It
// must be non-null and have a timeline; 60 frames at 30 fps last 2 seconds.
TimelineAction::TimelineAction(std::shared_ptr<const SceneDescription> scene)
    : ActionInterval(scene->timeline->length / static_cast<double>(scene->timeline->fps)), scene_(std::move(scene)) {}

RefPtr<Action> TimelineAction::clone() const { return create(scene_); }

void TimelineAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A loop restarts on the same root; look the nodes up once per root.
    if (target && target != resolvedRoot_.get()) resolve(target);
    applyFrame(0);
}

void TimelineAction::update(float t) { applyFrame(snapToWholeFrame(t * static_cast<float>(getLength()))); }

void TimelineAction::resolve(Node* root) {
    resolvedRoot_ = root;
    const auto& animated = scene_->timeline->nodes;
    // Sized like the description's node list, because applyFrame pairs the two by index.
    nodes_.assign(animated.size(), WeakRef<Node>());
    for (size_t i = 0; i < animated.size(); ++i) {
        nodes_[i] = findByPath(root, animated[i]);
        if (!nodes_[i])
            log("timeline %s: no node %s under the animated root; its tracks are skipped", scene_->source.c_str(),
                animated[i].shownPath.c_str());
    }
}

void TimelineAction::applyFrame(float frame) {
    frame_ = frame;
    const auto& animated = scene_->timeline->nodes;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node* node = nodes_[i].get();
        if (!node) continue;
        for (const Track& track : *animated[i].tracks) track.property->apply(*node, trackValueAt(track, frame));
    }
}

}  // namespace eng
