#include "story/QueDingView.h"

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "kit/EffectManager.h"
#include "state/LabelTexts.h"
#include "state/LanguageManager.h"
#include "state/SoundManager.h"
#include "story/PaiZhaoView.h"
#include "story/PieceOnShow.h"
#include "story/StepEndView.h"

using namespace eng;

namespace {

const char* const kLayout = "ygt_csb/queding.csb";
// The layout carries the Chinese accept button; every other language gets this one.
const char* const kAcceptPicture = "ygt_1/ok/ok.png";
// Marks the closing shrink, during which the buttons no longer answer.
constexpr int kClosingTag = 4401;
constexpr int kPhotoZOrder = 200;
// The ribbon's word, and how much larger than in the workshop the piece may grow.
constexpr LabelText kRibbonText[] = {{"biaoti/text", "queding_biaoti"}};
constexpr float kMostGrowth = 1.25f;
constexpr double kGrowSeconds = 0.5;
// The ribbon's deep blush, round the white word so it reads over the ribbon's dots.
constexpr Color4B kRibbonOutline{196, 52, 112, 255};
constexpr int kRibbonOutlinePx = 3;

struct Button {
    const char* name;
    void (QueDingView::*act)();
};
// Hit-tested in this order.
// clang-format off
const Button kButtons[] = {
    {"queding", &QueDingView::onQueDing},
    {"chongwan", &QueDingView::onChongWan},
};
// clang-format on

Node* findNamed(Node* root, const std::string& name) {
    // A null root is allowed, so callers may pass UINode even when the layout failed to load. A
    // direct child wins over a deeper node of the same name.
    if (!root) return nullptr;
    if (Node* child = root->getChildByName(name)) return child;
    return root->findDescendant([&name](Node* n) { return n->getName() == name; });
}

float fitScale() { return ScreenManager::getInstance()->getScreenSmallScale(kDesignWidth, kDesignHeight); }

}  // namespace

QueDingView* QueDingView::addToRootScene(Node* piece) {
    Scene* root = Director::getInstance()->getRunningScene();
    if (!root) {
        log("confirmation: no running scene to open in");
        return nullptr;
    }
    RefPtr<QueDingView> popup = createView<QueDingView>();
    if (!popup) return nullptr;
    root->addChild(popup.get(), 0);
    if (piece) popup->showPiece(piece);
    return popup.get();
}

void QueDingView::onRun() {
    addGrayLayer();
    RefPtr<Node> ui =
        ReaderManager::getInstance()->getActionNodeFromStudio(kLayout, {ALIGN_CENTER, SCALE_FIT}, Timeline::Loop);
    if (ui) {  // a missing layout has been logged by the reader; the popup then only dims
        translateLabels(ui.get(), kRibbonText);
        if (auto* word = dynamic_cast<Label*>(findNamed(findNamed(ui.get(), "biaoti"), "text")))
            word->enableOutline(kRibbonOutline, kRibbonOutlinePx);
        setUINode(ui.get());
        addChild(ui.get());
    }

    if (LanguageManager::getInstance()->getCurrentLanguage() != LANGUAGE_ZHONGWEN) {
        if (auto* accept = dynamic_cast<Sprite*>(findNamed(UINode, "queding"))) accept->setTexture(kAcceptPicture);
    }

    addChild(BaseView::createView<StepEndView>().get());

    if (UINode) {
        UINode->setScale(0);
        UINode->runAction(EaseBackOut::create(ScaleTo::create(kGrowSeconds, fitScale())));
    }
    hint_.start(
        this,
        [this](HintPath& path) {
            Node* accept = findNamed(UINode, "queding");
            if (!accept || UINode->getActionByTag(kClosingTag)) return false;
            path = tapHint(*accept);
            return true;
        },
        this);
}

void QueDingView::showPiece(Node* piece) {
    RefPtr<Sprite> shown = pieceOnShow(piece);
    if (!shown || !UINode) return;
    // The picture is in window pixels; the layout grows to the fit scale.
    float fit = fitScale();
    shown->setScale(fitInto(shown->getContentSize(), {kShowWidth, kShowHeight}, kMostGrowth / fit));
    shown->setPosition(kShowX, kShowY);
    // Above the rays (the layout's first child), below nothing it could hide.
    UINode->addChild(shown.get(), 1);
    // Once the popup has grown, the picture has taken the piece's part.
    piece_ = piece;
    runAction(Sequence::create(DelayTime::create(kGrowSeconds), CallFunc::create([this] {
                  if (Node* p = piece_.get()) p->setVisible(false);
              })).get());
}

void QueDingView::onExit() {
    hint_.stop();
    // Back in its place before the photo is taken and the piece is saved for packaging.
    if (Node* piece = piece_.get()) piece->setVisible(true);
    SUIView::onExit();
}

bool QueDingView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    // Without this check a tap during the half-second shrink could start a second exit, such as a
    // reload while the photo is about to open.
    bool closing = UINode && UINode->getActionByTag(kClosingTag);
    if (!closing) {
        for (const Button& b : kButtons) {
            Node* button = findNamed(UINode, b.name);
            if (getIsClickNode(button, touch->getLocation())) {
                setClickNode(button);
                break;
            }
        }
    }
    return true;  // modal: nothing under the popup hears the touch
}

void QueDingView::onTouchEnded(Touch*, Event*) {
    Node* button = getClickNode();
    if (!button) return;
    // Cleared before the handler runs, because the handler may remove this popup; nothing of the
    // popup is used after that call.
    setClickNode(nullptr);
    for (const Button& b : kButtons) {
        if (button->getName() != b.name) continue;
        SoundManager::getInstance()->playClickToolDouDou();
        // Squash and restore around the button's own size, whatever the layout scaled it to.
        EffectManager::getInstance()->playToFlatToInit(button, button->getScaleX(), button->getScaleY());
        (this->*b.act)();
        return;
    }
}

void QueDingView::onQueDing() {
    // The photo goes into the UI layer, not under this popup, so it outlives the removal. If no
    // photo can be made the popup still leaves.
    auto openPhoto = [this] {
        RefPtr<PaiZhaoView> photo = BaseView::createView<PaiZhaoView>();
        if (photo) UiLayer::getInstance()->addChild(photo.get(), kPhotoZOrder);
        removeFromParent();
    };
    if (!UINode) {
        openPhoto();
        return;
    }
    RefPtr<Action> shrink =
        Sequence::create(EaseBackIn::create(ScaleTo::create(0.5, 0.0f)), CallFunc::create(openPhoto));
    shrink->setTag(kClosingTag);
    UINode->runAction(shrink.get());
}

void QueDingView::onChongWan() {
    ScreenManager* screens = ScreenManager::getInstance();
    screens->changeScene(static_cast<CURRENTSCENE>(screens->getCurrentScene()), true);
    removeFromParent();
}
