/*
 * Starts particle bursts and the sounds of the named effects. Those effects place their burst by
 * node, which is turned into a world point and put on the effect layer; addNodeParticle instead
 * hangs the burst inside the node. A null node gives no burst.
 */
#include "kit/ParManager.h"

#include <cstdlib>

#include "app/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/NodePlace.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {
const char* const kDoneSound = "wancheng.mp3";
}

ParManager* ParManager::getInstance() {
    // Never deleted, so it can be used until the process ends.
    static ParManager* instance = new ParManager();
    return instance;
}

ParticleSystem* ParManager::addParticle(const std::string& path, Vec2 worldPoint) {
    auto particle = ParticleSystem::create(path);
    particle->setPosition(worldPoint);
    particle->setScale(kit::designScale());
    EffectLayer::getInstance()->addChild(particle.get());
    // The pointer is good only as long as the layer keeps the particle; the local reference ends
    // here.
    return particle.get();
}

ParticleSystem* ParManager::addParticle(const std::string& path, Node* node) {
    if (!node) return nullptr;
    return addParticle(path, kit::worldPositionOf(node));
}

ParticleSystem* ParManager::addNodeParticle(const std::string& path, Node* node) {
    if (!node) return nullptr;
    auto particle = ParticleSystem::create(path);
    const Size& size = node->getContentSize();
    particle->setPosition(size.width / 2, size.height / 2);
    node->addChild(particle.get());
    return particle.get();
}

void ParManager::addChuXianParticle(Node* node) {
    addParticle("particle/chuxian/xiaoxing.plist", node);
    // Plays even when the node is null and no burst was made.
    SoundManager::getInstance()->playEffect("chuxian.mp3");
}

void ParManager::addWanChengParticle(Node* node, bool withSound) {
    addParticle("particle/wancheng/lihua.plist", node);
    if (withSound) SoundManager::getInstance()->playEffect(kDoneSound);
}

void ParManager::addWanChengXiaoParticle(Node* node, bool withSound) {
    // Gives 1, 2 or 3, the number in the file's name.
    int n = std::rand() % 3 + 1;
    addParticle("particle/wancheng/particle_wancheng" + std::to_string(n) + ".plist", node);
    if (withSound) SoundManager::getInstance()->playEffect(kDoneSound);
}
