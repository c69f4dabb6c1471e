// What the bar's buttons do.
#include "app/BaseView.h"
#include "app/ButtonLayer.h"
#include "app/ButtonLayerMenu.h"
#include "app/FrameEffects.h"
#include "app/Layers.h"
#include "app/PrintScreenView.h"
#include "app/ScreenManager.h"
#include "host/SDKManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {
// While null, the album button still clicks, closes the fan and pops.
void (*g_albumOpener)() = nullptr;
}  // namespace

void setAlbumOpener(void (*open)()) { g_albumOpener = open; }

void ButtonLayer::click(Node* item) {
    // A null item means a call from code, which stays silent.
    if (item) SoundManager::getInstance()->playEffect("click_btn.mp3");
}

void ButtonLayer::pop(Node* button) {
    // The effect is handed itemScale because that is the scale buildButtons gave these buttons.
    if (frameEffects().squash) frameEffects().squash(button, itemScale(), itemScale());
}

void ButtonLayer::showMusicButtons() {
    // Reads the current switch, so callers change the sound first and refresh the buttons after.
    bool on = SoundManager::getInstance()->getSoundFlag();
    musicOn_->setVisible(on);
    musicOff_->setVisible(!on);
}

void ButtonLayer::onHome(Node* item) {
    if (item && held_) return;
    click(item);
    onSetOff(nullptr);
    ScreenManager::getInstance()->changeScene(SCENE_HOME, true);
}

void ButtonLayer::onAlbum(Node* item) {
    click(item);
    onSetOff(nullptr);
    if (g_albumOpener) g_albumOpener();
    pop(album_);
}

void ButtonLayer::onMap(Node* item) {
    if (item && held_) return;
    click(item);
    onSetOff(nullptr);
    ScreenManager::getInstance()->changeScene(SCENE_DATING, true);
}

// With a null item the switch stays as it is and just the buttons are refreshed; onRun relies on
// this while building the bar.
void ButtonLayer::onMusicOff(Node* item) {
    if (item) {
        // Stopping every sound would cut the click short: it comes after.
        SoundManager::getInstance()->stopSound();
        SoundManager::getInstance()->playSwitchOffClick("click_btn.mp3");
    }
    showMusicButtons();
    pop(musicOff_);
}

void ButtonLayer::onMusicOn(Node* item) {
    if (item) {
        SoundManager::getInstance()->playSound();
        click(item);
    }
    showMusicButtons();
    pop(musicOn_);
}

void ButtonLayer::onNext(Node* item) {
    click(item);
    // In other scenes the press makes its click and goes nowhere.
    if (ScreenManager::getInstance()->getCurrentScene() == SCENE_DABAO)
        ScreenManager::getInstance()->changeScene(SCENE_JIAOHUO, true);
}

void ButtonLayer::onSave(Node* item) {
    if (item && held_) return;
    click(item);
    SDKManager::getInstance()->hideBanner();
    // If the view can't be built, the banner call has already been made and the button still pops.
    // The local reference ends with this block, so the view is added to the layer inside it.
    if (RefPtr<PrintScreenView> view = BaseView::createView<PrintScreenView>()) {
        UiLayer::getInstance()->addChild(view.get(), 0);
        // Opened by the photo moment: the picture stays until the scene moves on.
        if (!item) view->onCloseVisible(false);
    }
    pop(save_);
}

void ButtonLayer::onCommon(Node* item) {
    click(item);
    SDKManager::getInstance()->showCommon();
    pop(common_);
}
