/*
 * Keeps a table from slot name to maker; a name is checked when its maker is set, and a button is
 * made anew on each request.
 */
#include "story/TitleButtons.h"

#include <map>

#include "engine/base/Log.h"

namespace {
// Built on first use, so a maker can be set even while other globals are still being constructed.
std::map<std::string, TitleButtonMaker>& makers() {
    static std::map<std::string, TitleButtonMaker> table;
    return table;
}
}  // namespace

void setTitleButtonMaker(const std::string& slot, TitleButtonMaker maker) {
    if (slot != kTitleSlotMoreGames && slot != kTitleSlotPolicy) {
        eng::log("title: no button slot named \"%s\"", slot.c_str());
        return;
    }
    if (maker)
        makers()[slot] = std::move(maker);
    else
        makers().erase(slot);
}

eng::RefPtr<eng::Node> makeTitleButton(const std::string& slot) {
    auto it = makers().find(slot);
    return it == makers().end() ? nullptr : it->second();
}
