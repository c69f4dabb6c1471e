#pragma once
// A scene file parsed once: what to build for each node and how its timeline
// moves it. Kept in the reader's cache and shared by every load of the file.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/studio/Easing.h"
#include "engine/text/TextAlign.h"
#include "engine/widgets/ProgressBar.h"

namespace eng {

struct NodeType;
struct TrackProperty;

// One keyframe value: a pair, a number (x), a flag (x is 0 or 1) or a picture name.
struct KeyValue {
    float x = 0, y = 0;
    std::string text;
};

struct Keyframe {
    int frame = 0;
    KeyValue value;
    const Easing* ease = nullptr;  // towards the next keyframe
};

struct Track {
    const TrackProperty* property = nullptr;
    std::vector<Keyframe> keys;  // sorted by frame, at least one
};

struct NodeDescription {
    const NodeType* type = nullptr;
    std::string name;
    int tag = -1;
    Vec2 position;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    Vec2 scale{1, 1};
    float rotation = 0;
    uint8_t opacity = 255;
    Color3B color;
    bool visible = true;
    int z = 0;
    // sprite and progress
    std::string picture;
    bool flipX = false, flipY = false;
    BlendMode blend = BlendMode::Normal;
    // label
    std::string text;
    float fontSize = 24;
    Color4B textColor;
    Size textArea;
    TextHAlign align = TextHAlign::Center;
    TextVAlign valign = TextVAlign::Center;
    // particle
    std::string particle;
    // progress
    float percent = 0;
    ProgressDirection direction = ProgressDirection::LeftToRight;

    std::vector<Track> tracks;
    std::vector<NodeDescription> children;  // in file order
};

// The tracks of one node, found again under the animated root by `path`: at
// each level the index into the parent's children as the engine orders them
// (local z-order, then order of arrival), which is how the loader added them.
struct AnimatedNode {
    std::vector<size_t> path;
    std::string name;       // checked on the way, so a changed tree is noticed
    std::string shownPath;  // for log lines
    const std::vector<Track>* tracks = nullptr;
};

struct TimelineDescription {
    int length = 0;
    float fps = 60;
    std::vector<AnimatedNode> nodes;
};

struct SceneDescription {
    std::string source;
    Size design{1024, 680};
    NodeDescription root;
    std::optional<TimelineDescription> timeline;
};

}  // namespace eng
