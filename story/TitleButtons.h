#pragma once
// Title buttons that folders above the story make (more games, the privacy
// policy): the title keeps a named slot for each in its row, and the top of the
// program fills the slots at launch. An empty slot adds nothing.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

using TitleButtonMaker = std::function<eng::RefPtr<eng::Node>()>;

// The slots the title row has.
inline constexpr const char* kTitleSlotMoreGames = "more games";
inline constexpr const char* kTitleSlotPolicy = "policy";

// Sets (or, with an empty maker, clears) the maker of one slot.
void setTitleButtonMaker(const std::string& slot, TitleButtonMaker maker);
// The button of a slot, or null when the slot is empty or unknown.
eng::RefPtr<eng::Node> makeTitleButton(const std::string& slot);
