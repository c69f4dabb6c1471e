#pragma once
// The button bar above every scene but the logo and the title.

#include "engine/scene/Scene.h"

class ButtonLayer : public eng::Layer {
public:
    static ButtonLayer* getInstance();
    bool init() override;
    // Builds the bar.
    virtual void onRun();
    // Shows the buttons the current scene wants.
    virtual void changeScene();
    virtual void setNextVisible(bool visible);
    bool isNextVisible() const { return nextVisible_; }
    const char* typeName() const override { return "ButtonLayer"; }

private:
    bool nextVisible_ = false;
};
