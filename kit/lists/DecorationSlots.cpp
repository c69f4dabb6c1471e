/*
 * Finds a decoration list's holders and slots by walking the node tree with the rules in its row,
 * and reads or marks the slots found. Nothing is cached: each call looks at the tree afresh, so
 * showing or hiding a holder can change which slots count. The returned pointers are not owning
 * and are meant for immediate use.
 */
#include "kit/lists/DecorationSlots.h"

#include <string>

#include "kit/HeadManager.h"

using namespace eng;

namespace {

const uint8_t kFilled = 255;

// A slot name in the row decides alone; the exclusion list is consulted only without one.
// Excluding "zhushi", for example, makes every other child a slot.
bool isSlot(const ListRow& row, const Node* child) {
    const std::string& name = child->getName();
    if (*row.slotName) return name == row.slotName;
    for (const char* never : row.notSlots)
        if (*never && name == never) return false;
    return true;
}

}  // namespace

std::vector<Node*> decorationHolders(const ListRow& row, Node* root) {
    std::vector<Node*> out;
    Node* holders = root ? root->getChildByPath(row.holders) : nullptr;
    if (!holders) return out;
    for (const auto& child : holders->getChildren())
        if (!row.visibleHoldersOnly || child->isVisible()) out.push_back(child.get());
    return out;
}

std::vector<Node*> decorationSlots(const ListRow& row, Node* holder) {
    std::vector<Node*> out;
    for (const auto& child : holder->getChildren())
        if (isSlot(row, child.get())) out.push_back(child.get());
    return out;
}

std::vector<Node*> allDecorationSlots(const ListRow& row, Node* root) {
    std::vector<Node*> out;
    for (Node* holder : decorationHolders(row, root))
        for (Node* slot : decorationSlots(row, holder)) out.push_back(slot);
    return out;
}

bool decorationsComplete(const ListRow& row, Node* root) {
    // Only exactly 255 counts, so a slot still fading at 254 keeps the piece unfinished.
    for (Node* slot : allDecorationSlots(row, root))
        if (slot->getOpacity() != kFilled) return false;
    return true;
}

void markDecorationSlots(ListKind kind, Node* root, float factor) {
    for (Node* slot : allDecorationSlots(listRow(kind), root))
        HeadManager::getInstance()->addParticleGuideHead(slot, factor);
}
