/*
 * Keeps a list of running actions for each node and steps them once per frame. Removing an action
 * stops it and clears its slot; prune later erases the cleared slots and the nodes left with none.
 * While update runs, updating_ holds prune back, so slot indexes stay valid even when an action's
 * step removes others. Each entry owns a reference to its node, so a node lives at least as long
 * as its entry.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

ActionManager::Element* ActionManager::find(const Node* target) {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : &it->second;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : &it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        // The order number is given once, so a node keeps its turn until prune drops its entry.
        // The paused argument counts only here: a node that already has an entry keeps its own
        // state.
        e = &targets_[target];
        e->target = target;
        e->paused = paused;
        e->order = nextOrder_++;
    }
    // Takes a reference before the start, so the action cannot be destroyed while startWithTarget
    // runs.
    RefPtr<Action> keep(action);
    action->startWithTarget(target);
    e->actions.push_back(keep);
}

void ActionManager::removeAction(Action* action) {
    // A stopped action has no target any more, so removing it a second time ends here.
    if (!action || !action->getTarget()) return;
    Element* e = find(action->getTarget());
    if (!e) return;
    for (auto& a : e->actions) {
        if (a.get() == action) {
            // stop() comes first because reset() may drop the last reference and destroy the
            // action.
            a->stop();
            a.reset();
        }
    }
    if (!updating_) prune();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (a && a->getTag() == tag) {
            a->stop();
            a.reset();
            // Only the first match goes; removeAllActionsByTag is the one that clears every match.
            break;
        }
    }
    if (!updating_) prune();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (a && a->getTag() == tag) {
            a->stop();
            a.reset();
        }
    }
    if (!updating_) prune();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (a) {
            a->stop();
            a.reset();
        }
    }
    if (!updating_) prune();
}

void ActionManager::removeAllActions() {
    for (auto& [node, e] : targets_)
        for (auto& a : e.actions)
            if (a) {
                a->stop();
                a.reset();
            }
    if (!updating_) prune();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* e = find(target);
    if (!e) return nullptr;
    for (const auto& a : e->actions)
        if (a && a->getTag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = find(target);
    if (!e) return 0;
    // Skips cleared slots, which stay in the list until prune when the removal happens during
    // update.
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](const auto& a) { return a; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& [node, e] : targets_) n += getNumberOfRunningActionsInTarget(node);
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(double dt) {
    // Deterministic order: targets in the order they first got an action.
    std::vector<Element*> order;
    order.reserve(targets_.size());
    for (auto& [node, e] : targets_) order.push_back(&e);
    // An unordered_map has no dependable iteration order, so the order numbers decide.
    std::sort(order.begin(), order.end(), [](const Element* a, const Element* b) { return a->order < b->order; });
    std::vector<RefPtr<Node>> keepAlive;
    keepAlive.reserve(order.size());
    // These references keep every node alive for the whole frame, whatever the actions remove from
    // the scene.
    for (Element* e : order) keepAlive.push_back(e->target);

    updating_ = true;
    for (size_t i = 0; i < keepAlive.size(); ++i) {
        Element* e = find(keepAlive[i].get());
        if (!e || e->paused) continue;
        // Actions added during this frame wait for the next one.
        size_t count = e->actions.size();
        for (size_t k = 0; k < count; ++k) {
            // Looked up before each slot, since the previous step may have changed the entry. If
            // the action in slot 0 pauses its own node, slot 1 already waits in this frame.
            e = find(keepAlive[i].get());
            if (!e || e->paused) break;
            // A second reference, because a step may clear its own slot and would otherwise
            // destroy the action while its code is still running.
            RefPtr<Action> a = e->actions[k];
            if (!a) continue;
            a->step(dt);
            if (a->isDone()) {
                e = find(keepAlive[i].get());
                // The slot is empty if the step removed its own action; that path has already
                // called stop(), so it must not be called again here.
                if (e && k < e->actions.size() && e->actions[k].get() == a.get()) {
                    e->actions[k].reset();
                    a->stop();
                }
            }
        }
    }
    updating_ = false;
    prune();
}

void ActionManager::prune() {
    // Erasing drops the last reference of targets that have no parent any more;
    // move them out first so their destructors run outside the map.
    std::vector<RefPtr<Node>> dropped;
    for (auto it = targets_.begin(); it != targets_.end();) {
        auto& acts = it->second.actions;
        // remove_if keeps the remaining actions in order, so they go on running in the order they
        // were added.
        acts.erase(std::remove_if(acts.begin(), acts.end(), [](const RefPtr<Action>& a) { return !a; }), acts.end());
        if (acts.empty()) {
            dropped.push_back(std::move(it->second.target));
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
    dropped.clear();
}

}  // namespace eng
