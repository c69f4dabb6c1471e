#pragma once
// Particle bursts from .plist descriptions: on the effect layer at a node's
// place (they stay where they started), or inside a node (they move with it).

#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
class ParticleSystem;
}  // namespace eng

class ParManager {
public:
    static ParManager* getInstance();

    // On the effect layer at a world point, at the fit scale. The layer owns it.
    eng::ParticleSystem* addParticle(const std::string& path, eng::Vec2 worldPoint);
    // The same at the node's world position.
    eng::ParticleSystem* addParticle(const std::string& path, eng::Node* node);
    // A child of the node at the centre of its content box, unscaled.
    eng::ParticleSystem* addNodeParticle(const std::string& path, eng::Node* node);

    // The appear sparkle, with its sound.
    void addChuXianParticle(eng::Node* node);
    // The large "done" burst.
    void addWanChengParticle(eng::Node* node, bool withSound);
    // One of the three small "done" bursts, picked at random.
    void addWanChengXiaoParticle(eng::Node* node, bool withSound);

private:
    ParManager() = default;
};
