/*
 * Steps a counter around a cycle of five and finds a kind's workshop scene.
 */
#include "story/OrderRotation.h"

#include "workshops/JewelleryKinds.h"

namespace {
constexpr int kTurns = 5;
}  // namespace

// 4 gives 5; 5 and above give 1.
int nextInRotation(int current) { return current <= kTurns - 1 ? current + 1 : 1; }

int rotationBefore(int next) { return next >= 1 && next <= kTurns ? next - 1 : -1; }

int workshopSceneOf(int guanKa) {
    const JewelleryKind* kind = jewelleryKind(guanKa);
    return kind ? kind->scene : 0;
}
