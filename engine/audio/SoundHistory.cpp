/*
 * Turns recorded sound events into text, one line per event, starting with the name of its kind
 * and adding just the fields that matter for that kind. The enum names come from a table.
 */
#include "engine/audio/SoundHistory.h"

#include <cstdio>

namespace eng {

namespace {
struct KindName {
    SoundEventKind kind;
    const char* name;
};
// clang-format off
constexpr KindName kKindNames[] = {
    {SoundEventKind::Music, "music"},         {SoundEventKind::StopMusic, "stop-music"},
    {SoundEventKind::Effect, "effect"},       {SoundEventKind::StopEffect, "stop-effect"},
    {SoundEventKind::StopAll, "stop-all"},    {SoundEventKind::Volume, "volume"},
};
// clang-format on
}  // namespace

const char* soundEventKindName(SoundEventKind kind) {
    for (const auto& entry : kKindNames)
        if (entry.kind == kind) return entry.name;
    // A kind missing from the table still gets a real string, which describe() needs to start its
    // line.
    return "?";
}

std::string SoundEvent::describe() const {
    std::string line = soundEventKindName(kind);
    // Holds numbers only; the file name is appended as a string, so a long one is not cut.
    char buf[64];
    switch (kind) {
        case SoundEventKind::Music:
            std::snprintf(buf, sizeof buf, " loop=%d", loop ? 1 : 0);
            return line + " " + file + buf;
        case SoundEventKind::Effect:
            std::snprintf(buf, sizeof buf, " loop=%d handle=%u", loop ? 1 : 0, handle);
            return line + " " + file + buf;
        case SoundEventKind::StopEffect: std::snprintf(buf, sizeof buf, " handle=%u", handle); return line + buf;
        // With file "music" and volume 0.5 this gives "volume music 0.5".
        case SoundEventKind::Volume:
            std::snprintf(buf, sizeof buf, " %g", static_cast<double>(volume));
            return line + " " + file + buf;
        case SoundEventKind::StopMusic:
        case SoundEventKind::StopAll: break;
    }
    return line;
}

std::string describeSoundEvents(const std::vector<SoundEvent>& events) {
    std::string out;
    for (const auto& e : events) out += e.describe() + "\n";
    return out;
}

}  // namespace eng
