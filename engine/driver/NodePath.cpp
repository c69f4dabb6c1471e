/*
 * Finds nodes below a root from a path such as `menu/ok#5`. The path is cut into segments, and
 * walk narrows a set of nodes with one segment after another, first through direct children and,
 * if that finds nothing, at any depth. resolveNodePath asks for exactly one match and turns every
 * other outcome into an error text. The root itself is never matched, and the results are plain
 * pointers that hold no share in the nodes.
 */
#include "engine/driver/NodePath.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/scene/Node.h"

namespace eng {

namespace {

// An empty name matches any name, and without `hasTag` any tag will do.
struct Segment {
    std::string name;
    bool hasTag = false;
    int tag = 0;
};

bool parseSegments(const std::string& path, std::vector<Segment>& out) {
    size_t start = 0;
    // The `<=` gives a path ending in a slash one more pass, where the empty part is refused; an
    // empty path fails the same way.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty()) return false;
        Segment seg;
        size_t hash = part.find('#');
        // `ok#5` gives name `ok` and tag 5; `#5` leaves the name empty and selects by tag alone.
        seg.name = part.substr(0, hash);
        if (hash != std::string::npos) {
            char* end = nullptr;
            std::string tagText = part.substr(hash + 1);
            long tag = std::strtol(tagText.c_str(), &end, 10);
            // The whole text after the hash must be a number, so `ok#` and `ok#5x` are refused.
            if (tagText.empty() || *end != '\0') return false;
            seg.hasTag = true;
            seg.tag = static_cast<int>(tag);
        }
        out.push_back(seg);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return !out.empty();
}

bool matches(const Node* n, const Segment& s) {
    return (s.name.empty() || n->getName() == s.name) && (!s.hasTag || n->getTag() == s.tag);
}

// A node that matches is still searched below, so nested matches are all collected.
void collectDescendants(Node* from, const Segment& s, bool directOnly, std::vector<Node*>& out) {
    for (const auto& c : from->getChildren()) {
        if (matches(c.get(), s)) out.push_back(c.get());
        if (!directOnly) collectDescendants(c.get(), s, false, out);
    }
}

std::vector<Node*> walk(Node* root, const std::vector<Segment>& segs, bool directOnly) {
    std::vector<Node*> current;
    // The first segment may match at any depth, even when later ones must be direct children.
    collectDescendants(root, segs[0], false, current);
    for (size_t i = 1; i < segs.size() && !current.empty(); ++i) {
        std::vector<Node*> next;
        for (Node* n : current) collectDescendants(n, segs[i], directOnly, next);
        current.swap(next);
    }
    // Nested matches can reach the same node twice, which would look ambiguous to resolveNodePath.
    // Sorting puts equal pointers side by side for unique, so the result is in address order, not
    // tree order.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
    return current;
}

}  // namespace

std::vector<Node*> findNodesByPath(Node* root, const std::string& path) {
    std::vector<Segment> segs;
    if (!root || !parseSegments(path, segs)) return {};
    std::vector<Node*> strict = walk(root, segs, true);
    // A direct-child match wins: for `a/b`, a `b` deeper down counts only if no `a` has a child
    // `b`.
    return strict.empty() ? walk(root, segs, false) : strict;
}

Node* resolveNodePath(Node* root, const std::string& path, std::string& error) {
    std::vector<Segment> segs;
    // Parsed here first because findNodesByPath returns an empty list both for a bad path and for
    // no match.
    if (!parseSegments(path, segs)) {
        error = "bad node path '" + path + "'";
        return nullptr;
    }
    if (!root) {
        error = "no running scene to find '" + path + "' in";
        return nullptr;
    }
    std::vector<Node*> found = findNodesByPath(root, path);
    if (found.empty()) {
        error = "no node '" + path + "'";
        return nullptr;
    }
    if (found.size() > 1) {
        error = "node path '" + path + "' is ambiguous (" + std::to_string(found.size()) +
                " nodes; pick one with name#tag)";
        return nullptr;
    }
    return found.front();
}

}  // namespace eng
