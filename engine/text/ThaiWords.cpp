/*
 * Finds word starts by passing each unbroken stretch of Thai characters to libthai and shifting
 * the breaks it returns to indices in the whole text; other characters keep false.
 */
#include "engine/text/ThaiWords.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include "engine/base/Log.h"

namespace eng {

namespace {

// One breaker for the whole run; it reads the dictionary once.
ThBrk* breaker() {
    // A null result is kept too, so a missing dictionary is looked for and logged once.
    static ThBrk* brk = [] {
        ThBrk* b = th_brk_new(nullptr);
        if (!b) logWarning("text: no Thai word dictionary; Thai lines break between any letters");
        return b;
    }();
    return brk;
}

}  // namespace

std::vector<bool> thaiWordStarts(const std::u32string& text) {
    std::vector<bool> out(text.size(), false);
    ThBrk* brk = breaker();
    if (!brk) return out;
    static_assert(sizeof(thwchar_t) == sizeof(char32_t), "libthai's wide characters are UCS-4 here");
    size_t i = 0;
    while (i < text.size()) {
        if (!isThaiCharacter(text[i])) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && isThaiCharacter(text[i])) ++i;
        std::vector<thwchar_t> run(text.begin() + static_cast<long>(start), text.begin() + static_cast<long>(i));
        // libthai reads up to a terminating zero.
        run.push_back(0);
        std::vector<int> breaks(run.size());
        int n = th_brk_wc_find_breaks(brk, run.data(), breaks.data(), breaks.size());
        for (int k = 0; k < n; ++k) {
            size_t at = start + static_cast<size_t>(breaks[static_cast<size_t>(k)]);
            // Breaks at either edge of the run are dropped: for a run from 5 up to 11, break 3
            // marks index 8, while break 6 lands on 11 and is ignored.
            if (at > start && at < i) out[at] = true;
        }
    }
    return out;
}

}  // namespace eng
