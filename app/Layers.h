#pragma once
// The fixed stack of layers in the one root scene. Each is a singleton made on
// first use and kept by the root scene for the whole run.

#include "app/BaseView.h"
#include "engine/scene/Scene.h"

// The one instance of a layer, made and initialised on first use and kept for the
// whole run (a reference held here keeps it after a root scene lets go, as tests
// tear scenes down between cases). A failed init answers null; the next call tries again.
template <typename T>
T* layerInstance() {
    static eng::RefPtr<T> instance;
    if (!instance) {
        eng::RefPtr<T> made = eng::makeRef<T>();
        if (!made->init()) return nullptr;
        instance = made;
    }
    return instance.get();
}

// Holds the current scene's view (its UINode).
class MainLayer : public eng::Layer {
public:
    static MainLayer* getInstance();
    void addUINode(eng::Node* view);
    eng::Node* getUINode() const { return UINode; }
    void setUINode(eng::Node* view) { UINode = view; }
    void onEnter() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    const char* typeName() const override { return "MainLayer"; }

private:
    eng::Node* UINode = nullptr;
    eng::RefPtr<eng::EventListenerKeyboard> keys_;
};

// Popups that must survive above the scene view.
class UiLayer : public BaseView {
public:
    static UiLayer* getInstance();
    const char* typeName() const override { return "UiLayer"; }
};

// Guide content; emptied at every scene change.
class XinShouLayer : public eng::Layer {
public:
    static XinShouLayer* getInstance();
    const char* typeName() const override { return "XinShouLayer"; }
};

// Transient nodes: the dragged copy ("drop_view"), pointers, particles, the loading screen.
// While a dragged copy exists it swallows every other touch.
class EffectLayer : public eng::Layer {
public:
    static EffectLayer* getInstance();
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "EffectLayer"; }

private:
    eng::RefPtr<eng::EventListenerTouchOneByOne> blocker_;
};

// Makes the exit dialog when the back key asks for it (null until the dialog exists).
using ExitDialogFactory = eng::RefPtr<eng::Node> (*)();
void setExitDialogFactory(ExitDialogFactory factory);

// Empties every layer and puts it back where launch leaves it (a new run in the same process: tests).
void resetLayers();
