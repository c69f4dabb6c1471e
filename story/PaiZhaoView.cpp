/*
 * Plays a timed sequence that starts with fireworks and ends in the change to SCENE_DABAO. onRun
 * puts one chain of actions on the view itself; its steps add the frame, then cheer, open the
 * snapshot and turn what lies behind it into still pictures. The hold on the button bar taken at
 * the start is given back in onExit, together with the stills.
 */
#include "story/PaiZhaoView.h"

#include "app/ButtonLayer.h"
#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Director.h"
#include "kit/ParManager.h"
#include "state/SoundManager.h"

#include <string_view>

using namespace eng;

namespace {
const char* const kFireworks = "ygt_zhaoxiang/lihua1.plist";
const char* const kFrameLayout = "ygt_csb/paizhao.csb";
const char* const kCheer = "ygt_zhaoxiang/huanhu.mp3";
}  // namespace

void PaiZhaoView::onRun() {
    ButtonLayer::getInstance()->setHeld(true);
    Size win = Director::getInstance()->getWinSize();
    ParManager::getInstance()->addParticle(kFireworks, Vec2(win.width / 2, win.height / 2));
    // Each delay counts from the step before, so 0.5, 2.0 and 2.0 seconds reach the marks 0.5, 2.5
    // and 4.5.
    runAction(Sequence::create(DelayTime::create(kFrameAt), CallFunc::create([this] { addFrame(); }),
                               DelayTime::create(kSnapshotAt - kFrameAt), CallFunc::create([this] { addPaiZhao(); }),
                               DelayTime::create(kPackagingAt - kSnapshotAt),
                               CallFunc::create([] { ScreenManager::getInstance()->changeScene(SCENE_DABAO, true); })));
}

void PaiZhaoView::onExit() {
    ButtonLayer::getInstance()->setHeld(false);
    still_.release();
    BaseView::onExit();
}

void PaiZhaoView::addFrame() {
    RefPtr<Node> frame = ReaderManager::getInstance()->getActionNodeFromStudio(kFrameLayout, {ALIGN_CENTER_TOP, SCALE_COVER}, Timeline::Loop);
    if (!frame) return;  // logged by the reader; the moment goes on without its frame
    setUINode(frame.get());
    addChild(frame.get());
}

void PaiZhaoView::addPaiZhao() {
    SoundManager::getInstance()->playEffect(kCheer);
    // Must come before composeStill, which looks for the PrintScreenView among UiLayer's children.
    ButtonLayer::getInstance()->onSave(nullptr);
    composeStill();
}

void PaiZhaoView::composeStill() {
    still_.compose(MainLayer::getInstance());
    for (const auto& child : UiLayer::getInstance()->getChildren())
        if (std::string_view(child->typeName()) == "PrintScreenView") still_.compose(child.get());
}
