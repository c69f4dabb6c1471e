#pragma once
// The loading screen that covers a scene change; it swallows every touch while it exists.

#include "engine/events/EventListener.h"
#include "engine/widgets/GridNode.h"

// A grid node, so its tiles can fade away when the new scene is ready.
class LoadingView : public eng::GridNode {
public:
    static eng::RefPtr<LoadingView> create();
    void onEnter() override;
    // Dissolves the screen and removes it 1.5 s later.
    void onClear();
    // Centres and sizes its picture for the frame again (the window was resized between two scenes).
    void refit();
    const char* typeName() const override { return "LoadingView"; }

private:
    eng::RefPtr<eng::EventListenerTouchOneByOne> swallow_;
    bool built_ = false;
};
