#pragma once
// Scene-file text to a checked description. The first problem found is logged
// with the file, the node's path and what is wrong, and the answer is null.

#include <memory>
#include <string>

#include "engine/studio/SceneDescription.h"

namespace eng {

std::shared_ptr<const SceneDescription> parseScene(const std::string& text, const std::string& source);

// How log lines name a node: names joined by '/', "#<index>" for a node without one.
std::string childPath(const std::string& parentPath, const std::string& name, size_t index);

inline constexpr const char* kSceneFormat = "trinketta-scene/1";
inline constexpr int kMaxSceneDepth = 64;

}  // namespace eng
