#include "engine/core/Notifications.h"

#include "engine/core/Immortal.h"

namespace engine {

template <class Test>
void Notifications::endWhere(Test test) {
    observers_.forEach([&](Observer& observer) { observer.ended = !observer.owner || test(observer); });
    observers_.sweep();
}

void Notifications::observe(Ref& owner, std::string_view name, Callback callback) {
    stopObserving(owner, name);
    observers_.add({&owner, std::string(name), std::move(callback)});
}

void Notifications::stopObserving(const Ref& owner, std::string_view name) {
    endWhere([&](const Observer& observer) { return observer.owner == &owner && observer.name == name; });
}

void Notifications::stopObserving(const Ref& owner) {
    endWhere([&](const Observer& observer) { return observer.owner == &owner; });
}

void Notifications::post(std::string_view name, int value) {
    observers_.forEach([&](Observer& observer) {
        if (observer.name != name) return;
        if (const RefPtr<Ref> owner = observer.owner.get()) observer.callback(value);
    });
}

Notifications& notifications() {
    static Immortal<Notifications> instance;
    return *instance;
}

}  // namespace engine
