#include "engine/core/Scheduler.h"

#include "engine/core/Frame.h"

namespace engine {

template <class Visit>
void Scheduler::forEachOf(const Ref& owner, Visit visit) {
    timers_.forEach([&](Timer& timer) {
        if (timer.owner == &owner) visit(timer);
    });
}

void Scheduler::schedule(Ref& owner, const TimerId& id, float interval, Repeat repeat, Callback callback) {
    unschedule(owner, id);
    timers_.add({&owner, id, interval, repeat, std::move(callback), Frame::number()});
}

void Scheduler::unschedule(const Ref& owner, const TimerId& id) {
    forEachOf(owner, [&](Timer& timer) { timer.ended = timer.id == id; });
}

void Scheduler::unscheduleAll(const Ref& owner) {
    forEachOf(owner, [](Timer& timer) { timer.ended = true; });
}

bool Scheduler::isScheduled(const Ref& owner, const TimerId& id) {
    bool found = false;
    forEachOf(owner, [&](Timer& timer) { found = found || timer.id == id; });
    return found;
}

void Scheduler::setPaused(const Ref& owner, bool paused) {
    forEachOf(owner, [paused](Timer& timer) { timer.paused = paused; });
}

void Scheduler::advance(float dt) {
    timers_.forEach([dt](Timer& timer) {
        // Held, because the callback may drop the last reference to its owner.
        const RefPtr<Ref> owner = timer.owner.get();
        if (!owner) {
            timer.ended = true;
        } else if (timer.startFrame != Frame::number() && timer.isTicking()) {
            timer.advance(dt);
        }
    });
    timers_.sweep();
}

void Scheduler::Timer::advance(float dt) {
    if (interval <= kTimeTolerance) {
        ended = repeat == Repeat::Once;
        callback(dt);
        return;
    }
    // The remainder is kept and a long frame catches up, so the pace is the same at any frame rate.
    waited += dt;
    while (isTicking() && waited + kTimeTolerance >= interval) {
        waited -= interval;
        ended = repeat == Repeat::Once;
        callback(interval);
    }
}

}  // namespace engine
