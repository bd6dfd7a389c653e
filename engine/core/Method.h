// Turns a member function into a callback. One that has no use for the callback's arguments may leave
// them all out.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class Object, class Method>
struct BoundMethod {
    Object* object;
    Method function;

    template <class... Args>
    auto operator()(Args&&... args) const {
        if constexpr (std::is_invocable_v<Method, Object*, Args...>) {
            return std::invoke(function, object, std::forward<Args>(args)...);
        } else {
            return std::invoke(function, object);
        }
    }
};

// The callback does not keep `object` alive: give it only to what ends with that object.
template <class Object, class Method>
BoundMethod<Object, Method> method(Object* object, Method function) {
    return {object, function};
}

}  // namespace engine
