#pragma once
// The bar's buttons: a picture that calls its handler when tapped, and a menu
// that owns a few of them and hears the touches meant for them.

#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventListener.h"
#include "engine/scene/Sprite.h"

class BarMenuItem : public eng::Sprite {
public:
    using Handler = std::function<void(BarMenuItem*)>;
    // One picture for every state; the name lets scripts find the button.
    static eng::RefPtr<BarMenuItem> create(const std::string& picture, const std::string& name, Handler handler);
    void activate();
    const char* typeName() const override { return "BarMenuItem"; }

private:
    Handler handler_;
};

// A tap on an item counts when the finger goes up on the item it went down on.
class BarMenu : public eng::Node {
public:
    static eng::RefPtr<BarMenu> create(const std::vector<BarMenuItem*>& items);
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "BarMenu"; }

private:
    // The topmost shown item under the point (world coordinates), or null.
    BarMenuItem* itemAt(eng::Vec2 world) const;
    bool shownOnScreen() const;

    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
    eng::WeakRef<BarMenuItem> pressed_;
};
