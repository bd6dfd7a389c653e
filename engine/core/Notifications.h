// Messages by name between objects that do not know each other. Delivery is synchronous, in the order in
// which the observers registered; a message carries an integer, or 0 for nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Roster.h"

namespace engine {

class Notifications {
public:
    using Callback = std::function<void(int value)>;

    // An owner observes a name once: observing it again replaces the callback. It ends with the owner.
    void observe(Ref& owner, std::string_view name, Callback callback);
    void stopObserving(const Ref& owner, std::string_view name);
    void stopObserving(const Ref& owner);

    void post(std::string_view name, int value = 0);
    void clear() { observers_.clear(); }

private:
    struct Observer {
        WeakPtr<Ref> owner;
        std::string name;
        Callback callback;
        bool ended = false;
    };

    template <class Test>
    void endWhere(Test test);

    Roster<Observer> observers_;
};

Notifications& notifications();

}  // namespace engine
