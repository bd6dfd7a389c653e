// Wall time and the local calendar. Engine and game ask `wallClock()` and nothing else, so a test can
// put a VirtualClock in its place and live through days in an instant.
#pragma once

#include <cstdint>

namespace engine {

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // As yyyymmdd, which sorts like the dates.
    std::int64_t dateNumber() const { return (std::int64_t{year} * 100 + month) * 100 + day; }
    int secondOfDay() const { return hour * 3600 + minute * 60 + second; }
    bool operator==(const LocalTime&) const = default;
};

// Moments are counted from the start of 1970, UTC.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t milliseconds() const = 0;
    // How many seconds local time is ahead of UTC at that moment.
    virtual int utcOffset(std::int64_t moment) const = 0;

    std::int64_t seconds() const { return milliseconds() / 1000; }
    LocalTime localNow() const { return toLocal(seconds()); }
    // Moments beyond the years 1 to 9999 are taken as the nearest one within them.
    LocalTime toLocal(std::int64_t moment) const;
    // Days, hours, minutes and seconds beyond their range carry over: the 32nd of May is the 1st of June.
    std::int64_t fromLocal(const LocalTime& time) const;
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(const LocalTime& start, int utcOffset = 0);

    std::int64_t milliseconds() const override { return microseconds_ / 1000; }
    int utcOffset(std::int64_t) const override { return utcOffset_; }

    void set(const LocalTime& time);
    void advance(double seconds);

private:
    int utcOffset_;
    std::int64_t microseconds_ = 0;
};

const Clock& wallClock();
// The clock must outlive its use. Null brings the system's back.
void setWallClock(const Clock* clock);

}  // namespace engine
