/*
 * Builds the button bar, places it in the window and moves it out of the way. onRun makes the
 * buttons, hands them to two menus, adds the optional promotion button and sets the music and fan
 * state; reset clears the children and runs it again. The layer keeps plain pointers to nodes its
 * tree owns, so they hold while those nodes stay attached. origin_, worked out in placeMenus, is
 * the resting point that the settings menu, its slides and the promotion button are measured from.
 */
#include "app/ButtonLayer.h"

#include "app/ButtonLayerMenu.h"
#include "app/DesignSize.h"
#include "app/FrameEffects.h"
#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

MoreGamesButtonFactory g_moreGames = nullptr;

constexpr double kSlideSeconds = 0.3;
constexpr float kSlideDesignDistance = 400.0f;

// Stopping first lets a new slide take over from wherever the last one had got to.
void slideTo(Node* node, Vec2 to) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(MoveTo::create(kSlideSeconds, to));
}

}  // namespace

// onRun reads the factory, so one set after the bar is built takes effect at the next reset.
void setMoreGamesButtonFactory(MoreGamesButtonFactory factory) { g_moreGames = factory; }

ButtonLayer* ButtonLayer::getInstance() { return layerInstance<ButtonLayer>(); }

bool ButtonLayer::init() {
    Layer::init();
    onRun();
    return true;
}

float ButtonLayer::itemScale() const {
    return ScreenManager::getInstance()->getScreenSmallScale(kDesignWidth, kDesignHeight) * 0.8f;
}

// At screen scale 1 the item scale is 0.8, so 400 design units become 320.
float ButtonLayer::slideDistance() const { return kSlideDesignDistance * itemScale(); }

// Needs settingsOpen_ built. A picture 90 wide with margin 10 at item scale 0.8 gives a step of
// 80.
float ButtonLayer::fanStepX() const { return (settingsOpen_->getContentSize().width + margin_) * itemScale(); }

float ButtonLayer::fanStepY() const { return (settingsOpen_->getContentSize().height + margin_) * itemScale(); }

void ButtonLayer::onRun() {
    // The menus take the buttons over; until then this list keeps them.
    std::vector<RefPtr<BarMenuItem>> buttons = buildButtons();
    // moreGamesPosition needs origin_ and the shop button, so the menus are placed before the
    // promotion button.
    placeMenus();
    if (g_moreGames) {
        if (RefPtr<Node> button = g_moreGames()) {
            moreGames_ = button.get();
            addChild(moreGames_);
            moreGames_->setPosition(moreGamesPosition(false));
        }
    }
    // The music buttons follow the stored switch; then the fan closes over them.
    if (SoundManager::getInstance()->getSoundFlag())
        onMusicOn(nullptr);
    else
        onMusicOff(nullptr);
    // A null item keeps these calls silent and leaves the sound switch as stored.
    onSetOff(nullptr);
}

// The fields are plain pointers; the returned references keep the items alive until the menus have
// them. The music rows look crossed but fit: musicOn_ shows while sound is on, so pressing it
// calls onMusicOff.
std::vector<RefPtr<BarMenuItem>> ButtonLayer::buildButtons() {
    struct Button {
        const char* name;
        BarMenuItem* ButtonLayer::*field;
        void (ButtonLayer::*handler)(Node*);
    };
    // clang-format off
    static const Button kButtons[] = {
        {"mainbtn_set_on", &ButtonLayer::settingsOpen_, &ButtonLayer::onSetOn},
        {"mainbtn_set_off", &ButtonLayer::settingsClose_, &ButtonLayer::onSetOff},
        {"mainbtn_home", &ButtonLayer::home_, &ButtonLayer::onHome},
        {"mainbtn_music_on", &ButtonLayer::musicOn_, &ButtonLayer::onMusicOff},
        {"mainbtn_music_off", &ButtonLayer::musicOff_, &ButtonLayer::onMusicOn},
        {"mainbtn_next", &ButtonLayer::next_, &ButtonLayer::onNext},
        {"mainbtn_save", &ButtonLayer::save_, &ButtonLayer::onSave},
        {"mainbtn_common", &ButtonLayer::common_, &ButtonLayer::onCommon},
        {"mainbtn_map", &ButtonLayer::shop_, &ButtonLayer::onMap},
        {"mainbtn_album", &ButtonLayer::album_, &ButtonLayer::onAlbum},
    };
    // clang-format on
    std::vector<RefPtr<BarMenuItem>> made;
    for (const Button& b : kButtons) {
        auto handler = b.handler;
        RefPtr<BarMenuItem> item = BarMenuItem::create(
            std::string(b.name) + ".png", b.name, [this, handler](BarMenuItem* pressed) { (this->*handler)(pressed); });
        item->setScale(itemScale());
        this->*b.field = item.get();
        made.push_back(item);
    }
    return made;
}

void ButtonLayer::placeMenus() {
    Size win = Director::getInstance()->getWinSize();

    RefPtr<BarMenu> settings =
        BarMenu::create({home_, album_, musicOn_, musicOff_, save_, common_, shop_, settingsOpen_, settingsClose_});
    settings->setName("settings_menu");
    addChild(settings.get());
    settingsMenu_ = settings.get();
    settingsMenu_->setPosition(0, 0);
    // Closed and not yet fanned: only the settings and shop buttons show.
    for (BarMenuItem* hidden : {settingsClose_, home_, musicOn_, musicOff_, save_, common_}) hidden->setVisible(false);

    Size n = next_->getContentSize();
    float nsx = next_->getScaleX(), nsy = next_->getScaleY();
    // A 100 x 100 picture at scale 0.8 in a 1024 x 680 window is centred on (976, 632).
    next_->setPosition(win.width - (n.width / 2 + margin_) * nsx, win.height - (n.height / 2 + margin_) * nsy);
    // ScaleTo takes absolute scales, so the pulse is multiplied by the button's own. Slides act on
    // nextMenu_, not next_, so their stopAllActions leaves the pulse running.
    next_->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1.5, 0.8f * nsx, 0.8f * nsy), ScaleTo::create(1.5, 1.2f * nsx, 1.2f * nsy))
            .get()));
    RefPtr<BarMenu> nextMenu = BarMenu::create({next_});
    nextMenu->setName("next_menu");
    addChild(nextMenu.get());
    nextMenu_ = nextMenu.get();
    nextMenu_->setPosition(0, 0);

    // Top-left corner, clear of a display cut-out on the left.
    Size s = settingsOpen_->getContentSize();
    float safeLeft = Director::getInstance()->getSafeAreaRect().origin.x;
    // With safeLeft 40, a picture 90 wide and scale 0.8, x is 40 + 55 * 0.8 = 84.
    origin_ = Vec2(safeLeft + (s.width / 2 + margin_) * settingsOpen_->getScaleX(),
                   win.height - (s.height / 2 + margin_) * settingsOpen_->getScaleY());
    settingsMenu_->setPosition(origin_);
}

void ButtonLayer::onEnter() {
    Layer::onEnter();
    if (listener_ && listener_->isRegistered()) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void ButtonLayer::onExit() {
    if (listener_) Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
    Layer::onExit();
}

// A closed fan lets the touch pass. settingsClose_ appears 0.3 s after opening starts and hides
// 0.3 s after closing starts, so claiming touches lags the fan by that much.
bool ButtonLayer::onTouchBegan(Touch*, Event*) { return isVisible() && isFanOpen(); }

void ButtonLayer::onTouchEnded(Touch*, Event*) { onSetOff(nullptr); }

bool ButtonLayer::isFanOpen() const { return settingsClose_ && settingsClose_->isVisible(); }

void ButtonLayer::changeScene() {
    held_ = false;
    int scene = ScreenManager::getInstance()->getCurrentScene();
    setVisible(scene != SCENE_LOGO && scene != SCENE_HOME);
    // Scenes that use the bar hide "next" again as they build.
    next_->setVisible(true);
    // Shown before onSetOff, since moreGamesPosition puts the promotion button a step higher while
    // the shop is hidden.
    shop_->setVisible(true);
    onSetOff(nullptr);
}

bool ButtonLayer::isNextVisible() const { return next_ && next_->isVisible(); }

void ButtonLayer::setNextVisible(bool visible) {
    // Showing it twice returns here, so the appear effect plays just on the change from hidden.
    if (!next_ || (visible && next_->isVisible())) return;
    next_->setVisible(visible);
    if (visible && frameEffects().appear) frameEffects().appear(next_);
}

void ButtonLayer::onDropStartAction() {
    float away = slideDistance();
    slideTo(settingsMenu_, Vec2(origin_.x - away, origin_.y));
    // nextMenu_ rests at (0, 0), so its target is the bare offset to the right; the settings menu
    // goes left from origin_.
    slideTo(nextMenu_, Vec2(away, 0));
    if (moreGames_) slideTo(moreGames_, Vec2(origin_.x - away, moreGames_->getPositionY()));
}

void ButtonLayer::onDropEndAction() {
    // The targets are fixed resting points, so repeated or unpaired calls don't drift.
    slideTo(settingsMenu_, origin_);
    slideTo(nextMenu_, Vec2(0, 0));
    if (moreGames_) slideTo(moreGames_, Vec2(origin_.x, moreGames_->getPositionY()));
}

void ButtonLayer::reset() {
    stopAllActions();
    removeAllChildren();
    settingsOpen_ = settingsClose_ = home_ = musicOn_ = musicOff_ = next_ = save_ = common_ = shop_ = nullptr;
    moreGames_ = nullptr;
    settingsMenu_ = nextMenu_ = nullptr;
    setPosition(0, 0);
    setVisible(true);
    onRun();
}
