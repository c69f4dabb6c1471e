#pragma once
// The loading screen that covers a scene change; it swallows every touch while it exists.

#include "engine/scene/Node.h"
#include "engine/events/EventListener.h"

class LoadingView : public eng::Node {
public:
    static eng::RefPtr<LoadingView> create();
    void onEnter() override;
    // Dissolves the screen and removes it 1.5 s later.
    void onClear();
    const char* typeName() const override { return "LoadingView"; }

private:
    eng::RefPtr<eng::EventListenerTouchOneByOne> swallow_;
    bool built_ = false;
};
