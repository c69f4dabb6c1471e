#pragma once
// Engine tests that look at the real, built resources (layout checks): the
// resource folder and search paths as the game sets them, restored afterwards.

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/studio/SceneReader.h"
#include "support/EngineFixture.h"

class BuiltResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        savedRoot_ = files->getResourceRoot();
        savedPaths_ = files->getSearchPaths();
        files->setResourceRoot(TRINKETTA_RESOURCES);
        files->setSearchPaths({"common", "sound", "particle"});
        eng::SceneReader::purgeCache();
    }
    void TearDown() override {
        eng::SceneReader::purgeCache();
        eng::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        EngineTest::TearDown();
    }
    static bool exists(const std::string& name) {
        return !eng::FileUtils::getInstance()->fullPathForFilename(name).empty();
    }

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};
