// Turns the web's date into a day number, and starts a new count of rewarded videos when the day changes.
#pragma once

#include <cstdint>

#include "Classes/app/Property.h"
#include "Classes/app/Shared.h"
#include "engine/core/Clock.h"

class NetTime {
public:
    static NetTime* getInstance() { return Shared<NetTime>::get(); }

    void onRequestTime() { onHttpComplete(); }
    void onHttpComplete();
    // The day turns at midnight on Chinese devices (`setTime`) and at 08:00 on all others (`setTime1`).
    void readJson(std::int32_t time);
    void setTime(std::int32_t time);
    void setTime1(std::int32_t time);
    void SaveTime(int dayNumber);

    PROPERTY(int, getYear, setYear, year_) = 0;
    PROPERTY(int, getMonth, setMonth, month_) = 0;
    // 0 on the first of a month before the day has turned.
    PROPERTY(int, getDay, setDay, day_) = 0;
    PROPERTY(int, getallday, setallday, allday) = 0;

    void stamp(const engine::LocalTime& date);
};
