/*
 * Plays one sound and starts the effects in kBursts from a shared point, all once in onRun; the
 * view keeps no state of its own.
 */
#include "story/StepEndView.h"

#include "engine/scene/Director.h"
#include "kit/ParManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {
const char* const kFanfare = "guankajieshu.mp3";
// clang-format off
const char* const kBursts[] = {
    "particle/jieshu/particle_cg1.plist",
    "particle/jieshu/particle_cg2.plist",
    "particle/jieshu/particle_cg3.plist",
};
// clang-format on
}  // namespace

void StepEndView::onRun() {
    SoundManager::getInstance()->playEffect(kFanfare);
    // The middle of the bottom edge: (512, 0) in a window 1024 wide.
    Vec2 bottomCentre(Director::getInstance()->getWinSize().width / 2, 0);
    for (const char* burst : kBursts) ParManager::getInstance()->addParticle(burst, bottomCentre);
}
