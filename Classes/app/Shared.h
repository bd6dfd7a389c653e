// The one instance of a class, behind that class's own getter. It is made on first use and lasts until the
// process ends, unless it is destroyed sooner.
#pragma once

#include <utility>

template <class T>
class Shared {
public:
    static T* get() { return instance_ ? instance_ : instance_ = new T; }
    // The next `get` makes a new one.
    static void destroy() { delete std::exchange(instance_, nullptr); }

private:
    static inline T* instance_ = nullptr;
};
