/*
 * Builds a button from a layout, cycles numbered pictures behind its frame and opens the panel
 * when a tap on it ends. Both onRun variants load their own layout, register it with setUINode and
 * then call addAction, which finds the button through getButton; the title's variant goes on to
 * hide the button and slide it in. The timing runs as actions on the button or its glint. The
 * picture counter belongs to the file, so it keeps its value when one button goes and another
 * comes.
 */
#include "promotion/MoreGamesView.h"

#include <string>

#include "app/ReaderManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "promotion/AddMoreView.h"
#include "promotion/MoreGamesPanel.h"

using namespace eng;

namespace {

constexpr const char* kFrame = "moregames/mainbtn_more_zh.png";
constexpr const char* kGlint = "moregames/anniu_gen.plist";
constexpr float kPictureScale = 1.85f;
int g_pictureNumber = 1;

std::string picture(int number) { return "moregames/" + std::to_string(number) + ".png"; }

}  // namespace

int MoreGamesView::getPictureNumber() { return g_pictureNumber; }

// Named so a script can tell the title's button from the bar's.
RefPtr<Node> MoreGamesView::create() {
    RefPtr<Node> view(BaseView::createView<MoreGamesView>());
    if (view) view->setName("moregames_view");
    return view;
}

RefPtr<Node> MoreGamesBtnView::create() {
    RefPtr<Node> view(BaseView::createView<MoreGamesBtnView>());
    if (view) view->setName("moregames_btn_view");
    return view;
}

// Null until onRun has called setUINode, and also when the layout has no such child; the callers
// that start actions check for that.
Node* MoreGamesView::getButton() const { return UINode ? UINode->getChildByName("moregames") : nullptr; }

void MoreGamesView::onRun() {
    RefPtr<Node> ui =
        ReaderManager::getInstance()->getNodeFromStudio("moregames/moregames.csb", {ALIGN_LEFT_BOTTOM, SCALE_FIT_HEIGHT});
    if (!ui) return;
    setUINode(ui.get());
    addChild(ui.get());
    addAction();
    bringInTheAppIcons();
}

void MoreGamesBtnView::onRun() {
    RefPtr<Node> ui = ReaderManager::getInstance()->getActionNodeFromStudio(
        "moregames/moregames_btn.csb", {ALIGN_NONE, SCALE_FIT}, Timeline::Loop);
    if (!ui) return;
    setUINode(ui.get());
    addChild(ui.get());
    // Multiplies the scale the view already has, so an earlier fit to the screen is kept.
    setScale(0.4f * getScaleX());
    addAction();
}

void MoreGamesView::addAction() {
    auto* button = dynamic_cast<Sprite*>(getButton());
    if (!button) return;
    button->setTexture(kFrame);
    Size size = button->getContentSize();

    RefPtr<Sprite> shown = Sprite::create(picture(1));
    shown->setName("icon");
    shown->setPosition(Vec2(size.width / 2, size.height / 2));
    shown->setScale(kPictureScale);
    // Local z -1 puts the picture behind the frame, and tag 0 is how the repeating step below
    // finds it again.
    button->addChild(shown.get(), -1, 0);
    button->runAction(RepeatForever::create(Sequence::create(DelayTime::create(kPictureSeconds), CallFunc::create([button] {
        // Steps 1 to 7 and wraps without ever giving 0: 3 % 7 + 1 = 4, and 7 % 7 + 1 = 1.
        g_pictureNumber = g_pictureNumber % kPictures + 1;
        if (auto* icon = dynamic_cast<Sprite*>(button->getChildByTag(0))) icon->setTexture(picture(g_pictureNumber));
    }))));

    RefPtr<ParticleSystem> glint = ParticleSystem::create(kGlint);
    if (!glint) return;
    glint->setPosition(Vec2(0, 0));
    button->addChild(glint.get());
    // One lap takes four seconds along the frame's edges and ends at (0, 0), where it began, so
    // the repeat shows no jump.
    glint->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(1, Vec2(size.width, 0)), MoveTo::create(1, Vec2(size.width, size.height)),
        MoveTo::create(1, Vec2(0, size.height)), MoveTo::create(1, Vec2(0, 0)))));
}

// The title's button waits a second, slides in from the left edge and lets the
// three app icons come out of it.
void MoreGamesView::bringInTheAppIcons() {
    Node* button = getButton();
    if (!button) return;
    RefPtr<Node> icons = AddMoreView::create();
    Size size = button->getContentSize();
    icons->setPosition(Vec2(size.width / 2, size.height / 2));
    icons->setName("addMoreView");
    button->addChild(icons.get(), -10);
    button->setVisible(false);
    // Taken before the button is moved: it is both the base for the off-screen start and the end
    // of the slide.
    Vec2 home = button->getPosition();
    auto* animated = static_cast<AddMoreView*>(icons.get());
    button->runAction(Sequence::create(
        DelayTime::create(1.0), CallFunc::create([button, home] {
            button->setVisible(true);
            float worldX = button->getParent()->convertToWorldSpace(home).x;
            // Puts the start left of the screen whatever the parent's offset. With home at world x
            // 160, an unscaled parent at 60 and a button 200 wide, x becomes -360, which is world
            // x -300.
            button->setPositionX(-worldX - button->getContentSize().width * button->getScaleX());
        }),
        MoveTo::create(0.5, home), CallFunc::create([animated] { animated->play_anim(); })));
}

bool MoreGamesView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    Node* button = getButton();
    if (!getIsClickNode(button, touch->getLocation())) return false;
    setClickNode(button);
    return true;
}

void MoreGamesView::onTouchEnded(Touch*, Event*) {
    if (!ClickNode) return;
    setClickNode(nullptr);
    openMoreGamesPanel();
}
