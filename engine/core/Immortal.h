// Storage for a process-wide object that is never destroyed, so that destructors which run at exit can
// still reach it, whatever their order.
#pragma once

#include <utility>

namespace engine {

template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) : object_(std::forward<Args>(args)...) {}
    ~Immortal() {}

    T& operator*() { return object_; }
    T* operator->() { return &object_; }

private:
    union {
        T object_;
    };
};

}  // namespace engine
