// Timers. Each belongs to an owner, runs only while that is active and ends with it. Nodes offer the same
// operations for themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Roster.h"

namespace engine {

// Tells the timers of one owner apart: by a name, or by the member function that the timer calls.
class TimerId {
public:
    TimerId(const char* name) : bytes_(name) {}
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerId(Method method)
        : bytes_(reinterpret_cast<const char*>(&method), sizeof method) {}

    bool operator==(const TimerId&) const = default;

private:
    std::string bytes_;
};

enum class Repeat { Once, Forever };

class Scheduler {
public:
    // Is told the time since it was scheduled or last called.
    using Callback = std::function<void(float elapsed)>;

    // An interval of 0 means every frame. Scheduling a timer that is already scheduled restarts it.
    void schedule(Ref& owner, const TimerId& id, float interval, Repeat repeat, Callback callback);
    void unschedule(const Ref& owner, const TimerId& id);
    void unscheduleAll(const Ref& owner);
    bool isScheduled(const Ref& owner, const TimerId& id);
    // Affects the timers that the owner has now, not those scheduled later.
    void setPaused(const Ref& owner, bool paused);

    void advance(float dt);
    void clear() { timers_.clear(); }

private:
    struct Timer {
        WeakPtr<Ref> owner;
        TimerId id;
        float interval;
        Repeat repeat;
        Callback callback;
        std::uint64_t startFrame;
        double waited = 0;
        bool paused = false;
        bool ended = false;

        bool isTicking() const { return !ended && !paused && owner->isActive(); }
        void advance(float dt);
    };

    template <class Visit>
    void forEachOf(const Ref& owner, Visit visit);

    Roster<Timer> timers_;
};

}  // namespace engine
