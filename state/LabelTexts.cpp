/*
 * Looks up each label by path and replaces its text only when the language table has words for it.
 */
#include "state/LabelTexts.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "state/LanguageManager.h"

void translateLabels(eng::Node* root, std::span<const LabelText> texts) {
    if (!root) return;
    LanguageManager* language = LanguageManager::getInstance();
    for (const LabelText& t : texts) {
        // A missing path and a node that is no label both give null here.
        auto* label = dynamic_cast<eng::Label*>(root->getChildByPath(t.path));
        std::string words = language->getInfo(t.id);
        if (label && !words.empty()) label->setString(words);
    }
}
