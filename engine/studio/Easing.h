#pragma once
// The easings a scene timeline names between two keyframes.

#include <string>

namespace eng {

struct Easing {
    const char* name;
    float (*curve)(float t);
    // Holds the keyframe's value until the next keyframe instead of moving.
    bool holds;
};

// Null for an unknown name.
const Easing* findEasing(const std::string& name);
const Easing& linearEasing();

}  // namespace eng
