/*
 * Counts references and frees objects, at once or, inside a DeferredRelease scope, through a queue
 * that the outermost scope empties. A separate control block lets weak handles see that their
 * object has gone.
 */
#include "engine/base/Ref.h"

#include <vector>

namespace eng {

namespace {
int g_scopeDepth = 0;
std::vector<Ref*>& queue() {
    static std::vector<Ref*> q;
    return q;
}
}  // namespace

void WeakControl::dropHandle(WeakControl* c) {
    if (--c->weakCount == 0 && !c->object) delete c;
}

Ref::~Ref() {
    if (weak_) {
        weak_->object = nullptr;
        if (weak_->weakCount == 0) delete weak_;
    }
}

void Ref::release() {
    if (--refCount_ > 0) return;
    if (DeferredRelease::active()) {
        // An object revived and released again within one scope must enter the queue once, or it
        // would be deleted twice.
        if (!queued_) {
            queued_ = true;
            DeferredRelease::enqueue(this);
        }
    } else {
        delete this;
    }
}

WeakControl* Ref::weakControl() {
    if (!weak_) {
        weak_ = new WeakControl;
        weak_->object = this;
    }
    return weak_;
}

DeferredRelease::DeferredRelease() { ++g_scopeDepth; }

DeferredRelease::~DeferredRelease() {
    if (g_scopeDepth > 1) {
        --g_scopeDepth;
        return;
    }
    // Deleting may release more objects; keep the scope open until the queue is empty.
    auto& q = queue();
    while (!q.empty()) {
        // Swapped out first, since a deletion may enqueue more objects and invalidate a loop
        // running over the queue itself.
        std::vector<Ref*> batch;
        batch.swap(q);
        for (Ref* r : batch) {
            // Revived meanwhile (someone retained it again): not ours to delete.
            r->queued_ = false;
            if (r->refCount_ <= 0) delete r;
        }
    }
    --g_scopeDepth;
}

bool DeferredRelease::active() { return g_scopeDepth > 0; }

void DeferredRelease::enqueue(Ref* dead) { queue().push_back(dead); }

}  // namespace eng
