/*
 * Keeps the sound, music and hint switches and the two volumes in the save. Switches are plain
 * booleans and volumes scrambled numbers, each with its own key, so switching off leaves the
 * volume as it was.
 */
#include "Classes/data/UserData.h"

namespace {

constexpr const char* kSoundOn = "SOUND_ON";
constexpr const char* kMusicOn = "MUSIC_ON";
constexpr const char* kSoundVolume = "SOUND_VALUE";
constexpr const char* kMusicVolume = "MUSIC_VALUE";
constexpr const char* kHintsOn = "IS_TIPS";

constexpr int kLowestVolume = 10;
constexpr int kMiddleVolume = 50;

}  // namespace

bool UserData::GetIsSoundOn() const {
    return getBoolWithKey(kSoundOn, true);
}

void UserData::SetIsSoundOn(bool on) {
    // Only exactly 10 is lifted, to 50; a volume of 11 stays 11. Switching off skips this test.
    if (on && GetSoundValue() == kLowestVolume) SetSoundValue(kMiddleVolume);
    setBoolWithKey(kSoundOn, on);
}

bool UserData::GetIsMusicOn() const {
    return getBoolWithKey(kMusicOn, true);
}

void UserData::SetIsMusicOn(bool on) {
    if (on && GetMusicValue() == kLowestVolume) SetMusicValue(kMiddleVolume);
    setBoolWithKey(kMusicOn, on);
}

int UserData::GetSoundValue() const {
    // A save without a volume starts in the middle, at 50.
    return readNumber(kSoundVolume, kMiddleVolume);
}

void UserData::SetSoundValue(int percent) {
    writeNumber(kSoundVolume, percent);
}

int UserData::GetMusicValue() const {
    return readNumber(kMusicVolume, kMiddleVolume);
}

void UserData::SetMusicValue(int percent) {
    writeNumber(kMusicVolume, percent);
}

bool UserData::getIsTips() const {
    return getBoolWithKey(kHintsOn, true);
}

void UserData::setIsTips(bool on) {
    setBoolWithKey(kHintsOn, on);
}

bool UserData::getisShowStory() const {
    // Unlike the other switches here, this one is off until the save says otherwise.
    return getBoolWithKey("SHOW_STORY", false);
}

bool UserData::getIsStartAnim() const {
    return getBoolWithKey("StartAnim", true);
}
