// Thai word ends in the browser build: the browser's own word segmenter (Intl.Segmenter,
// which knows Thai words from its own dictionary) stands in for libthai's, so no
// dictionary is packed. A browser without one breaks Thai only at spaces and cuts a
// phrase wider than the line between letters, as a desktop without the dictionary does.

#include <emscripten/emscripten.h>

#include "engine/base/Log.h"
#include "engine/text/ThaiWords.h"

namespace eng {

// Marks starts[i] = 1 where a word starts inside the n letters at `text`; 0 without a segmenter.
// clang-format off
EM_JS(int, trinkettaThaiWordStarts, (const char32_t* text, int n, unsigned char* starts), {
    if (typeof Intl === "undefined" || !Intl.Segmenter) return 0;
    const segmenter = Module.trinkettaThaiSegmenter =
        Module.trinkettaThaiSegmenter || new Intl.Segmenter("th", { granularity: "word" });
    let run = "";
    for (let i = 0; i < n; ++i) run += String.fromCharCode(HEAPU32[(text >> 2) + i]);
    for (const part of segmenter.segment(run))
        if (part.index > 0 && part.index < n) HEAPU8[starts + part.index] = 1;
    return 1;
});
// clang-format on

std::vector<bool> thaiWordStarts(const std::u32string& text) {
    std::vector<bool> out(text.size(), false);
    size_t i = 0;
    while (i < text.size()) {
        if (!isThaiCharacter(text[i])) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && isThaiCharacter(text[i])) ++i;
        // The Thai block is inside the BMP: one UTF-16 unit per letter, so indices agree.
        std::vector<unsigned char> starts(i - start, 0);
        if (!trinkettaThaiWordStarts(text.data() + start, static_cast<int>(i - start), starts.data())) {
            static const bool told =
                (logWarning("text: this browser has no word segmenter; Thai lines break at spaces only"), true);
            (void)told;
            return out;
        }
        for (size_t k = 1; k < starts.size(); ++k) out[start + k] = starts[k] != 0;
    }
    return out;
}

}  // namespace eng
