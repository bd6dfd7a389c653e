/*
 * Converts between moments and local calendar fields, and picks the clock that the process reads.
 * Both conversions get the zone's offset from the virtual `utcOffset`, so they work alike for the
 * system's zone and for a fixed offset. `wallClock` looks at `replacement` on each call, so a
 * reference taken before a swap still points at the former clock.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// Both limits stay a day inside the years 1 to 9999, so that adding the zone's offset cannot lead
// out of them.
constexpr std::int64_t kFirstMoment = -62'135'510'400;  // the 2nd of January of the year 1
constexpr std::int64_t kLastMoment = 253'402'128'000;   // the 30th of December 9999

class SystemClock : public Clock {
public:
    std::int64_t milliseconds() const override {
        return chrono::floor<chrono::milliseconds>(chrono::system_clock::now()).time_since_epoch().count();
    }

    int utcOffset(std::int64_t moment) const override {
        const std::time_t time = moment;
        std::tm local{};
        return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }
};

const Clock* replacement = nullptr;

}  // namespace

LocalTime Clock::toLocal(std::int64_t moment) const {
    moment = std::clamp(moment, kFirstMoment, kLastMoment);
    const chrono::sys_seconds local{chrono::seconds(moment + utcOffset(moment))};
    // Rounds down, also before 1970: a local time of -1 s belongs to the day that starts at
    // -86400, which leaves 86399 s, or 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(local);
    const chrono::year_month_day date{midnight};
    const auto ofDay = static_cast<int>((local - midnight).count());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = ofDay / 3600,
            .minute = ofDay / 60 % 60,
            .second = ofDay % 60};
}

std::int64_t Clock::fromLocal(const LocalTime& time) const {
    // Months carry over into years too: month 13 of 2023 is January 2024.
    const auto month = chrono::year(time.year) / chrono::January + chrono::months(time.month - 1);
    const auto local = chrono::sys_days(month / 1) + chrono::days(time.day - 1) + chrono::hours(time.hour) +
                       chrono::minutes(time.minute) + chrono::seconds(time.second);
    const std::int64_t asUtc = local.time_since_epoch().count();
    // Asked twice, because summer time may begin or end between the first guess and the real moment.
    return asUtc - utcOffset(asUtc - utcOffset(asUtc));
}

VirtualClock::VirtualClock(const LocalTime& start, int utcOffset) : utcOffset_(utcOffset) {
    set(start);
}

void VirtualClock::set(const LocalTime& time) {
    microseconds_ = fromLocal(time) * 1'000'000;
}

void VirtualClock::advance(double seconds) {
    // Counted in microseconds because frames are short: 1/60 s adds 16667, where whole
    // milliseconds would drift.
    microseconds_ += std::llround(seconds * 1e6);
}

const Clock& wallClock() {
    static Immortal<SystemClock> system;
    return replacement ? *replacement : *system;
}

void setWallClock(const Clock* clock) {
    replacement = clock;
}

}  // namespace engine
