#pragma once
#include <string>

namespace eng {

class Node;
class JsonWriter;

// The subtree as JSON: type, name, tag, z, visible, opacity, colour, world box,
// plus what the node itself adds (picture, text, ...), and its children.
std::string dumpSceneJson(Node* root);
void writeNodeJson(JsonWriter& out, Node* node);

}  // namespace eng
