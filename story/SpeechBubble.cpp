#include "story/SpeechBubble.h"

#include "engine/base/Log.h"
#include "engine/text/Label.h"
#include "kit/HeadManager.h"
#include "state/LanguageManager.h"

using namespace eng;

namespace {

// How far the font may shrink, and the share of a bubble without a text area the text may fill.
constexpr float kSmallestFontShare = 0.6f;
constexpr float kFontStep = 0.92f;
constexpr float kBubbleTextShare = 0.8f;
constexpr float kHandOnBubble = 0.2f;  // of the bubble's height, from its bottom

// A label with its own text area is limited by that area's height. Otherwise the bubble decides:
// one 100 high allows 80.
float heightLimit(Label* label, const Node* bubble) {
    if (label->getDimensions().height > 0) return label->getDimensions().height;
    return bubble->getContentSize().height * kBubbleTextShare;
}

void shrinkToFit(Label* label, const Node* bubble) {
    float limit = heightLimit(label, bubble);
    if (limit <= 0) return;
    float start = label->getFontSize();
    float size = start;
    // The next size is tested before it is taken, so the font stays at or above the floor. From
    // 100 it can go 92, 84.6, 77.9, 71.6, 65.9 and 60.6; 55.8 would fall below 60, so it stops.
    while (label->getRenderedSize().height > limit && size * kFontStep >= start * kSmallestFontShare) {
        size *= kFontStep;
        label->setFontSize(size);
    }
    if (label->getRenderedSize().height > limit)
        log("speech bubble '%s': text does not fit even at font size %.0f", bubble->getName().c_str(), size);
}

}  // namespace

HintPath bubbleTapHint(const Node& bubble) {
    HintPath path = tapHint(bubble);
    path.to.y = path.target.minY() + path.target.size.height * kHandOnBubble;
    // Lower still where the words reach down that far (long ones, a bubble scaled to its room).
    if (Node* words = bubble.getChildByName("text")) {
        float over = HeadManager::tapHandBox(path.to).maxY() - words->getWorldBoundingBox().minY();
        if (over > 0) path.to.y -= over + 1;
    }
    return path;
}

bool isBubbleReady(const Node* bubble) { return bubble && bubble->isVisible() && bubble->getOpacity() == kBubbleReady; }

Label* bubbleLabel(Node* bubble) {
    if (!bubble || bubble->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<Label*>(bubble->getChildren().front().get());
}

void setBubbleText(Node* bubble, const std::string& textId) {
    Label* label = bubbleLabel(bubble);
    if (!label) {
        if (bubble) log("speech bubble '%s' has no text label", bubble->getName().c_str());
        return;
    }
    label->setString(LanguageManager::getInstance()->getInfo(textId));
    shrinkToFit(label, bubble);
}
