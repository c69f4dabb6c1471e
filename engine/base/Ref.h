#pragma once
// Intrusive reference counting. A node is owned by its parent (one reference);
// other owners (a record keeping a picture, a running action) add their own.
// Objects whose count drops to zero while a DeferredRelease scope is open are
// deleted when the outermost scope closes, so an event handler may remove its
// own view and still return through it safely.

#include <cstdint>
#include <utility>

namespace eng {

class Ref;

// Shared between an object and its weak handles; outlives the object while handles exist.
struct WeakControl {
    Ref* object = nullptr;
    int32_t weakCount = 0;
    // One handle lets go; the last one out after the object frees the block.
    static void dropHandle(WeakControl* c);
};

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    void release();
    int32_t getReferenceCount() const { return refCount_; }

    WeakControl* weakControl();

protected:
    virtual ~Ref();

private:
    friend class DeferredRelease;
    int32_t refCount_ = 0;
    bool queued_ = false;
    WeakControl* weak_ = nullptr;
};

// While at least one scope exists, objects reaching count zero wait in a queue.
class DeferredRelease {
public:
    DeferredRelease();
    ~DeferredRelease();
    DeferredRelease(const DeferredRelease&) = delete;
    DeferredRelease& operator=(const DeferredRelease&) = delete;
    static bool active();
    static void enqueue(Ref* dead);
};

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <typename U>
    RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // A held pointer reads as a raw one; a temporary does not, since the raw
    // pointer would outlive the last reference (`Node* n = Node::create();`).
    operator T*() const& { return p_; }
    operator T*() const&& = delete;
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// Builds a counted object; the returned pointer holds the first reference.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// A non-owning handle that reads null once its object is gone.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) { assign(p ? p->weakControl() : nullptr); }
    WeakRef(const WeakRef& o) { assign(o.control_); }
    WeakRef& operator=(const WeakRef& o) {
        if (this != &o) {
            drop();
            assign(o.control_);
        }
        return *this;
    }
    WeakRef& operator=(T* p) {
        drop();
        assign(p ? p->weakControl() : nullptr);
        return *this;
    }
    ~WeakRef() { drop(); }

    T* get() const { return control_ && control_->object ? static_cast<T*>(control_->object) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { drop(); }

private:
    void assign(WeakControl* c) {
        control_ = c;
        if (c) ++c->weakCount;
    }
    void drop() {
        WeakControl* c = control_;
        control_ = nullptr;
        if (c) WeakControl::dropHandle(c);
    }
    WeakControl* control_ = nullptr;
};

}  // namespace eng
