#pragma once
// Delivers touches and keys to listeners in priority order. Listeners may be
// added, removed, enabled or disabled from inside a handler.

#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace eng {

class Touch;

class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    size_t listenerCount() const;

    // Touch input, in world coordinates. Each touch id is claimed by at most one listener.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    // A finger (or the pressed mouse) is on a listener that claimed it.
    bool touchHeld() const { return !claims_.empty(); }
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

private:
    struct Claim {
        RefPtr<Touch> touch;
        // Several when non-swallowing listeners claim the same touch.
        std::vector<RefPtr<EventListenerTouchOneByOne>> listeners;
    };
    template <typename T>
    std::vector<RefPtr<T>> ordered() const;
    void finishTouch(int id, Vec2 location, bool cancelled);

    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, Claim> claims_;
    unsigned nextOrder_ = 0;
};

}  // namespace eng
