#include "state/LabelTexts.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "state/LanguageManager.h"

namespace {

// A button's words stay in their box, clear of the button's sign: the layout gives such a label a
// box of fixed height, and long words get a smaller font, down to half the layout's.
constexpr float kFontStep = 0.92f, kSmallestShare = 0.5f;

void fitInBox(eng::Label* label) {
    eng::Size box = label->getDimensions();
    if (box.width <= 0 || box.height <= 0) return;
    float start = label->getFontSize(), size = start;
    auto fits = [&] {
        eng::Size said = label->getRenderedSize();
        return said.height <= box.height && said.width <= box.width;
    };
    while (!fits() && size * kFontStep >= start * kSmallestShare) {
        size *= kFontStep;
        label->setFontSize(size);
    }
}

}  // namespace

void translateLabels(eng::Node* root, std::span<const LabelText> texts) {
    if (!root) return;
    LanguageManager* language = LanguageManager::getInstance();
    for (const LabelText& t : texts) {
        auto* label = dynamic_cast<eng::Label*>(root->getChildByPath(t.path));
        std::string words = language->getInfo(t.id);
        if (!label) continue;
        if (!words.empty()) label->setString(words);
        fitInBox(label);
    }
}
