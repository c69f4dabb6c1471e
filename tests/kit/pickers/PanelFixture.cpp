/*
 * Sets up the picker tests: a scene with the main and effect layers, the sounds and layouts the
 * panels ask for, and a workshop that records what a picker does to it. Each test prepares this
 * anew and can do so again in its middle, after a simulated restart. The touch helpers send their
 * events straight to the dispatcher, and the counters read the sound history and the effect layer.
 */
#include "kit/pickers/PanelFixture.h"

#include <filesystem>
#include <fstream>

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "host/RewardVideoManager.h"

using namespace eng;

void PickerTestWorkshop::onRun() {
    RefPtr<Node> ui =
        ReaderManager::getInstance()->getNodeFromStudio("workshop.csb", {ALIGN_CENTER, SCALE_FIT});
    setUINode(ui.get());
    addChild(ui.get());
}

int PickerTestWorkshop::getChoice(const std::string& field) const {
    auto it = choices.find(field);
    // A field nothing was chosen for reads as 0.
    return it == choices.end() ? 0 : it->second;
}

int PickerTestWorkshop::stepAfterPicker(PickerKind kind) const {
    using K = PickerKind;
    // clang-format off
    static const std::map<PickerKind, int> kNext = {
        {K::XiangLianYuanShi, 2}, {K::XiangLianXingZhuang, 6}, {K::XiangLianLianTiao, 8},
        {K::JieZhiXingZhuang, 6}, {K::JieZhiDiZuo, 8},
        {K::ErHuanMoJu, 5}, {K::ErHuanLianTiao, 14},
        {K::ShouZhuoMoJu, 14},
        {K::XiongZhenDiZuo, 2}, {K::XiongZhenYanSe, 4},
    };
    // clang-format on
    // The earrings' piece picker opens twice: for the first mould, then for the second.
    if (kind == K::ErHuanWuJian) return step == 10 ? 11 : 12;
    // A kind without an entry throws here, which makes a forgotten one show up at once.
    return kNext.at(kind);
}

std::string PickerTestWorkshop::pickerField(PickerKind kind, const std::string& own) const {
    // At step 10 the first piece goes into a field of its own, so the second choice doesn't
    // overwrite it. The step must therefore not have changed yet when the choice is stored.
    return kind == PickerKind::ErHuanWuJian && step == 10 ? "piece1" : own;
}

void PickerTestWorkshop::changeStep(int next) {
    step = next;
    steps.push_back(next);
}

void PanelTest::SetUp() {
    GameTest::SetUp();
    preparePanels();
}

// The restart drops what preparePanels set up, so it is run again before panels can be opened.
void PanelTest::restartPanels() {
    restartProcess();
    preparePanels();
}

void PanelTest::preparePanels() {
    FileUtils::getInstance()->setResourceRoot(std::string(TRINKETTA_TEST_DATA) + "/kit/pickers");
    // Empty files are enough, since the tests look at which sounds were asked for and not at what
    // is heard.
    for (const char* name : {"click_btn.mp3", "chuxian.mp3", "wancheng.mp3", "drop_music.mp3"})
        std::ofstream(dataDir_ / "sounds" / name).flush();
    RewardVideoManager::getInstance()->reset();
    auto root = Scene::create();
    Director::getInstance()->runWithScene(root.get());
    root->addChild(MainLayer::getInstance());
    root->addChild(EffectLayer::getInstance());
    // This is where writeTapLayout puts its files, so a layout written later in a test is found by
    // its plain name.
    FileUtils::getInstance()->addSearchPath((dataDir_ / "tap_pickers").string());
}

void PanelTest::writeTapLayout(const std::string& sceneFile, const std::string& optionKey) {
    std::string text;
    ASSERT_TRUE(FileUtils::readWholeFile(std::string(TRINKETTA_TEST_DATA) + "/kit/pickers/tap_picker.csb", text));
    // Replaces each mark, ten characters long, and searches again from the start. The key must not
    // contain the mark itself, or the loop would not end.
    for (size_t at; (at = text.find("OPTION_KEY")) != std::string::npos;) text.replace(at, 10, optionKey);
    std::filesystem::path file = dataDir_ / "tap_pickers" / sceneFile;
    // The scene name may contain folders, which have to exist before the file is opened.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void PanelTest::TearDown() {
    // Locks and offers belong to a shared instance and would otherwise reach the next test.
    RewardVideoManager::getInstance()->reset();
    GameTest::TearDown();
}

// Press, move and release use the same touch id 0, so they make up one gesture and have to come in
// that order.
void PanelTest::press(Vec2 p) { Director::getInstance()->getEventDispatcher()->touchBegan(0, p); }
void PanelTest::move(Vec2 p) { Director::getInstance()->getEventDispatcher()->touchMoved(0, p); }
void PanelTest::release(Vec2 p) { Director::getInstance()->getEventDispatcher()->touchEnded(0, p); }

void PanelTest::tapCentre(Node* node) {
    ASSERT_TRUE(node);
    tap(centre(node));
}

int PanelTest::effectsPlayed(const std::string& file) const {
    int n = 0;
    // The whole history is searched, so the count covers everything played since it was last
    // cleared.
    for (const auto& e : AudioEngine::getInstance()->history()) n += e.kind == SoundEventKind::Effect && e.file == file;
    return n;
}

int PanelTest::onEffectLayer(const std::string& name) const {
    int n = 0;
    for (const auto& child : EffectLayer::getInstance()->getChildren()) n += child->getName() == name;
    return n;
}

PickerTestWorkshop* PanelTest::addWorkshop() {
    RefPtr<PickerTestWorkshop> workshop = BaseView::createView<PickerTestWorkshop>();
    MainLayer::getInstance()->addChild(workshop.get());
    // The main layer keeps the workshop alive; the pointer is good only while it stays there.
    return workshop.get();
}
