// Particle descriptions: load one and let it run a few frames.

#include "FuzzStage.h"
#include "engine/formats/Plist.h"
#include "engine/particles/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Scene* scene = fuzzScene();
    eng::PlistValue dict = eng::Plist::parseString(fuzzText(data, size), "fuzz");
    // A description has to be a dictionary; other input ends here, before any system is made.
    if (!dict.isDict()) return 0;
    eng::RefPtr<eng::ParticleSystem> system = eng::ParticleSystem::createWithDescription(dict, "fuzz");
    scene->addChild(system.get());
    eng::Director::getInstance()->advanceFrames(6);
    // The scene is static and shared by all inputs, so a system left in it would go on running
    // during later ones.
    system->removeFromParent();
    return 0;
}
