#pragma once
// Small pieces the step kinds share: pictures named from the choices, tools
// brought in and used up, and the bursts that mark a finished part.

#include <string>

#include "engine/scene/Node.h"

class WorkshopView;

// A picture named from the workshop's choices: prefix + value [+ "_" + value] + ".png",
// e.g. {"ygt_1/sy/ygt_baoshi", {"stone", "shape"}} gives "ygt_1/sy/ygt_baoshi2_3.png".
struct ChoicePicture {
    const char* prefix = nullptr;  // null: no picture
    const char* fields[2] = {nullptr, nullptr};

    explicit operator bool() const { return prefix != nullptr; }
    std::string of(const WorkshopView& shop) const;
};

// The sparkle a finished part gets (with its sound).
enum class Burst {
    None,
    Small,  // the small completion sparkle
    Large,  // the large completion burst
};

namespace workshop {

void burst(eng::Node* node, Burst kind);
// The tool at `path` comes in with the tool entrance effect.
void bringTool(WorkshopView& shop, const char* path);
// The picked tool is used up and its carried picture hidden: the sign, read at release, that the drop did its job.
void finishDrop(WorkshopView& shop, const char* pick);
// The carried picture was hidden by a drop that did its job.
bool dropDone(const WorkshopView& shop);

}  // namespace workshop
