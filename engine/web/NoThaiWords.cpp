// The browser build packs no Thai word dictionary yet: Thai lines break between
// any letters, as on a desktop without the dictionary.

#include "engine/base/Log.h"
#include "engine/text/ThaiWords.h"

namespace eng {

std::vector<bool> thaiWordStarts(const std::u32string& text) {
    static const bool told = (logWarning("text: no Thai word dictionary; Thai lines break between any letters"), true);
    (void)told;
    return std::vector<bool>(text.size(), false);
}

}  // namespace eng
