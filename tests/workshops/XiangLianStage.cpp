/*
 * Sets up the necklace workshop on small generated pictures and empty sound files, and brings it
 * to a wanted step in one of two ways. chooseAndEnter writes the choices and the look of the stage
 * directly and switches to the step, while playTo performs each step's drags, rubs and taps until
 * the step is reached. Both work with the same `stone`, `shape` and `chain` values, and open has
 * to run before chooseAndEnter because it sets the view that the other calls use.
 */
#include "workshops/XiangLianStage.h"

#include <filesystem>
#include <fstream>

#include "app/Layers.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "host/RewardVideoManager.h"
#include "kit/DropWorkingPoint.h"
#include "kit/lists/Lists.h"
#include "kit/pickers/Pickers.h"
#include "workshops/SlotState.h"

using namespace eng;

namespace {

const char* const kSounds[] = {"ygt_1/jiaziyidong.mp3", "ygt_1/chuizi.mp3", "ygt_1/jiguang.mp3", "click_btn.mp3"};

// A plain picture to generate: its path, its size in pixels and its fill colour.
struct Picture {
    const char* name;
    int w, h;
    Color4B colour;
};
// clang-format off
const Picture kPictures[] = {
    {"ws/bg.png", 1024, 680, {250, 240, 245, 255}}, {"ws/zhou.png", 60, 40, {150, 150, 170, 255}},
    {"ws/jaw.png", 80, 120, {120, 120, 140, 255}},  {"ws/yingzi.png", 160, 30, {60, 30, 70, 80}},
    {"ws/gem.png", 90, 90, {90, 200, 255, 255}},    {"ws/stone.png", 180, 150, {160, 140, 120, 255}},
    {"ws/ke.png", 180, 150, {110, 90, 70, 255}},    {"ws/jindu.png", 300, 40, {80, 60, 90, 255}},
    {"ws/bar.png", 280, 24, {255, 200, 80, 255}},   {"ws/chain.png", 400, 400, {255, 215, 120, 255}},
    {"ws/slot.png", 50, 50, {255, 255, 255, 255}},  {"ws/chuizi.png", 120, 100, {255, 140, 120, 255}},
    {"ws/laser.png", 120, 80, {200, 120, 255, 255}}, {"ws/chip.png", 40, 40, {140, 120, 100, 255}},
    {"ygt_1/gj/ygt_jiguang.png", 140, 60, {255, 80, 200, 255}},
    {"ygt_4/sy/ygt_tai2.png", 60, 40, {170, 170, 190, 255}},
    {"ygt_4/sy/ygt_tai3.png", 60, 40, {190, 190, 210, 255}},
};
// clang-format on

}  // namespace

void XiangLianStage::SetUp() {
    EffectStage::SetUp();
    FileUtils::getInstance()->setResourceRoot(std::string(TRINKETTA_TEST_DATA) + "/workshops");
    for (const char* name : kSounds) {
        std::filesystem::path file = dataDir_ / "sounds" / name;
        // The sound names contain a folder, which must exist before the stream can create the
        // empty file.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file).flush();
    }
    for (const Picture& p : kPictures) givePicture(p.name, p.w, p.h, p.colour);
    // Uncut pictures exist for stones 1 and 2, and gem pictures for shapes 1 to 3 of each, so a
    // test on this stage should choose within those ranges.
    for (int s = 1; s <= 2; ++s) {
        givePicture("ygt_1/sy/ygt_shi" + std::to_string(s) + ".png", 180, 150, {200, 160, 110, 255});
        for (int h = 1; h <= 3; ++h) givePicture(XiangLianView::gemPicture(s, h), 90, 90, {40, 220, 200, 255});
    }
    // Three groups of eight numbered pictures, such as "ygt_1/ui/ygt_beike_ui1.png".
    for (const char* group : {"beike", "zhenzhu", "zhubao"})
        for (int n = 1; n <= 8; ++n)
            givePicture(std::string("ygt_1/ui/ygt_") + group + "_ui" + std::to_string(n) + ".png", 60, 60,
                        {255, 120, 160, 255});
    RewardVideoManager::getInstance()->reset();
}

XiangLianView* XiangLianStage::open() {
    RefPtr<XiangLianView> made = BaseView::createView<XiangLianView>();
    // `made` lets go of its reference on return, so it is the layer that keeps the view alive;
    // `view` and `shop` are plain pointers that own nothing.
    MainLayer::getInstance()->addUINode(made.get());
    view = made.get();
    // The shared helpers at and panel search through `shop`, so it must point to the same view.
    shop = view;
    return view;
}

// Puts the workshop at a step without playing the ones before it. The choices and the visible
// parts are set before changeStep, so that the step starts on a stage that looks played.
void XiangLianStage::chooseAndEnter(int step) {
    // Past the first step, with its stone picker gone as if it had been used.
    wait(XiangLianView::kFirstStepDelay + 0.05);
    if (Node* picker = panel<XiangLianYuanShiView>()) picker->removeFromParent();
    view->setChoice("stone", stone);
    view->setChoice("shape", shape);
    view->setChoice("chain", chain);
    Node* placed = at("yuanshi/yuanshi");
    placed->setOpacity(workshop::kFilledSlot);
    at("yuanshi/yuanshi_yingzi")->setVisible(true);
    // From the gem step on, the stone's group gives way to the necklace, of which just the chain
    // with the chosen tag is shown. The comparison relies on the step values growing in playing
    // order.
    if (step >= XIANGLIAN_SET_GEM) {
        at("yuanshi")->setVisible(false);
        at("xianglian")->setVisible(true);
        for (const auto& each : at("xianglian/xianglian")->getChildren()) each->setVisible(each->getTag() == chain);
    }
    view->changeStep(step);
    wait(0.7);  // the tool flies in
}

// Reads the current step, does what that step asks for, and repeats until the wanted one is
// reached. A failed assertion returns from this function alone, so the calling test has to check
// for fatal failures itself.
void XiangLianStage::playTo(int step) {
    if (!view) open();
    wait(XiangLianView::kFirstStepDelay + 0.6);
    while (view->getStep() < step) {
        // Kept so that the check at the end of the loop can tell whether the step moved on.
        int was = view->getStep();
        switch (was) {
            case XIANGLIAN_PICK_STONE: {
                auto* picker = panel<XiangLianYuanShiView>();
                ASSERT_TRUE(picker);
                // The drag is written out here because carry finds its tool by a path in the
                // workshop, while this stone is a picker option found by key and tag.
                Node* raw = option(picker, "yuanshi", stone);
                ASSERT_TRUE(raw);
                finger = centre(raw);
                down(finger);
                frames(1);
                Vec2 from = dropWorkingPoint(finger, carried(), kStone), to = centre(at("yuanshi/yuanshi"));
                for (int i = 1; i <= 8; ++i) aim(from + (to - from) * (i / 8.0f), kStone);
                letGo();
                wait(0.3);
                break;
            }
            case XIANGLIAN_CLAMP: wait(0.7); break;
            case XIANGLIAN_HAMMER:
                wait(0.6);
                carry("tool/chuizi", at("yuanshi/yuanshi"), kHammer);
                break;
            case XIANGLIAN_HAMMERING: wait(2.6); break;
            case XIANGLIAN_PICK_SHAPE:
            case XIANGLIAN_PICK_CHAIN: {
                // The chain picker gets 2.1 seconds more than the shape picker, and this has to
                // pass before the picker is looked up.
                if (was == XIANGLIAN_PICK_CHAIN) wait(2.1);
                // The two panels are different classes, so one branch is cast to BaseView to give
                // the conditional a common type.
                BaseView* picker = was == XIANGLIAN_PICK_SHAPE
                                       ? static_cast<BaseView*>(panel<XiangLianXingZhuangView>())
                                       : panel<XiangLianLianTiaoView>();
                ASSERT_TRUE(picker);
                wait(0.6);
                const char* key = was == XIANGLIAN_PICK_SHAPE ? "xianglian_xingzhuang" : "xianglian_liantiao";
                tapNode(option(picker, key, was == XIANGLIAN_PICK_SHAPE ? shape : chain));
                tapNode(
                    picker->getUINode()->getChildByName("tool")->getChildByName("tool1")->getChildByName("queding"));
                wait(0.6);
                break;
            }
            case XIANGLIAN_CUT:
                wait(0.7);
                // The 128 moves alternate sides, 64 to the left and 64 to the right, with a frame
                // after each.
                rub("tool/qiegeqi", at("yuanshi/yuanshi"), kLaser, 128);
                break;
            case XIANGLIAN_SET_GEM: {
                wait(0.7);
                // The chosen chain is found by its tag and the gem's target by name within it,
                // since each chain has its own pendant slot.
                carry("tool/baoshi", at("xianglian/xianglian")->getChildByTag(chain)->getChildByName("zhushi"), kGem);
                break;
            }
            case XIANGLIAN_DECORATE: {
                auto* list = panel<XiangLianZhuangShiListView>();
                ASSERT_TRUE(list);
                wait(1.0);
                // One child of the chain is the pendant slot, which takes no decoration: six
                // children mean five taps.
                size_t slots = at("xianglian/xianglian")->getChildByTag(chain)->getChildrenCount() - 1;
                for (size_t i = 0; i < slots; ++i) tapNode(list->iconAt(0));
                frames(1);
                tapNode(list->getSure());
                frames(1);
                break;
            }
            // Steps with no case above end here with a failure that names them, and FAIL also
            // leaves the function.
            default: FAIL() << "no way on from step " << was;
        }
        // Without this check a step that does not advance would repeat the loop forever. A jump
        // over several steps is accepted.
        ASSERT_GT(view->getStep(), was) << "stuck at step " << was;
    }
}
