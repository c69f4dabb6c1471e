/*
 * Keeps one process-wide set of effect hooks; an unset one is null, so callers test it before
 * calling.
 */
#include "app/FrameEffects.h"

namespace {
FrameEffects g_effects;
}  // namespace

void setFrameEffects(FrameEffects effects) { g_effects = effects; }

const FrameEffects& frameEffects() { return g_effects; }
