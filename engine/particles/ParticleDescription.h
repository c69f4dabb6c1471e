#pragma once
// What a particle system emits, as read from a particle .plist. Every field has
// the default a missing key gets; docs/particle-format.md lists the keys.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

class PlistValue;

// Where live particles are kept, which decides what they follow when things move.
enum class ParticlePositionType {
    Free,      // in the world: they stay where they were born when the system or its parent moves
    Relative,  // in the parent's space: they follow the parent but not the system's own moves
    Grouped,   // in the system's space: they move with the system
};

struct ParticleDescription {
    float emissionRate = 10;  // particles per second
    int maxParticles = 100;   // most alive at once
    float duration = -1;      // seconds of emission; negative: for ever
    float life = 1, lifeVariance = 0;
    float speed = 100, speedVariance = 0;
    float angle = 90, angleVariance = 0;  // degrees, 0 = right, 90 = up
    Vec2 gravity;
    Vec2 sourcePositionVariance;  // half-extent of the box particles are born in
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;  // negative: keep the start size
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    float startRotation = 0, startRotationVariance = 0;  // degrees clockwise
    float endRotation = 0, endRotationVariance = 0;
    std::string texture;  // empty or missing: a soft dot made at run time
    bool additive = false;
    ParticlePositionType positionType = ParticlePositionType::Free;

    // Fields from a dictionary; keys it lacks keep their defaults, values out of
    // range are clamped. A value of the wrong kind logs one line naming `source`.
    static ParticleDescription fromPlist(const PlistValue& dict, const std::string& source);
    // A description that emits nothing at all.
    static ParticleDescription empty();
};

// "free", "relative", "grouped"; anything else answers false and leaves `out` alone.
bool parseParticlePositionType(const std::string& name, ParticlePositionType& out);
const char* particlePositionTypeName(ParticlePositionType type);

}  // namespace eng
