// A callback that one object keeps on behalf of another. Given an owner, it ends with that owner:
//
//     armature->setFrameHandler({this, &Piece::onFrameEvent});
//
// It may be replaced, or its keeper removed, from inside its own call.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/Method.h"
#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Handler> && std::invocable<Function&, Args...>)
        Handler(Function function)
        : target_(std::make_shared<Target>(Target{std::move(function)})) {}

    // With a member function of the owner, or with a lambda that captures it.
    template <std::derived_from<Ref> Owner, class Function>
    Handler(Owner* owner, Function function) : target_(std::make_shared<Target>()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            target_->function = method(owner, function);
        } else {
            target_->function = std::move(function);
        }
        target_->owner = owner;
        target_->hasOwner = true;
    }

    void operator()(Args... args) const {
        const std::shared_ptr<Target> target = target_;
        if (!target) return;
        const RefPtr<Ref> owner = target->owner.get();
        if (owner || !target->hasOwner) target->function(args...);
    }

private:
    struct Target {
        std::function<void(Args...)> function;
        WeakPtr<Ref> owner;
        bool hasOwner = false;
    };

    std::shared_ptr<Target> target_;
};

}  // namespace engine
