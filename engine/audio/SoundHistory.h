#pragma once
// What the recording audio back-end remembers: one entry per call, in order.
// Headless runs and tests read it instead of listening.

#include <string>
#include <vector>

namespace eng {

enum class SoundEventKind { Music, StopMusic, Effect, StopEffect, StopAll, Volume };

struct SoundEvent {
    SoundEventKind kind = SoundEventKind::Effect;
    std::string file;  // resource name as asked; "music" or "effects" for Volume
    bool loop = false;
    unsigned handle = 0;  // Effect: the handle given out; StopEffect: the one asked for
    float volume = 0.0f;  // Volume only

    // One line, e.g. "effect click_btn.mp3 loop=0 handle=3".
    std::string describe() const;
};

const char* soundEventKindName(SoundEventKind kind);

// One line per entry, each ending in a newline.
std::string describeSoundEvents(const std::vector<SoundEvent>& events);

}  // namespace eng
