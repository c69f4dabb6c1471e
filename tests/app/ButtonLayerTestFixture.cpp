#include "app/ButtonLayerTestFixture.h"

#include <filesystem>
#include <fstream>

#include "app/ButtonLayer.h"
#include "app/Layers.h"
#include "app/PrintScreenManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/driver/NodePath.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "game/GameMain.h"

using namespace eng;

namespace {

const char* const kBarPictures[] = {"mainbtn_set_on",   "mainbtn_set_off",   "mainbtn_home",
                                    "mainbtn_music_on", "mainbtn_music_off", "mainbtn_next",
                                    "mainbtn_save",     "mainbtn_common",    "mainbtn_map"};

const char* const kSounds[] = {"click_btn.mp3", "chuxian.mp3", "doudou.mp3", "daojuchuxian.mp3",
                               "printscreen/xiangji.mp3"};

// Fills a 100 by 100 picture with one opaque colour, four bytes to a pixel.
void writePicture(const std::filesystem::path& file) {
    Image img(100, 100);
    for (size_t i = 0; i < img.pixels().size(); i += 4) {
        img.pixels()[i] = 90;
        img.pixels()[i + 1] = 52;
        img.pixels()[i + 2] = 112;
        img.pixels()[i + 3] = 255;
    }
    img.savePNG(file.string());
}

}  // namespace

// The base SetUp goes first, as the rest builds on what it leaves behind. The search paths and the
// emptied texture cache must precede the bar's reset, or the bar would again miss its pictures.
void BarTest::SetUp() {
    GameTest::SetUp();
    std::filesystem::path pictures = dataDir_ / "pictures";
    std::filesystem::create_directories(pictures);
    for (const char* name : kBarPictures) writePicture(pictures / (std::string(name) + ".png"));
    for (const char* name : kSounds) {
        std::filesystem::path file = dataDir_ / "sounds" / name;
        // A name may hold a folder, as "printscreen/xiangji.mp3" does, so the parent is made for
        // each file.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file).flush();
    }
    FileUtils::getInstance()->addSearchPath(pictures.string());
    FileUtils::getInstance()->addSearchPath(std::string(TRINKETTA_TEST_DATA) + "/printscreen");
    // The bar built by the base fixture found no pictures, and the cache remembers that.
    Director::getInstance()->getTextureCache()->removeAllTextures();
    PrintScreenManager::getInstance()->reset();
    GameMain().onRun();
    ButtonLayer::getInstance()->reset();
}

void BarTest::TearDown() {
    PrintScreenManager::getInstance()->reset();
    GameTest::TearDown();
}

// The size and the left inset are set before the reset, so that the bar starts over with the new
// values.
void BarTest::useWindow(Size size, float safeLeft) {
    Director::getInstance()->setWinSize(size);
    Director::getInstance()->setSafeAreaInsets(safeLeft, 0, 0, 0);
    ButtonLayer::getInstance()->reset();
}

// A path that does not resolve marks the test as failed but does not stop it; the caller then gets
// null.
Node* BarTest::find(const std::string& path) {
    std::string error;
    Node* n = resolveNodePath(Director::getInstance()->getRunningScene(), path, error);
    if (!n) ADD_FAILURE() << error;
    return n;
}

void BarTest::tapButton(const std::string& name) { tapNode(find(name)); }

// One hidden ancestor is enough to make a node count as not shown; null counts as not shown too.
bool BarTest::shown(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node != nullptr;
}

size_t BarTest::played(const std::string& sound) const {
    size_t n = 0;
    // The comparison adds 1 or 0, so two effects of this file and one of another give 2; the name
    // must match exactly.
    for (const SoundEvent& e : AudioEngine::getInstance()->history())
        n += e.kind == SoundEventKind::Effect && e.file == sound;
    return n;
}

TouchCountingView* BarTest::addCountingView() {
    RefPtr<TouchCountingView> view = BaseView::createView<TouchCountingView>();
    MainLayer::getInstance()->addUINode(view.get());
    // The local reference ends here, so the pointer is good only as long as the layer keeps the
    // view.
    return view.get();
}
