#pragma once
// Reaches a named node of a loaded layout through its names, one level each:
// layoutChild(ui, "nv", "yanpi"). Null as soon as a level is missing.

#include <string_view>

#include "engine/scene/Node.h"

template <typename... Names>
eng::Node* layoutChild(eng::Node* root, const Names&... names) {
    eng::Node* node = root;
    ((node = node ? node->getChildByName(std::string(std::string_view(names))) : nullptr), ...);
    return node;
}
