/*
 * Turns taps into a choice: an option is ticked, stored in the workshop and previewed, and the
 * confirm button leaves through PickerView. The idle hint follows the same two stages, using the
 * confirm button's visibility to tell whether a choice has been made.
 */
#include "kit/pickers/TapPickerView.h"

#include "kit/EffectManager.h"
#include "kit/ParManager.h"
#include "kit/pickers/PickerPreview.h"

using namespace eng;

void TapPickerView::onToolClick(Touch*) {
    Node* clicked = getClickNode();
    if (!clicked) return;
    if (clicked->getName() == getRow().optionKey)
        choose(clicked);
    else if (clicked->getName() == "queding")
        leave();
}

bool TapPickerView::hintGesture(HintPath& path) const {
    Node* group = getGroup();
    if (!group || !isVisible()) return false;
    Node* confirm = getConfirm();
    if (confirm && confirm->isVisible()) {
        path = tapHint(*confirm);
        return true;
    }
    for (const auto& option : group->getChildren()) {
        // Options that are hidden or fully transparent are passed over, so the hint does not point
        // at something the player cannot see.
        if (option->getName() != getRow().optionKey || !option->isVisible() || option->getOpacity() == 0) continue;
        path = tapHint(*option);
        return true;
    }
    return false;
}

void TapPickerView::choose(Node* option) {
    // One tick at a time: the previous choice loses its own.
    if (Node* group = getGroup())
        for (const auto& child : group->getChildren())
            while (Node* tick = child->getChildByName("duigou")) tick->removeFromParent();
    EffectManager::getInstance()->addDuiGou(option, getRow().tickScale, getRow().tickScale);

    PickerHost* host = getPickerHost();
    if (host) host->setChoice(choiceField(*host), option->getTag());

    Node* confirm = getConfirm();
    // Only the first choice reveals the button with its particles; later choices just move the
    // tick and overwrite the stored tag.
    if (confirm && !confirm->isVisible()) {
        confirm->setVisible(true);
        ParManager::getInstance()->addChuXianParticle(confirm);
    }
    if (host) showPickerPreview(getRow().preview, *host, option->getTag());
}
