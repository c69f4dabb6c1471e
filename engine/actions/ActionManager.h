#pragma once
// Runs every node's actions once per frame. A node's actions pause while it is
// off the stage and are dropped when it is cleaned up or destroyed.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(double dt);

private:
    struct Element {
        RefPtr<Node> target;  // kept alive while it has actions
        std::vector<RefPtr<Action>> actions;
        bool paused = false;
        unsigned order = 0;
    };
    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void prune();

    std::unordered_map<const Node*, Element> targets_;
    unsigned nextOrder_ = 0;
    bool updating_ = false;
};

}  // namespace eng
