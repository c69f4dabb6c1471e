#pragma once
// Small lookups for the workshops' layout checks on the built resources.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/studio/SceneReader.h"

namespace layout {

// A layout of the built resources; a failure when it does not load.
inline eng::RefPtr<eng::Node> load(const char* file) {
    eng::RefPtr<eng::Node> root = eng::SceneReader::loadNode(file);
    EXPECT_TRUE(root) << file;
    return root;
}

// Follows names one level each; null as soon as a level is missing.
inline eng::Node* child(eng::Node* node, const std::vector<const char*>& names) {
    for (const char* name : names) node = node ? node->getChildByName(name) : nullptr;
    return node;
}

inline std::string pictureOf(eng::Node* node) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
}

// Options of a picker's single group with the given name: their tags, in order.
inline std::vector<int> optionTags(eng::Node* ui, const char* key) {
    std::vector<int> tags;
    if (eng::Node* group = child(ui, {"tool", "tool1"}))
        for (const auto& option : group->getChildren())
            if (option->getName() == key) tags.push_back(option->getTag());
    return tags;
}

// The boxes of every node below the root that has a size, joined.
inline eng::Rect drawnBox(eng::Node* root) {
    eng::Rect all;
    bool first = true;
    std::vector<eng::Node*> todo;
    for (const auto& part : root->getChildren()) todo.push_back(part.get());
    while (!todo.empty()) {
        eng::Node* n = todo.back();
        todo.pop_back();
        for (const auto& c : n->getChildren()) todo.push_back(c.get());
        if (n->getContentSize().width <= 0) continue;
        all = first ? n->getWorldBoundingBox() : all.unionWith(n->getWorldBoundingBox());
        first = false;
    }
    return all;
}

}  // namespace layout
