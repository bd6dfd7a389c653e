// Turns a member function into a callback. One that has no use for the callback's arguments may leave
// them all out.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// The callback does not keep `object` alive: give it only to what ends with that object.
template <class Object, class Method>
auto method(Object* object, Method function) {
    return [object, function]<class... Args>(Args&&... args) {
        if constexpr (std::is_invocable_v<Method, Object*, Args...>) {
            return std::invoke(function, object, std::forward<Args>(args)...);
        } else {
            return std::invoke(function, object);
        }
    };
}

}  // namespace engine
