/*
 * Shows the consent dialog and acts on the answer. onRun() loads the layout, falls back to the one
 * built in code when the buttons are missing, translates it and lets the board grow into view.
 * Touches are claimed throughout but answered only once ready_ is set and until agreed_ is.
 * Agreeing stores the answer, shrinks the board and goes on to the logo scene; disagreeing and
 * reading the policy are passed to SDKManager.
 */
#include "privacy/YinSiView.h"

#include "app/ButtonLayer.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "host/SDKManager.h"
#include "engine/text/Label.h"
#include "privacy/PlainConsentLayout.h"
#include "state/LabelTexts.h"
#include "state/LanguageManager.h"
#include "state/LocalManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

const char* const kLayout = "yinsizhengce_res/yinsi_view_heng.csb";

// Both answers must exist: a layout that loads but lacks one of them counts as broken, since the
// player could not reply to it.
bool hasButtons(Node* ui) {
    Node* board = ui->getChildByName("di");
    return board && board->getChildByName("agree") && board->getChildByName("disagree");
}

// The dialog's words, from the table of the language chosen at launch: a
// consent the parent cannot read is no consent. Layout texts stay when an id is missing.
// Paths under "di".
// clang-format off
constexpr LabelText kConsentTexts[] = {
    {"title", "yinsi_title"},
    {"text", "yinsi_text"},
    {"yinsi_lianjie/text", "yinsi_link"},
    {"agree/text", "yinsi_btn_agree"},
    {"disagree/text", "yinsi_btn_disagree"},
};
// clang-format on

void translate(Node* board) {
    translateLabels(board, kConsentTexts);
    // Right-to-left readers get the answers mirrored, as their script runs.
    if (LanguageManager::getInstance()->getCurrentLanguage() == LANGUAGE_ALABOYU) {
        Node* agree = board->getChildByName("agree");
        Node* disagree = board->getChildByName("disagree");
        if (agree && disagree) {
            // The first position is kept in a local, as the next line overwrites it. Only the
            // places are exchanged; names and texts stay, so the touch test still finds the right
            // answer.
            Vec2 a = agree->getPosition();
            agree->setPosition(disagree->getPosition());
            disagree->setPosition(a);
        }
    }
}

}  // namespace

void YinSiView::onRun() {
    addGrayLayer();
    SoundManager::getInstance()->playEffect("yinsizhengce_res/tanchukuang.mp3");
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio(kLayout, {ALIGN_CENTER, SCALE_FIT});
    // The null test comes first because hasButtons() uses the node without checking it.
    if (!ui || !hasButtons(ui.get())) {
        log("consent: %s has no agree and disagree buttons; showing the plain dialog", kLayout);
        ui = buildPlainConsentLayout();
    }
    if (ui) {
        setUINode(ui.get());
        addChild(ui.get());
    }
    if (Node* board = ui ? ui->getChildByName("di") : nullptr) {
        translate(board);
        Size win = Director::getInstance()->getWinSize();
        Node* parent = board->getParent();
        // The centre of the window has to be turned into the parent's coordinates, because the
        // parent is itself scaled and moved to fit.
        board->setPosition(parent->convertToNodeSpace(Vec2(win.width / 2, win.height / 2)));
        board->setScale(0);
        // Touches get no answer while the board grows from nothing; ready_ is set after the half
        // second that this takes.
        board->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.5, 1.0f)),
                                          CallFunc::create([this] { ready_ = true; })));
    } else {
        ready_ = true;  // nothing to animate: answer at once
    }
    ButtonLayer::getInstance()->setVisible(false);
}

bool YinSiView::onTouchBegan(Touch* touch, Event*) {
    if (!ready_ || agreed_ || !UINode) return true;
    Node* board = UINode->getChildByName("di");
    if (!board) return true;
    Vec2 p = touch->getLocation();
    if (getIsClickNode(board->getChildByName("agree"), p)) {
        onAgree();
    } else if (getIsClickNode(board->getChildByName("disagree"), p)) {
        SDKManager::getInstance()->onExit();
    } else if (getIsClickNode(board->getChildByName("yinsi_lianjie"), p)) {
        SDKManager::getInstance()->onYinSiZhengCe();
    }
    return true;
}

void YinSiView::onAgree() {
    // Set first, so that a second tap cannot start the closing sequence again.
    agreed_ = true;
    // Stored before the closing animation: a game killed during it does not ask again.
    UserDefault::getInstance()->setBoolForKey(kKeyYinSiAgree, true);
    SoundManager::getInstance()->playEffect("yinsizhengce_res/tanjinkuang.mp3");
    if (Node* gray = getChildByName("grayLayer")) gray->runAction(FadeTo::create(0.5, 0));
    // Not checked here: onTouchBegan(), the only caller, has already made sure of the UI node and
    // its "di".
    Node* board = UINode->getChildByName("di");
    // The steps run in order: 0.5 seconds of shrinking, the splash, a pause of 0.2 seconds, then
    // the change of scene. The last two callbacks capture nothing, so they do not depend on this
    // dialog's members.
    board->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.5, 0.0f)),
                                      CallFunc::create([] { SDKManager::getInstance()->showSplash(); }),
                                      DelayTime::create(0.2), CallFunc::create([] {
                                          ButtonLayer::getInstance()->setVisible(false);
                                          ScreenManager::getInstance()->changeScene(SCENE_LOGO, false);
                                      })));
}
