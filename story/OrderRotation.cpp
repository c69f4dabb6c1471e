#include "story/OrderRotation.h"

#include "app/ScreenManager.h"

namespace {
constexpr int kTurns = 5;

// Indexed by kind of jewellery.
constexpr int kWorkshops[kTurns + 1] = {
    0, SCENE_XIANGLIAN, SCENE_ERHUAN, SCENE_SHOUZHUO, SCENE_JIEZHI, SCENE_XIONGZHEN};
}  // namespace

int nextInRotation(int current) { return current <= kTurns - 1 ? current + 1 : 1; }

int rotationBefore(int next) { return next >= 1 && next <= kTurns ? next - 1 : -1; }

int workshopSceneOf(int guanKa) { return guanKa >= 1 && guanKa <= kTurns ? kWorkshops[guanKa] : 0; }
