#pragma once
// Scene-file tests: pictures made in memory under the names the files use,
// tests/data/studio on the search path, and an empty scene cache.

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/studio/SceneReader.h"
#include "support/EngineFixture.h"

// A whole scene file around one root node and an optional timeline.
inline std::string sceneJson(const std::string& root, const std::string& timeline = "") {
    std::string s = R"({"format": "trinketta-scene/1", "root": )" + root;
    if (!timeline.empty()) s += R"(, "timeline": )" + timeline;
    return s + "}";
}

class StudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* files = eng::FileUtils::getInstance();
        savedRoot_ = files->getResourceRoot();
        savedPaths_ = files->getSearchPaths();
        files->addSearchPath(std::string(TRINKETTA_TEST_DATA) + "/studio");
        eng::SceneReader::purgeCache();
    }
    void TearDown() override {
        eng::SceneReader::purgeCache();
        eng::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        EngineTest::TearDown();
    }

    // A w × h picture of one colour, known to the texture cache as `name`.
    static void addPicture(const std::string& name, int w, int h, eng::Color4B c = {255, 255, 255, 255}) {
        eng::Image img(w, h);
        for (size_t i = 0; i < img.pixels().size(); i += 4) {
            img.pixels()[i] = c.r;
            img.pixels()[i + 1] = c.g;
            img.pixels()[i + 2] = c.b;
            img.pixels()[i + 3] = c.a;
        }
        eng::Director::getInstance()->getTextureCache()->addImage(img, name);
    }

    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};
