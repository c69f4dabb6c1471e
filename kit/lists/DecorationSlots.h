#pragma once
// Where a list's decorations go on the piece: the holders (the chains of the
// necklace, the bases of the ring, the earrings of the pair) and the slots in
// each, in child order. An empty slot waits at opacity 1 and is filled at 255.
// A workshop uses the same lookup to put its guide rings on the empty slots.

#include <vector>

#include "engine/scene/Node.h"
#include "kit/lists/ListRow.h"

// The holders under `root` (the workshop's layout); none when the path is missing.
std::vector<eng::Node*> decorationHolders(const ListRow& row, eng::Node* root);
// The slots of one holder.
std::vector<eng::Node*> decorationSlots(const ListRow& row, eng::Node* holder);
// Every slot of every holder, holder by holder.
std::vector<eng::Node*> allDecorationSlots(const ListRow& row, eng::Node* root);
// Every slot is filled (also when there is no holder at all).
bool decorationsComplete(const ListRow& row, eng::Node* root);
// A guide ring of `factor` on every slot, as a workshop does before it opens the list.
void markDecorationSlots(ListKind kind, eng::Node* root, float factor);
