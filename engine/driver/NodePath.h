#pragma once
// Finds nodes by a path of names joined by "/": the first name anywhere under
// the root, each next one below the previous. "name#3" also asks for tag 3,
// which picks one of several siblings of the same name.

#include <string>
#include <vector>

namespace eng {

class Node;

// All nodes the path can mean. Direct children are preferred: only when no
// chain of direct children matches are deeper descendants considered.
std::vector<Node*> findNodesByPath(Node* root, const std::string& path);
// Exactly one node, or null with `error` naming the path (missing or ambiguous).
Node* resolveNodePath(Node* root, const std::string& path, std::string& error);

}  // namespace eng
