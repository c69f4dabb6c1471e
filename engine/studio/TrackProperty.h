#pragma once
// The properties a scene timeline can animate, with how each reads its
// keyframe values and puts a value on a node.

#include <string>

#include <rapidjson/document.h>

#include "engine/studio/SceneDescription.h"

namespace eng {

class Node;

struct TrackProperty {
    const char* name;
    // Reads one keyframe's "v"; throws ValueError.
    KeyValue (*read)(const rapidjson::Value& v, const std::string& what);
    void (*apply)(Node& node, const KeyValue& value);
    // Switches at its keyframes and never blends (visibility, picture).
    bool switches;
    // Only nodes of this type may carry the track; null for any node.
    const char* onlyType;
};

// Null for an unknown property name.
const TrackProperty* findTrackProperty(const std::string& name);

}  // namespace eng
