#pragma once
#include "engine/scene/Node.h"

namespace eng {

// The root of what is shown; it spans the window.
class Scene : public Node {
public:
    static RefPtr<Scene> create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};

// A full-window container; layers stack inside a scene.
class Layer : public Node {
public:
    static RefPtr<Layer> create();
    bool init() override;
    const char* typeName() const override { return "Layer"; }
};

}  // namespace eng
