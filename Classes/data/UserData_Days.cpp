#include "Classes/data/UserData.h"

#include "Classes/app/Notes.h"
#include "Classes/app/OpJni.h"
#include "Classes/app/StringUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"

namespace {

constexpr const char* kLastSignIn = "GET_AWARDS_DAY";
constexpr const char* kSignInCount = "GET_AWARDS_DAYNUM";

std::string askedKey(std::string_view friendId) {
    return std::string("AskMessageTime_").append(friendId);
}

}  // namespace

void UserData::getGetAwardsDay() {
    // Online, the device's clock is not trusted: the check waits for the web's date.
    if (OpJni::toConnect()) {
        OpJni::getDataTime();
        return;
    }
    const engine::LocalTime now = engine::wallClock().localNow();
    checkSignIn(now.dateNumber());
}

void UserData::initTime(const std::vector<std::string>& date) {
    int* const fields[] = {&year_, &month_, &day_};
    for (std::size_t i = 0; i < std::min(date.size(), std::size(fields)); ++i) *fields[i] = toInt(date[i]);

    const std::int64_t today = engine::LocalTime{year_, month_, day_}.dateNumber();
    OpJni::toJnilog(std::to_string(today));
    checkSignIn(today);
}

void UserData::checkSignIn(std::int64_t today) {
    const std::int64_t lastSignIn = getGetAwardsDayData();
    const bool isOpen = lastSignIn < today;
    // The month's run starts again at its first check, on whichever day the player comes. A sign-in made this
    // month already belongs to the new run, and survives a restart.
    constexpr int kDaysOfAMonth = 100;
    const bool isNewMonth = lastSignIn / kDaysOfAMonth < today / kDaysOfAMonth;
    if (isNewMonth && getGetAwardsDayNum() != 0) setGetAwardsDayNum(0);
    checkedDate_ = today;
    engine::notifications().post(note::kEverySign, isOpen ? 1 : 0);
}

int UserData::getGetAwardsDayData() const {
    return readNumber(kLastSignIn);
}

void UserData::setGetAwardsDay(std::int64_t date) {
    writeNumber(kLastSignIn, date);
}

int UserData::getGetAwardsDayNum() const {
    return readNumber(kSignInCount);
}

void UserData::setGetAwardsDayNum(std::int64_t days) {
    writeNumber(kSignInCount, days);
}

std::int64_t UserData::GetLastAskMessageTime(std::string_view friendId) const {
    return GetLongValueByKey(askedKey(friendId), "0");
}

void UserData::SetAskMessageTime(std::string_view friendId) {
    writeNumber(askedKey(friendId), GetDayTime());
}
