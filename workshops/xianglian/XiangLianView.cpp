#include "workshops/xianglian/XiangLianView.h"

#include "app/ButtonLayer.h"
#include "app/ReaderManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/ProgressBar.h"
#include "kit/EffectManager.h"
#include "kit/HeadManager.h"
#include "kit/ParManager.h"
#include "kit/lists/DecorationSlots.h"
#include "kit/lists/Lists.h"
#include "kit/pickers/Pickers.h"
#include "state/SoundManager.h"
#include "story/QueDingView.h"
#include "workshops/PieceSnapshot.h"
#include "workshops/SlotState.h"
#include "workshops/WearAway.h"

using namespace eng;

namespace {

using V = XiangLianView;

constexpr float kGuideOnPendant = 0.5f, kGuideOnDecoration = 0.3f;
constexpr double kClampSeconds = 0.6, kClampFrameSeconds = 0.3;
constexpr double kBarSeconds = 0.5;
constexpr double kCurtainHalf = 1.0;  // the curtain is black by then: the set changes under it
// The hammer's three blows: the pause before each, then the pause before the end.
constexpr double kBlowPauses[] = {0.4, 0.4, 0.3};
constexpr double kAfterBlows = 1.4;
const Vec2 kSparksOnLaser{24, 22};

template <typename T>
void openPanel(Node* workshop) {
    if (RefPtr<T> panel = BaseView::createView<T>()) workshop->addChild(panel.get());
}

void setOpacityOfChildren(Node* node, uint8_t opacity) {
    if (!node) return;
    for (const auto& child : node->getChildren()) child->setOpacity(opacity);
}

}  // namespace

std::span<const V::Row> V::steps() {
    // step, entry, then for a tool: (pick, carried, picture, working point), picked, works, released
    // clang-format off
    static const Row table[] = {
        {XIANGLIAN_PICK_STONE, &V::openStonePicker},
        {XIANGLIAN_CLAMP, &V::closeClamps},
        {XIANGLIAN_HAMMER, &V::bringHammer, {"tool/chuizi", "tool/chuizi", "", {-0.67f, 0.2f}}, nullptr,
         &V::hammerWorks, nullptr},
        {XIANGLIAN_HAMMERING, &V::playHammering},
        {XIANGLIAN_PICK_SHAPE, &V::openShapePicker},
        {XIANGLIAN_CUT, &V::bringLaser, {"tool/qiegeqi", "tool/qiegeqi", "ygt_1/gj/ygt_jiguang.png", {-0.75f, -0.1f}},
         &V::laserPicked, &V::laserWorks, &V::laserReleased},
        {XIANGLIAN_PICK_CHAIN, &V::changeToChains},
        {XIANGLIAN_SET_GEM, &V::bringGem, {"tool/baoshi", "tool/baoshi/baoshi", "", {-0.3f, 0.3f}}, nullptr,
         &V::gemWorks, &V::gemReleased},
        {XIANGLIAN_DECORATE, &V::openDecorations},
        {XIANGLIAN_DONE, &V::finish},
    };
    // clang-format on
    return table;
}

std::string V::gemPicture(int stone, int shape) {
    return "ygt_1/sy/ygt_baoshi" + std::to_string(stone) + "_" + std::to_string(shape) + ".png";
}

void V::onRun() {
    if (ButtonLayer* bar = ButtonLayer::getInstance()) bar->setNextVisible(false);
    if (!loadLayouts("ygt_csb/1_bj.csb", "ygt_csb/1.csb")) return;
    setUpScene();
    after(kFirstStepDelay, [this] { changeStep(XIANGLIAN_PICK_STONE); });
}

void V::setUpScene() {
    if (Node* tools = part("tool"))
        for (const auto& tool : tools->getChildren()) tool->setVisible(false);
    if (Node* shadow = part("yuanshi/yuanshi_yingzi")) shadow->setVisible(false);
    for (const char* empty : {"yuanshi/yuanshi", "yuanshi/xingzhuang"})
        if (Node* node = part(empty)) node->setOpacity(workshop::kEmptySlot);
    if (Node* bar = part("jindu")) bar->setVisible(false);
    if (Node* piece = part("xianglian")) piece->setVisible(false);
    if (Node* chains = part("xianglian/xianglian"))
        for (const auto& chain : chains->getChildren()) {
            chain->setVisible(false);
            setOpacityOfChildren(chain.get(), workshop::kEmptySlot);
        }
}

void V::openStonePicker() { openPanel<XiangLianYuanShiView>(this); }

void V::closeClamps() {
    if (auto* spindle = dynamic_cast<Sprite*>(part("yuanshi/zhou")))
        spindle->runAction(
            Animate::create(
                Animation::create({"ygt_4/sy/ygt_tai2.png", "ygt_4/sy/ygt_tai3.png"}, kClampFrameSeconds).get())
                .get());
    SoundManager::getInstance()->playEffect("ygt_1/jiaziyidong.mp3");
    Node* left = part("yuanshi/jia_zuo");
    Node* right = part("yuanshi/jia_you");
    for (Node* jaw : {left, right})
        if (jaw && !jaw->getChildren().empty()) jaw->getChildren().front()->setLocalZOrder(-1);
    if (left) left->runAction(MoveTo::create(kClampSeconds, {kLeftJawX, left->getPositionY()}).get());
    if (!right) {
        after(kClampSeconds, [this] { changeStep(XIANGLIAN_HAMMER); });
        return;
    }
    right->runAction(Sequence::create(MoveTo::create(kClampSeconds, {kRightJawX, right->getPositionY()}),
                                      CallFunc::create([this] { changeStep(XIANGLIAN_HAMMER); }))
                         .get());
}

void V::bringHammer() { EffectManager::getInstance()->addToolEffect(part("tool/chuizi")); }

void V::hammerWorks(Vec2 point) {
    if (!getIsClickNode(part("yuanshi/yuanshi"), point)) return;
    workshop::useUp(getDropNode());
    getDropingView()->setVisible(false);
    changeStep(XIANGLIAN_HAMMERING);
}

void V::playHammering() {
    if (Node* stone = part("yuanshi/yuanshi"); stone && !stone->getChildren().empty())
        stone->getChildren().front()->setVisible(false);
    RefPtr<Node> blows = ReaderManager::getInstance()->getActionNodeFromStudio(
        "ygt_csb/1_chuizi_animate.csb", ALIGN_NONE, SCALE_NONE, false, 1024, 680);
    double total = kBlowPauses[0] + kBlowPauses[1] + kBlowPauses[2] + kAfterBlows;
    if (!blows) {
        after(total, [this] { changeStep(XIANGLIAN_PICK_SHAPE); });
        return;
    }
    getUINode()->addChild(blows.get());
    Node* raw = blows.get();
    std::vector<RefPtr<Action>> beats;
    for (double pause : kBlowPauses) {
        beats.push_back(DelayTime::create(pause));
        beats.push_back(CallFunc::create([this, raw] { hammerBlow(raw); }));
    }
    beats.push_back(DelayTime::create(kAfterBlows));
    beats.push_back(CallFunc::create([this] { changeStep(XIANGLIAN_PICK_SHAPE); }));
    beats.push_back(RemoveSelf::create());
    blows->runAction(Sequence::create(std::move(beats)).get());
}

void V::hammerBlow(Node* blows) {
    SoundManager::getInstance()->playEffect("ygt_1/chuizi.mp3");
    Node* chips = blows->getChildByName("Node_2");
    chips = chips ? chips->getChildByName("yuanshipi_0") : nullptr;
    if (!chips) {
        log("XiangLianView: the hammer animation has no Node_2/yuanshipi_0 for the chips");
        chips = blows;
    }
    ParManager::getInstance()->addParticle("ygt_1/suishi1.plist", chips);
    ParManager::getInstance()->addParticle("ygt_1/huohua1.plist", chips);
}

void V::openShapePicker() { openPanel<XiangLianXingZhuangView>(this); }

void V::bringLaser() {
    setPicture(part("yuanshi/xingzhuang"), gemPicture(getChoice("stone"), getChoice("shape")));
    EffectManager::getInstance()->addToolEffect(part("tool/qiegeqi"));
    if (Node* gauge = part("jindu")) {
        gauge->setVisible(true);
        gauge->setScale(0);
        gauge->runAction(EaseBackOut::create(ScaleTo::create(kBarSeconds, 1).get()).get());
    }
    if (auto* bar = dynamic_cast<ProgressBar*>(part("jindu/bar"))) bar->setPercentage(0);
}

void V::laserPicked() {
    SoundManager::getInstance()->playLoopEffect("ygt_1/jiguang.mp3");
    laserSparks_ = ParManager::getInstance()->addNodeParticle("ygt_1/suizhixie.plist", getDropingView());
    if (Node* node = laserSparks_.get()) {
        node->setPosition(kSparksOnLaser);
        node->setVisible(false);
    }
}

void V::laserWorks(Vec2 point) {
    Node* stone = part("yuanshi/yuanshi");
    bool cutting = getIsClickNode(stone, point);
    if (Node* sparks = laserSparks_.get()) sparks->setVisible(cutting);
    if (!cutting) return;
    if (workshop::wearAway(stone, kCutPerMove)) ParManager::getInstance()->addWanChengParticle(stone, true);
    if (Node* shadow = part("yuanshi/yuanshi_yingzi")) shadow->setOpacity(stone->getOpacity());
    workshop::revealUnder(stone, part("yuanshi/xingzhuang"));
    if (auto* bar = dynamic_cast<ProgressBar*>(part("jindu/bar"))) bar->setPercentage(workshop::wornPercent(stone));
}

void V::laserReleased() {
    SoundManager::getInstance()->stopLoopEffect("ygt_1/jiguang.mp3");
    if (Node* sparks = laserSparks_.get()) sparks->setVisible(false);
    Node* stone = part("yuanshi/yuanshi");
    if (!stone || stone->getOpacity() != 0) return;
    workshop::useUp(getDropNode());
    changeStep(XIANGLIAN_PICK_CHAIN);
}

void V::changeToChains() {
    if (Node* gauge = part("jindu")) gauge->runAction(EaseBackIn::create(ScaleTo::create(kBarSeconds, 0).get()).get());
    EffectManager::getInstance()->addZhuanChang();
    after(kCurtainHalf, [this] {
        if (Node* station = part("yuanshi")) station->setVisible(false);
        if (Node* piece = part("xianglian")) piece->setVisible(true);
        after(kCurtainHalf, [this] { openPanel<XiangLianLianTiaoView>(this); });
    });
}

Node* V::chosenChain() const {
    Node* chains = part("xianglian/xianglian");
    Node* chain = chains ? chains->getChildByTag(getChoice("chain")) : nullptr;
    if (chains && !chain) log("XiangLianView: no chain tagged %d", getChoice("chain"));
    return chain;
}

void V::bringGem() {
    std::string gem = gemPicture(getChoice("stone"), getChoice("shape"));
    if (Node* chain = chosenChain()) {
        chain->setVisible(true);
        ParManager::getInstance()->addParticle("ygt_1/xianglian.plist", chain);
        if (Node* pendant = chain->getChildByName("zhushi")) {
            HeadManager::getInstance()->addParticleGuideHead(pendant, kGuideOnPendant);
            setPicture(pendant, gem);
        }
    }
    setPicture(part("tool/baoshi/baoshi"), gem);
    EffectManager::getInstance()->addToolEffect(part("tool/baoshi"));
}

void V::gemWorks(Vec2 point) {
    Node* chains = part("xianglian/xianglian");
    if (!chains) return;
    for (const auto& chain : chains->getChildren()) {
        Node* pendant = chain->isVisible() ? chain->getChildByName("zhushi") : nullptr;
        if (!getIsClickNode(pendant, point)) continue;
        workshop::useUp(part("tool/baoshi"));
        getDropingView()->setVisible(false);
        HeadManager::getInstance()->removeGuideHead(pendant);
        pendant->setOpacity(workshop::kFilledSlot);
        ParManager::getInstance()->addWanChengXiaoParticle(pendant, true);
    }
}

void V::gemReleased() {
    Sprite* image = getDropingView();
    if (image && !image->isVisible()) changeStep(XIANGLIAN_DECORATE);
}

void V::openDecorations() {
    markDecorationSlots(ListKind::XiangLian, getUINode(), kGuideOnDecoration);
    if (RefPtr<XiangLianZhuangShiListView> list = XiangLianZhuangShiListView::create()) addChild(list.get());
}

void V::finish() {
    ParManager::getInstance()->addParticle("ygt_1/shanguang.plist", part("xianglian"));
    QueDingView::addToRootScene();
}

void V::onSaveXiangLian() { workshop::savePieceForPackaging(this, part("xianglian")); }
