// The one instance of a class, behind that class's own getter. It is made on first use and lasts until the
// process ends, unless it is destroyed sooner.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// Destroys every instance that is there, so that each is made afresh at its next use: those that were made
// first go last, as a constructor may have made one that its destructor still uses. The game never needs
// it; its tests do, when many of them run in one process.
void destroyAllShared();

namespace shared {

// How to destroy each class's instance, in the order in which they were first made.
std::vector<void (*)()>& destroyers();

}  // namespace shared

template <class T>
class Shared {
public:
    static T* get() {
        if (instance_) return instance_;
        instance_ = new T;
        if (std::ranges::find(shared::destroyers(), &destroy) == shared::destroyers().end())
            shared::destroyers().push_back(&destroy);
        return instance_;
    }
    // The next `get` makes a new one.
    static void destroy() { delete std::exchange(instance_, nullptr); }

private:
    static inline T* instance_ = nullptr;
};
