#pragma once
// Moves the game from one screen to another: tears the old view down, covers
// the switch with the loading screen when asked, starts the music, makes the
// per-scene advertising calls and builds the next view into MainLayer.

#include <functional>
#include <map>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

enum CURRENTSCENE : int {
    SCENE_LOGO = 1,
    SCENE_HOME = 2,
    SCENE_MAP = 3,
    SCENE_JUQING = 4,
    SCENE_DATING = 5,
    SCENE_XIANGLIAN = 6,
    SCENE_ERHUAN = 7,
    SCENE_SHOUZHUO = 8,
    SCENE_JIEZHI = 9,
    SCENE_XIONGZHEN = 10,
    SCENE_DABAO = 11,
    SCENE_JIAOHUO = 12,
};

// How one scene is built: its view, and for workshops how the finished piece is saved.
struct SceneEntry {
    std::function<eng::RefPtr<eng::Node>()> createView;
    std::function<void(eng::Node* view)> savePiece;
};

class ScreenManager {
public:
    static ScreenManager* getInstance();

    void changeScene(CURRENTSCENE scene, bool withLoading);
    void loadingCallBack();
    int getCurrentScene() const { return currentScene; }

    // Filled at launch from the scene table; a scene without an entry builds nothing.
    void registerScene(int scene, SceneEntry entry) { scenes_[scene] = std::move(entry); }
    bool hasScene(int scene) const { return scenes_.count(scene) != 0; }
    // The calls a scene makes just before its view is built (advertising, the
    // rating prompt, the policy fetch); the scene table wires them in.
    using SceneCalls = void (*)(int scene);
    void setSceneCalls(SceneCalls calls) { sceneCalls_ = calls; }

    // A window resized by the player keeps the running scene as it was, shown scaled with bars;
    // the next scene is laid out for the window's new size. `refitted` re-places what launch put
    // on the root scene from the frame's size (the banner's backdrop, the sparkles).
    void setFrameRefitted(void (*refitted)()) { frameRefitted_ = refitted; }
    // Takes the window's size as the frame when it differs; true when it did.
    bool refitToWindow();

    float getScreenBigScale(float dW, float dH) const;
    float getScreenSmallScale(float dW, float dH) const;
    float getScreenFullScaleX(float dW) const;
    float getScreenFullScaleY(float dH) const;
    float getScreenNodeScaleX(const eng::Node* node) const;
    float getScreenNodeScaleY(const eng::Node* node) const;
    bool getScreenNodeVisible(const eng::Node* node) const;

    // A fresh run (tests): scene 0, nothing registered beyond the table.
    void reset() { currentScene = 0; }

private:
    ScreenManager() = default;
    void tearDownOldScene();
    void makeSceneCalls(int scene);

    int currentScene = 0;
    std::map<int, SceneEntry> scenes_;
    SceneCalls sceneCalls_ = nullptr;
    void (*frameRefitted_)() = nullptr;
};
