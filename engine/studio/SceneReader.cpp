/*
 * Connects resource names or raw text to parsed scenes, and those to nodes and actions. File loads
 * pass through sceneFor, which resolves the name, consults the cache and parses on a miss; string
 * loads call parseScene directly. Both then share nodeOf and timelineOf, which pass a null scene
 * on as a null result.
 */
#include "engine/studio/SceneReader.h"

#include <memory>
#include <unordered_map>

#include "engine/actions/Composite.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/studio/NodeFactory.h"
#include "engine/studio/SceneParser.h"
#include "engine/studio/TimelineAction.h"

namespace eng {

namespace {

using SceneHandle = std::shared_ptr<const SceneDescription>;

// Keyed by the resolved file, so two search paths holding the same name stay apart.
std::unordered_map<std::string, SceneHandle>& cache() {
    // Shared by all loads for the life of the program and reached without any lock.
    static std::unordered_map<std::string, SceneHandle> parsed;
    return parsed;
}

// Failures are not kept: each attempt logs again and a repaired file loads.
SceneHandle sceneFor(const std::string& resourceName) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(resourceName);
    if (full.empty()) {
        log("scene %s: file not found", resourceName.c_str());
        return nullptr;
    }
    auto it = cache().find(full);
    // A hit returns before the disk is touched, so a changed file is seen only after purgeCache.
    if (it != cache().end()) return it->second;
    std::string text;
    if (!FileUtils::readWholeFile(full, text)) {
        log("scene %s: unreadable file", resourceName.c_str());
        return nullptr;
    }
    SceneHandle scene = parseScene(text, resourceName);
    if (scene) cache().emplace(full, scene);
    return scene;
}

RefPtr<Node> nodeOf(const SceneHandle& scene) { return scene ? buildNode(scene->root) : nullptr; }

// The action holds its own handle on the scene, so purging the cache does not take the description
// away from a running timeline.
RefPtr<Action> timelineOf(const SceneHandle& scene, bool loop) {
    if (!scene || !scene->timeline) return nullptr;
    RefPtr<Action> once = TimelineAction::create(scene);
    if (!loop) return once;
    return RepeatForever::create(once);
}

}  // namespace

RefPtr<Node> SceneReader::loadNode(const std::string& resourceName) { return nodeOf(sceneFor(resourceName)); }

RefPtr<Action> SceneReader::loadTimeline(const std::string& resourceName, bool loop) {
    return timelineOf(sceneFor(resourceName), loop);
}

RefPtr<Node> SceneReader::loadNodeFromString(const std::string& json, const std::string& sourceName) {
    return nodeOf(parseScene(json, sourceName));
}

RefPtr<Action> SceneReader::loadTimelineFromString(const std::string& json, const std::string& sourceName, bool loop) {
    return timelineOf(parseScene(json, sourceName), loop);
}

void SceneReader::purgeCache() { cache().clear(); }

size_t SceneReader::cachedFileCount() { return cache().size(); }

}  // namespace eng
