#pragma once
// The button bar above every scene but the logo and the title: a settings
// button in the top-left corner that fans out home, music, screenshot, our
// other games and the shop; the promotion button under it; a pulsing "next"
// button in the top-right corner. It slides off both sides while the player
// drags something.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"

class BarMenu;
class BarMenuItem;

// Makes the bar's promotion button (null until the promotion code provides one).
using MoreGamesButtonFactory = eng::RefPtr<eng::Node> (*)();
void setMoreGamesButtonFactory(MoreGamesButtonFactory factory);
// What the fan's album button opens (the story's album book; nothing until plugged in).
void setAlbumOpener(void (*open)());

class ButtonLayer : public eng::Layer {
public:
    static ButtonLayer* getInstance();
    bool init() override;
    // Builds the bar for the current window and sound switch.
    virtual void onRun();
    void onEnter() override;
    void onExit() override;
    // While the fan is open a tap anywhere else closes it and reaches nothing.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);

    // Button handlers; `item` is the pressed button, null when called from code.
    virtual void onSetOn(eng::Node* item);
    virtual void onSetOff(eng::Node* item);
    virtual void onHome(eng::Node* item);
    virtual void onMusicOff(eng::Node* item);
    virtual void onMusicOn(eng::Node* item);
    virtual void onNext(eng::Node* item);
    // Opens the screenshot view; without an item (the photo moment) it has no close button.
    virtual void onSave(eng::Node* item);
    virtual void onCommon(eng::Node* item);
    virtual void onMap(eng::Node* item);
    // Opens the album over the scene.
    virtual void onAlbum(eng::Node* item);

    // While held (the photo moment), the buttons that would leave the scene or
    // open a second screenshot card (home, shop, screenshot) do nothing when
    // pressed; calls from code still act. A scene change lets go.
    void setHeld(bool held) { held_ = held; }
    bool isHeld() const { return held_; }

    // The scene manager calls this once the new scene is set, before its view exists.
    virtual void changeScene();
    virtual void setNextVisible(bool visible);
    bool isNextVisible() const;
    // The drag-and-drop base slides the bar away at the start of a drag and back at its end.
    virtual void onDropStartAction();
    virtual void onDropEndAction();

    bool isFanOpen() const;
    eng::Vec2 getSettingsOrigin() const { return origin_; }
    // Builds the bar again as launch does (a new run in the same process: tests).
    void reset();
    const char* typeName() const override { return "ButtonLayer"; }

private:
    // Where one fanned button goes, in steps of the fan's row and column.
    struct FanSlot {
        BarMenuItem* item;
        eng::Vec2 open, closed;
        float tilt;
        enum Shown { Always, WhileSoundOn, WhileSoundOff, AsItWas } whenOpen;
        bool hiddenWhenClosed;
    };
    std::vector<FanSlot> fanSlots() const;
    std::vector<eng::RefPtr<BarMenuItem>> buildButtons();
    void placeMenus();
    float itemScale() const;
    float slideDistance() const;
    // One fan step (column) and one row step, in the menu's space.
    float fanStepX() const;
    float fanStepY() const;
    eng::Vec2 moreGamesPosition(bool open) const;
    void moveFan(bool open);
    void pop(eng::Node* button);
    void click(eng::Node* item);
    void showMusicButtons();

    BarMenuItem* settingsOpen_ = nullptr;
    BarMenuItem* settingsClose_ = nullptr;
    BarMenuItem* home_ = nullptr;
    BarMenuItem* musicOn_ = nullptr;
    BarMenuItem* musicOff_ = nullptr;
    BarMenuItem* next_ = nullptr;
    BarMenuItem* save_ = nullptr;
    BarMenuItem* common_ = nullptr;
    BarMenuItem* shop_ = nullptr;
    BarMenuItem* album_ = nullptr;
    eng::Node* moreGames_ = nullptr;
    BarMenu* settingsMenu_ = nullptr;
    BarMenu* nextMenu_ = nullptr;
    float margin_ = 10.0f;
    bool held_ = false;
    eng::Vec2 origin_;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
};
