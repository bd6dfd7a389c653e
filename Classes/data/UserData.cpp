/*
 * Creates the shared player state on first use and carries its values to and from the store.
 * Numbers travel as scrambled text: writeNumber and SetValueByKey scramble and flush, and the
 * matching reads unscramble before they parse. Booleans are stored plain, so a key must be read by
 * the same kind of method that wrote it.
 */
#include "Classes/data/UserData.h"

#include "Classes/app/ReleaseSettings.h"
#include "Classes/app/StringUtil.h"
#include "Classes/data/EncrytionUtil.h"
#include "engine/core/Clock.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

std::string scrambled(std::string text) {
    EncrytionUtil::Encryt(text, scrambleKey);
    return text;
}

std::string readUnscrambled(std::string_view key, std::string_view fallback) {
    std::string text = store().getText(key, fallback);
    EncrytionUtil::Decrpt(text, scrambleKey);
    return text;
}

}  // namespace

UserData* UserData::sharedUserData() {
    if (!mUserData) {
        mUserData = new UserData;
        mUserData->InitData();
    }
    return mUserData;
}

UserData::~UserData() {
    // destroyShared deletes through this pointer; left set, it would make sharedUserData return a
    // deleted object.
    mUserData = nullptr;
}

void UserData::InitData() {
    store().setBool("INIT_DATA", true);
}

void UserData::SetValueByKey(std::string_view key, std::string_view value) {
    store().setText(key, scrambled(std::string(value)));
    store().flush();
}

int UserData::GetValueByKey(std::string_view key, std::string_view fallback) const {
    return toInt(readUnscrambled(key, fallback));
}

std::int64_t UserData::GetLongValueByKey(std::string_view key, std::string_view fallback) const {
    return toLong(readUnscrambled(key, fallback));
}

int UserData::readNumber(std::string_view key, int fallback) const {
    // With no entry under the key, a fallback of 50 is scrambled here and comes back from the read
    // as 50.
    return GetValueByKey(key, scrambled(std::to_string(fallback)));
}

void UserData::writeNumber(std::string_view key, std::int64_t value) {
    SetValueByKey(key, std::to_string(value));
}

void UserData::setBoolWithKey(std::string_view key, bool value) {
    store().setBool(key, value);
    store().flush();
}

bool UserData::getBoolWithKey(std::string_view key, bool fallback) const {
    return store().getBool(key, fallback);
}

std::int64_t UserData::getCurrentTime() {
    return engine::wallClock().seconds();
}

int UserData::GetDayTime() {
    // Whole division drops the part of a day: 90000 seconds are 25 hours, which is day 1.
    return static_cast<int>(getCurrentTime() / 3600 / 24);
}
