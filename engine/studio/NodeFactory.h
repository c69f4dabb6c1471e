#pragma once
// Node types a scene file may name, and building engine nodes from a parsed description.

#include <string>

#include "engine/base/Ref.h"
#include "engine/studio/SceneDescription.h"

namespace eng {

class Node;

struct NodeType {
    const char* name;
    Vec2 defaultAnchor;
    // Makes the node with its type's own properties; the common ones come after.
    RefPtr<Node> (*create)(const NodeDescription& desc);
};

// Null for an unknown type name.
const NodeType* findNodeType(const std::string& name);

// The node and its whole subtree.
RefPtr<Node> buildNode(const NodeDescription& desc);

}  // namespace eng
