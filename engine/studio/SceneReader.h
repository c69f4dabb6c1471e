#pragma once
// Loads scene files (resource names end in ".csb"; the content is our JSON
// scene format) into node trees, and their timelines into actions to run on the
// loaded root. Each file is parsed once; later loads build from the cache.
// Any problem logs one line and answers null.

#include <cstddef>
#include <string>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace eng {

class SceneReader {
public:
    static RefPtr<Node> loadNode(const std::string& resourceName);
    // Run it on a root loaded from the same file: played once it ends on the last
    // frame, looping it repeats for ever. Null when the file has no timeline.
    static RefPtr<Action> loadTimeline(const std::string& resourceName, bool loop);

    // The same from text, bypassing files and the cache; `sourceName` names it in the log.
    static RefPtr<Node> loadNodeFromString(const std::string& json, const std::string& sourceName);
    static RefPtr<Action> loadTimelineFromString(const std::string& json, const std::string& sourceName, bool loop);

    // Forgets every parsed file (files changed on disk, tests).
    static void purgeCache();
    static size_t cachedFileCount();
};

}  // namespace eng
