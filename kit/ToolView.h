#pragma once
// A panel that slides into a workshop with a set of tools or options under
// UINode "tool" / <group> / <option>. It tells a tap from a drag and hands
// both to its subclass; locked options only offer their unlock.

#include <string>

#include "kit/DropView.h"

enum TOOL_COME_ROTAION : int {
    COME_FROM_RIGHT = 1,
    EXIT_TO_RIGHT = 2,
    EXIT_TO_BOTTOM = 3,
    COME_FROM_BOTTOM = 4,
};

// How a drag may begin.
enum TOOL_DROP_TYPE : int {
    TOOL_DROP_NONE = 0,
    TOOL_DROP_ON_TOUCH_DOWN = 1,
};

class ToolView : public DropView {
public:
    // Slide distances are measured in design units (app/DesignSize.h).
    static constexpr float kSlideDistance = 400.0f;
    static constexpr double kSlideSeconds = 0.5;
    // A tap may wander this many points on each axis (not scaled to the screen).
    static constexpr int kTapTolerance = 50;
    // Where the lock badge sits, as a fraction of the option's height.
    static constexpr float kLockBadgeHeight = 0.2f;

    const char* typeName() const override { return "ToolView"; }

    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    virtual bool onToolDropBegan(eng::Touch* touch);
    virtual void onToolDropMoved(eng::Touch* touch);
    virtual void onToolDropEnded(eng::Touch* touch);
    virtual void onToolClick(eng::Touch* touch);
    virtual void onCloseHeZi(const std::string& text);
    virtual int getDropType() const { return DropType; }
    virtual void setDropType(int type) { DropType = type; }
    virtual bool getIsVertical() const { return IsVertical; }
    virtual void setIsVertical(bool vertical) { IsVertical = vertical; }

    // Slides in from COME_FROM_RIGHT or COME_FROM_BOTTOM to (0, 0) in 0.5 s, and
    // out to EXIT_TO_RIGHT or EXIT_TO_BOTTOM, hiding at the end. With blockTouches
    // the panel ignores touches meanwhile (and after the slide-out). Another
    // direction only shows the panel (or only stops it).
    void addComeAction(int direction, bool blockTouches);
    void addExitAction(int direction, bool blockTouches);

    eng::Vec2 getTouchStart() const { return TouchStart; }

    // "ready": 1 once the panel takes touches (its slide in has ended), for a script's `wait-for PATH ready=1`.
    void describe(eng::JsonWriter& out) const override;

protected:
    // Like clearEvent, but also holds before the listener exists: a panel
    // starts its slide in onRun, before it is on the stage.
    void setTouchesOff(bool off);

private:
    bool isLocked(eng::Node* option) const;
    bool isTap(eng::Vec2 end) const;

    eng::Vec2 TouchStart;
    int DropType = TOOL_DROP_NONE;
    bool IsVertical = false;
    bool touchesOff_ = false;
};
