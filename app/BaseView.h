#pragma once
// The base of every screen, panel and popup: a node with one touch listener,
// its loaded layout (UINode, optionally a background UIBgNode) and the named
// child the current touch began on (ClickNode), plus the small toolkit every
// view shares.

#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

class BaseView : public eng::Node {
public:
    // Builds a view: construct, init (which runs onRun), hand back the one reference.
    template <typename T>
    static eng::RefPtr<T> createView() {
        eng::RefPtr<T> view = eng::makeRef<T>();
        if (!view->init()) return nullptr;
        return view;
    }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The view's own class name ("LogoView", "YinSiView", ...), for dumps and printed state.
    const char* typeName() const override;

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);
    virtual void onRun() {}
    virtual eng::Node* getClickNode() const { return ClickNode; }
    virtual void setClickNode(eng::Node* node) { ClickNode = node; }
    virtual eng::Node* getUINode() const { return UINode; }
    virtual void setUINode(eng::Node* node) { UINode = node; }
    virtual eng::Node* getUIBgNode() const { return UIBgNode; }
    virtual void setUIBgNode(eng::Node* node) { UIBgNode = node; }

    // True when the node is visible, not transparent, its parent not transparent,
    // no ancestor hidden, and the point (window coordinates) lies in its box.
    bool getIsClickNode(eng::Node* node, eng::Vec2 point) const;
    // Like getIsClickNode (without the parent's opacity), but a square of `size`
    // design units around the point only has to touch the node's box.
    bool getIsClickNodeRect(eng::Node* node, eng::Vec2 point, float size) const;
    // The one of `nodes` a fingertip at `point` (window coordinates) means: one whose box holds the point, else,
    // of those whose box grown to kFingerSide design units each way (where it is smaller) holds it, the one whose
    // middle is nearest; null for none. Small pictures keep a finger-sized target this way. Nodes getIsClickNode
    // would refuse for what they are (hidden, transparent) never answer.
    eng::Node* getFingerNode(const std::vector<eng::Node*>& nodes, eng::Vec2 point) const;
    // About 9 mm on a 6-inch phone: what a child's fingertip hits reliably.
    static constexpr float kFingerSide = 100;
    // The shadow of an item: the first sibling named "yingzi" with the item's tag.
    eng::Node* getYingZi(eng::Node* node) const;
    void clearEvent(bool off);
    void addGrayLayer();
    void removeGrayLayer();
    void addSUINode(BaseView* popup);
    void removeSUINode(BaseView* popup, std::function<void()> completion);

protected:
    // The class name as the compiler knows it, whatever a parent class reports as typeName.
    const char* className() const;
    // False for a view whose touches something else handles (an icon in its list):
    // it registers no listener on entering the stage.
    virtual bool listensToTouches() const { return true; }
    eng::RefPtr<eng::EventListenerTouchOneByOne> makeTouchListener();
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
    eng::Node* ClickNode = nullptr;
    eng::Node* UINode = nullptr;
    eng::Node* UIBgNode = nullptr;

private:
    mutable std::string typeName_;
};

// A modal popup: its listener has a fixed priority that rises with every popup
// opened in the scene, so the newest popup sees touches first. It registers the
// listener itself before BaseView's enter, which then keeps it.
class SUIView : public BaseView {
public:
    void onEnter() override;
    void onExit() override;
};

class SUIManager {
public:
    static SUIManager* getInstance();
    int getSUIView_index() const { return SUIView_index; }
    void setSUIView_index(int i) { SUIView_index = i; }

private:
    SUIManager() = default;
    int SUIView_index = 0;
};
