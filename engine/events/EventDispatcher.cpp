/*
 * Keeps one list of listeners and sends touches and keys through it. For a new touch or a key,
 * ordered() sorts the matching listeners into a fresh list, and the handlers are called from that
 * list. Listeners that accept a touch's start are stored as its claim, and later moves and the
 * release go to them alone, without sorting again. The registered_ and enabled_ flags are read
 * just before a handler runs, so changes made by earlier handlers count at once.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

// A listener already registered is left as it is, so changing its node or priority takes a removal
// first. The node is held by bare pointer and asked for its state in ordered(), so its listeners
// must be removed before it is destroyed.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->registered_) return;
    if (priority == 0) log("event listener: fixed priority 0 is the scene graph's; using 1");
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority == 0 ? 1 : priority;
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    // Claims and the lists being walked hold their own references to the listener, so erasing it
    // here does not take it out of them; this flag is what makes them skip it.
    listener->registered_ = false;
    listener->node_ = nullptr;
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    for (auto& l : listeners_) {
        if (l->node_ == node) {
            l->registered_ = false;
            l->node_ = nullptr;
        }
    }
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return !l->registered_; }),
        listeners_.end());
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : listeners_) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
    // Touches in progress are forgotten without a cancel call: their later moves and releases find
    // no claim.
    listeners_.clear();
    claims_.clear();
}

size_t EventDispatcher::listenerCount() const { return listeners_.size(); }

// Returns the listeners of type T in serving order: negative fixed priorities, then scene-graph
// ones, then positive fixed ones. Priorities 2, -1, 1 and one node listener come out as -1, node,
// 1, 2. The result holds references of its own, so handlers may change listeners_ while a caller
// walks it.
template <typename T>
std::vector<RefPtr<T>> EventDispatcher::ordered() const {
    std::vector<RefPtr<T>> before, graph, after;
    for (const auto& l : listeners_) {
        T* typed = dynamic_cast<T*>(l.get());
        if (!typed) continue;
        if (l->node_) {
            if (l->node_->isRunning()) graph.emplace_back(typed);
        } else if (l->fixedPriority_ < 0) {
            before.emplace_back(typed);
        } else {
            after.emplace_back(typed);
        }
    }
    auto byFixed = [](const RefPtr<T>& a, const RefPtr<T>& b) {
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        return a->order_ < b->order_;
    };
    std::sort(before.begin(), before.end(), byFixed);
    std::sort(after.begin(), after.end(), byFixed);
    if (!graph.empty()) {
        // Topmost drawn first: rank every node of the running scene by drawing order.
        std::unordered_map<const Node*, size_t> rank;
        if (Node* scene = Director::getInstance()->getRunningScene()) {
            std::vector<Node*> drawOrder;
            scene->collectInDrawOrder(drawOrder);
            for (size_t i = 0; i < drawOrder.size(); ++i) rank[drawOrder[i]] = i;
        }
        // Drops listeners whose node the draw list does not hold, which is all of them when no
        // scene runs. It must come before the sort, whose rank lookups would otherwise insert 0
        // for an unknown node.
        graph.erase(
            std::remove_if(graph.begin(), graph.end(), [&](const RefPtr<T>& l) { return !rank.count(l->node_); }),
            graph.end());
        // A higher rank is drawn later and so served earlier: of ranks 0, 1 and 2, the node with 2
        // comes first. On the same node the newest listener wins, the reverse of the tie rule for
        // fixed priorities.
        std::stable_sort(graph.begin(), graph.end(), [&](const RefPtr<T>& a, const RefPtr<T>& b) {
            size_t ra = rank[a->node_], rb = rank[b->node_];
            if (ra != rb) return ra > rb;
            return a->order_ > b->order_;
        });
    }
    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// Asks the listeners in turn who wants the touch. If A accepts without swallowing, B declines and
// C accepts and swallows, the claim holds A and C, and a listener after C is not asked. With no
// taker nothing is stored, and the rest of this touch is ignored.
void EventDispatcher::touchBegan(int id, Vec2 location) {
    DeferredRelease scope;
    if (claims_.count(id)) finishTouch(id, location, true);  // a lost release: cancel the old one
    RefPtr<Touch> touch = makeRef<Touch>(id, location);
    Claim claim{touch, {}};
    Event event;
    for (auto& l : ordered<EventListenerTouchOneByOne>()) {
        // Earlier handlers may have removed or disabled this one.
        if (!l->registered_ || !l->enabled_ || !l->onTouchBegan) continue;
        if (!l->onTouchBegan(touch.get(), &event)) continue;
        claim.listeners.push_back(l);
        if (l->isSwallowTouches() || event.isStopped()) break;
    }
    if (!claim.listeners.empty()) claims_[id] = std::move(claim);
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    DeferredRelease scope;
    auto it = claims_.find(id);
    if (it == claims_.end()) return;
    // A copy, because a handler may end this touch or clear all claims, which would destroy the
    // entry during the loop.
    Claim claim = it->second;
    claim.touch->moveTo(location);
    Event event;
    for (auto& l : claim.listeners) {
        if (!l->registered_ || !l->enabled_) continue;
        if (l->onTouchMoved) l->onTouchMoved(claim.touch.get(), &event);
    }
}

void EventDispatcher::touchEnded(int id, Vec2 location) { finishTouch(id, location, false); }

void EventDispatcher::touchCancelled(int id, Vec2 location) { finishTouch(id, location, true); }

void EventDispatcher::finishTouch(int id, Vec2 location, bool cancelled) {
    DeferredRelease scope;
    auto it = claims_.find(id);
    if (it == claims_.end()) return;
    // The claim leaves the map before any handler runs, so a handler that finishes the same id
    // again finds nothing and the end is delivered once.
    Claim claim = std::move(it->second);
    claims_.erase(it);
    claim.touch->moveTo(location);
    Event event;
    for (auto& l : claim.listeners) {
        // A view that switched its listener off ignores touches until it turns it on again.
        if (!l->registered_ || !l->enabled_) continue;
        auto& handler = cancelled ? l->onTouchCancelled : l->onTouchEnded;
        if (handler) handler(claim.touch.get(), &event);
    }
}

void EventDispatcher::keyPressed(KeyCode key) {
    DeferredRelease scope;
    Event event;
    for (auto& l : ordered<EventListenerKeyboard>()) {
        if (l->registered_ && l->enabled_ && l->onKeyPressed) l->onKeyPressed(key, &event);
        // Keys have no claim: the press goes down the order until a handler stops it, and the
        // release is later routed afresh, not to whoever took the press.
        if (event.isStopped()) break;
    }
}

void EventDispatcher::keyReleased(KeyCode key) {
    DeferredRelease scope;
    Event event;
    for (auto& l : ordered<EventListenerKeyboard>()) {
        if (l->registered_ && l->enabled_ && l->onKeyReleased) l->onKeyReleased(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace eng
