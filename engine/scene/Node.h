#pragma once
// The scene-graph node: a transform, a tint, children ordered by local z-order
// then order of arrival, and a place for actions and touch listeners to hang on.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

class Action;
class Renderer;
class JsonWriter;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static RefPtr<Node> create();
    Node();

    virtual bool init() { return true; }
    // Short type name used in scene dumps ("Node", "Sprite", "Label", ...).
    virtual const char* typeName() const { return "Node"; }

    // --- hierarchy ---
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // A fresh node handed straight over: the parent holds it from here.
    template <typename C, typename... Rest>
    void addChild(const RefPtr<C>& child, Rest&&... rest) {
        addChild(static_cast<Node*>(child.get()), std::forward<Rest>(rest)...);
    }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getParent() const { return parent_; }
    // Children in drawing order (local z-order, then order of arrival).
    const std::vector<RefPtr<Node>>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByName(const std::string& name) const;
    // Children by names joined by "/", one level each ("yuanshi/jia_zuo"); a "*"
    // level is the first visible child ("dizuo/*/hui"). Null as soon as a level
    // is missing, and for an empty path.
    Node* getChildByPath(std::string_view path) const;
    Node* getChildByTag(int tag) const;
    Node* firstVisibleChild() const;
    // Depth-first search below this node (not including it).
    Node* findDescendant(const std::function<bool(Node*)>& match) const;

    // --- identity ---
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);

    // --- transform ---
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    // Virtual so nodes that size themselves lazily (labels) can settle their size first.
    virtual const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& s) { contentSize_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The uniform scale; with differing x and y it answers x.
    float getScale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Degrees, clockwise on screen, as editors show them.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
    // Relative to the anchor point instead of the lower-left corner.
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    // The content rectangle in the parent's space (axis-aligned hull).
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // --- look ---
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // A node not drawn still counts as shown (touches, the driver, its facts)
    // but draws nothing, it and its children: a picture of it stands in for it.
    bool isDrawn() const { return drawn_; }
    void setDrawn(bool d) { drawn_ = d; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    // Opacity and colour multiply down the tree: a cascading node passes its displayed
    // values on to its children (on by default; a colour layer keeps its fill to itself).
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- life on the stage ---
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, scheduled callbacks and listeners of this node and its subtree.
    virtual void cleanup();

    // --- actions ---
    Action* runAction(Action* action);
    // A fresh action handed straight over: the action manager holds it from here.
    template <typename A>
    Action* runAction(const RefPtr<A>& action) {
        return runAction(static_cast<Action*>(action.get()));
    }
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- per-frame update (particle systems and the like) ---
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // --- drawing ---
    // Virtual so a node can wrap its subtree's drawing (a clip, an off-screen pass).
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                       const Color3B& parentColor);
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color);
    // Adds this node's own facts (texture, text, ...) to a dump entry.
    virtual void describe(JsonWriter& out) const;

    // Orders a drawing traversal would visit; used for scene-graph touch priority.
    void collectInDrawOrder(std::vector<Node*>& out);

protected:
    ~Node() override;
    void sortChildrenIfNeeded() const;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);

    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    mutable bool childrenDirty_ = false;
    unsigned arrival_ = 0;
    unsigned nextArrival_ = 0;

    std::string name_;
    int tag_ = kInvalidTag;
    int localZ_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;

    bool visible_ = true;
    bool drawn_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;

    bool running_ = false;
    bool updateScheduled_ = false;
};

}  // namespace eng
