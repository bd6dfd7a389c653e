/*
 * Looks up names in a table of files and passes them to the audio engine, subject to the player's
 * switches. Effects go through `effectSound`, which remembers when each file last started and
 * drops repeats that come too soon. Music is chosen by number and compared with the selected one,
 * so asking again for the same music does not restart it.
 */
#include "Classes/app/qova_SoundController.h"

#include <fmt/format.h>

#include "Classes/data/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Generator.h"
#include "engine/core/Misses.h"
#include "engine/io/Json.h"

using namespace engine;

namespace {

// In milliseconds. The spread keeps a cascade from sounding like a machine.
constexpr int kShortestRepeat = 100;
constexpr int kRepeatSpread = 50;

int millisecondNow() {
    // The mask keeps 31 bits, so the value fits an int and is never negative; it starts again from
    // 0 about every 25 days.
    return static_cast<int>(wallClock().milliseconds() & 0x7fffffff);
}

std::string_view soundOfMusic(int number) {
    switch (number) {
        case music::kMap: return "bgm1";
        case music::kPlay:
        case music::kBoss: return "bgm2";
        case music::kVictory: return "bg_music_Billing";
        default: return {};
    }
}

bool isNameAndFile(const Json& entry) {
    return entry.isList() && entry.items().size() == 2 && entry[0].isText() && entry[1].isText();
}

}  // namespace

void qova_SoundController::InitSoundData(std::string_view path) {
    musicPlaying_ = true;
    // Set before the table is read, so that names are reported as misses even if loading fails.
    isLoaded_ = true;
    const JsonDocument document = JsonDocument::load(path);
    for (const Json& entry : document.root()["soundUrl"].items()) {
        // One broken line must not silence the rest of the game.
        if (!isNameAndFile(entry)) {
            entry.refuse("expected a name and a file");
            continue;
        }
        // The first entry for a name wins; a later duplicate changes nothing.
        files_.try_emplace(entry[0].text(), entry[1].text());
    }
    if (!document.ok()) misses().report("sound table", path, document.fault());
    // The two that a first cascade would otherwise wait for.
    for (const char* name : {"drop", "remove"}) {
        if (const auto file = fileOf(name); !file.empty()) audio().preloadEffect(file);
    }
}

std::string_view qova_SoundController::fileOf(std::string_view name) const {
    const auto found = files_.find(name);
    return found == files_.end() ? std::string_view() : found->second;
}

std::string_view qova_SoundController::fileToPlay(std::string_view name) const {
    if (name.empty()) return {};
    const auto found = files_.find(name);
    if (found != files_.end()) return found->second;
    if (isLoaded_) misses().report("sound", name);
    return {};
}

// Times are kept by file, so two names for one file share the same pause. With a window of 120, a
// file started at 1000 is refused at 1090 and allowed at 1130.
bool qova_SoundController::playedJustNow(std::string_view file) const {
    const auto last = lastPlayed_.find(file);
    if (last == lastPlayed_.end()) return false;
    const int window = kShortestRepeat + generator().next() % kRepeatSpread;
    // Negative when the clock has wrapped or was set back, which must not silence the file for weeks.
    const int elapsed = millisecondNow() - last->second;
    return elapsed >= 0 && elapsed < window;
}

void qova_SoundController::effectSound(std::string_view name) {
    const std::string_view file = fileToPlay(name);
    if (file.empty() || playedJustNow(file) || !UserData::sharedUserData()->GetIsSoundOn()) return;
    audio().playEffect(file);
    // Only a real start is noted. Refused requests do not lengthen the pause, or a steady stream
    // of them would keep the file silent.
    lastPlayed_.insert_or_assign(std::string(file), millisecondNow());
}

void qova_SoundController::risingSound(std::string_view name, int step) {
    std::string highest(name);
    // With "name_2" and "name_3" in the table, step 5 plays "name_3". The first gap ends the
    // climb, and a step below 2 plays the plain name. `fileOf` is used because running out of
    // rungs is no miss.
    for (int rung = 2; rung <= step; ++rung) {
        std::string next = fmt::format("{}_{}", name, rung);
        if (fileOf(next).empty()) break;
        highest = std::move(next);
    }
    effectSound(highest);
}

void qova_SoundController::backgroundSound(int number, bool /*loop*/) {
    const bool musicOn = UserData::sharedUserData()->GetIsMusicOn();
    // The new number is stored whatever follows, even one without a track, for which the method
    // then returns and leaves the current music alone.
    if (number == std::exchange(m_bgmId, number)) {
        if (musicOn) setBackgroundSound(true);
        return;
    }
    const std::string_view sound = soundOfMusic(number);
    if (sound.empty()) return;
    if (const auto file = fileToPlay(sound); !file.empty()) audio().playMusic(file, true);
    // Started all the same, so that switching music on has the right track to resume.
    if (!musicOn) setBackgroundSound(false);
}

void qova_SoundController::setBackgroundSound(bool on) {
    // Records the wish as well as acting on it, since the flag decides about resuming after the
    // background.
    musicPlaying_ = on;
    on ? audio().resumeMusic() : audio().pauseMusic();
}
