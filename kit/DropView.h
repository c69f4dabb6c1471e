#pragma once
// The base of every view where the player carries something with a finger.
// The node in the scene never moves: a copy of it (or a substitute picture)
// named "drop_view" rides on the effect layer, follows the finger, and at the
// end flies home while it fades, or is thrown off the screen to the left when
// the subclass used the source up (source opacity 0). A copy the subclass hid
// because the drop did its job flies as "drop_done", so that the next drag
// can start during its flight. The subclass's touch
// handlers call onDropBegin, onDropMove and onDropEnd in that order and decide
// themselves whether a drop did its job.

#include <string>

#include "app/BaseView.h"
#include "engine/scene/Sprite.h"

// How the carried picture looks and behaves.
struct DropStyle {
    std::string image{};      // a picture carried instead of a copy of the source ("": the copy)
    bool showSource = false;  // the source stays visible while its copy is carried
    float rotation = 0;       // the angle the picture settles at
    float scale = 1.2f;       // how much it grows over the source's fitted size
    bool trail = false;       // a motion trail follows it
};

class DropView : public BaseView {
public:
    const char* typeName() const override { return "DropView"; }

    virtual eng::Node* getDropNode() const { return DropNode.get(); }
    virtual void setDropNode(eng::Node* node) { DropNode = node; }
    virtual eng::Sprite* getDropingView() const { return DropingView.get(); }
    virtual void setDropingView(eng::Sprite* image) { DropingView = image; }

    // Starts a drag of the source set with setDropNode.
    void onDropBegin(eng::Touch* touch, const DropStyle& style = {});
    // Puts the dragged picture (and its trail) under the finger.
    void onDropMove(eng::Touch* touch);
    // Ends the drag: at once, or by the 0.3 s flight home (or off to the left).
    void onDropEnd(eng::Touch* touch, bool removeAtOnce);
    // The finger plus (a·w·sx, b·h·sy) of the dragged picture: where a tool does its work.
    eng::Vec2 getDropWorkingPoint(eng::Touch* touch, float a, float b) const;
    // A visual copy of one node (sprites and render textures; other nodes become
    // empty nodes of the same size), without its children.
    eng::RefPtr<eng::Node> addReaderDropView(eng::Node* node);

    // Where the finger holds the carried picture: near its lower right corner, a share of it from the bottom left.
    static constexpr eng::Vec2 kHeldAt{0.8f, 0.2f};
    // How long the return flight takes.
    static constexpr double kReturnSeconds = 0.3;
    // The name of a copy flying off hidden after a drop that did its job; only a copy named "drop_view" holds
    // other touches up.
    static constexpr const char* kDoneName = "drop_done";

protected:
    // The picture handed to onDropBegin or a copy of the source two levels deep.
    eng::RefPtr<eng::Sprite> makeDropImage(const std::string& imagePath);
    void removeTrail();
    void forgetImage();

    // Held weakly: the effect layer owns the picture and the trail, the scene the source.
    eng::WeakRef<eng::Node> trail;
    eng::WeakRef<eng::Node> DropNode;
    eng::WeakRef<eng::Sprite> DropingView;
};
