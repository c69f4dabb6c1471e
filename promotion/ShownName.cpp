#include "promotion/ShownName.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace promoted {

namespace {

// No slot shows more characters than this; a longer name is not laid out whole.
constexpr size_t kMostCharacters = 120;
// Two lines under the icon at most; the next row of slots starts below them.
constexpr int kMostLines = 2;
const char* const kEllipsis = "\u2026";

// U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069 in UTF-8.
size_t bidiControlLength(std::string_view s) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() >= 2 && at(0) == 0xD8 && at(1) == 0x9C) return 2;
    if (s.size() < 3 || at(0) != 0xE2) return 0;
    if (at(1) == 0x80 && (at(2) == 0x8E || at(2) == 0x8F || (at(2) >= 0xAA && at(2) <= 0xAE))) return 3;
    if (at(1) == 0x81 && at(2) >= 0xA6 && at(2) <= 0xA9) return 3;
    return 0;
}

bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

float worldScaleX(const eng::Node* node) {
    eng::AffineTransform t = node->getNodeToWorldTransform();
    return std::hypot(t.a, t.b);
}

}  // namespace

std::string withoutControls(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    std::string_view rest(name);
    while (!rest.empty()) {
        if (size_t n = bidiControlLength(rest)) {
            rest.remove_prefix(n);
            continue;
        }
        unsigned char c = static_cast<unsigned char>(rest[0]);
        out += c < 0x20 || c == 0x7F ? ' ' : rest[0];
        rest.remove_prefix(1);
    }
    return out;
}

void showFittedName(eng::Label* label, const std::string& name, const eng::Node* slot) {
    if (!label) return;
    std::string clean = withoutControls(name);
    // Where each character starts, the first kMostCharacters of them.
    std::vector<size_t> starts;
    for (size_t i = 0; i < clean.size() && starts.size() <= kMostCharacters; ++i)
        if (startsCharacter(clean[i])) starts.push_back(i);
    bool cut = starts.size() > kMostCharacters;
    if (cut) clean.resize(starts.back());
    if (cut) starts.pop_back();

    // A label with a text area wraps inside it; one without must keep within the slot.
    float room = slot ? slot->getContentSize().width * worldScaleX(slot) : 0;
    float scale = worldScaleX(label);
    float widest = label->getDimensions().width > 0 || scale <= 0 ? 0 : room / scale;
    auto fits = [&] {
        return label->getLineCount() <= kMostLines && (widest <= 0 || label->getRenderedSize().width <= widest);
    };
    label->setString(cut ? clean + kEllipsis : clean);
    if (fits()) return;
    // The most characters that still fit with the ellipsis after them.
    size_t lo = 0, hi = starts.size();
    while (lo < hi) {
        size_t mid = (lo + hi + 1) / 2;
        label->setString(clean.substr(0, mid < starts.size() ? starts[mid] : clean.size()) + kEllipsis);
        if (fits())
            lo = mid;
        else
            hi = mid - 1;
    }
    label->setString(clean.substr(0, lo < starts.size() ? starts[lo] : clean.size()) + kEllipsis);
}

}  // namespace promoted
