/*
 * Reads the time through OpJni, turns it into a local date by the device's language, and compares
 * its day of the year with the saved one.
 */
#include "Classes/app/NetTime.h"

#include <chrono>

#include "Classes/app/OpJni.h"
#include "Classes/app/StoreKeys.h"
#include "engine/core/Language.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr int kHourOfNewDay = 8;

int daysBeforeMonth(int year, int month) {
    namespace chrono = std::chrono;
    // Goes through real calendar days, so leap years count: March gives 59 or 60.
    const auto firstOf = [year](int which) { return chrono::sys_days(chrono::year(year) / which / 1); };
    return static_cast<int>((firstOf(month) - firstOf(1)).count());
}

}  // namespace

void NetTime::onHttpComplete() {
    readJson(OpJni::getTime());
}

void NetTime::readJson(std::int32_t time) {
    deviceLanguage() == kChinese ? setTime(time) : setTime1(time);
}

void NetTime::setTime(std::int32_t time) {
    stamp(wallClock().toLocal(time));
}

void NetTime::setTime1(std::int32_t time) {
    LocalTime date = wallClock().toLocal(time);
    // At 07:59 on 1 March the day becomes 0, and 59 + 0 is still the number of 28 February in a
    // common year.
    if (date.hour < kHourOfNewDay) --date.day;
    stamp(date);
}

void NetTime::stamp(const LocalTime& date) {
    year_ = date.year;
    month_ = date.month;
    day_ = date.day;
    allday = daysBeforeMonth(year_, month_) + day_;
    SaveTime(allday);
}

void NetTime::SaveTime(int dayNumber) {
    // Any different number starts a new day, an earlier one too.
    if (dayNumber != store().getInt(key::kToday)) {
        store().setInt(key::kVideosToday, 0);
        store().setInt(key::kToday, dayNumber);
    }
    allday = 0;
}
