// Reference counting. `make` gives a raw pointer that is good until the frame ends; whoever needs the
// object for longer holds a RefPtr, and whoever only wants to know if it is still there holds a WeakPtr.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Timers, actions and animations stand still while their owner is not active.
    virtual bool isActive() const { return true; }

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakPtr;
    friend class ReleasePool;

    void retain() { ++count_; }
    void release();
    const std::shared_ptr<bool>& aliveFlag();

    // The first reference is the creator's, so an object on the stack or in a static is never deleted.
    int count_ = 1;
    std::shared_ptr<bool> alive_;
};

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) static_cast<Ref*>(object_)->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_) static_cast<Ref*>(object_)->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : object_(object), alive_(object ? static_cast<Ref*>(object)->aliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

// The references that are dropped when the frame ends.
class ReleasePool {
public:
    // Takes over the creator's reference to an object made with `new`.
    static void adopt(Ref* object);
    static void keep(Ref& object);
    static void drain();
};

template <std::derived_from<Ref> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    ReleasePool::adopt(object);
    return object;
}

// For a class that sets itself up in `bool init(args...)`; null when that fails.
template <std::derived_from<Ref> T, class... Args>
T* makeAndInit(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
