// The one way in which the game makes sound: effects by name and music by number, through the sound table
// and under the player's two switches.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Classes/app/Property.h"
#include "Classes/app/Shared.h"

namespace music {

inline constexpr int kMap = 101;
inline constexpr int kPlay = 102;
inline constexpr int kBoss = 103;
inline constexpr int kVictory = 104;

}  // namespace music

class qova_SoundController {
public:
    static qova_SoundController* shareSoundController() { return Shared<qova_SoundController>::get(); }

    // Until this has run, and for any name that the table lacks, nothing plays; once it has, such a name is a
    // miss. A broken line of the table is skipped, and the table reported.
    void InitSoundData(std::string_view path);

    // A file is not started again within about a tenth of a second, however many pieces ask for it.
    void effectSound(std::string_view name);
    // For a sound that climbs with a cascade: the highest of "name_2" to "name_<step>" that the table has, or
    // else the sound itself.
    void risingSound(std::string_view name, int step);
    // Music always loops. The number that is already selected only resumes.
    void backgroundSound(int number, bool loop = true);
    // Resumes or pauses the music.
    void setBackgroundSound(bool on);

    // The selected music.
    static inline int m_bgmId = 0;

    // Despite the name, true while music is meant to be playing. It decides whether music resumes when the
    // game returns from the background.
    PROPERTY(bool, isPauseMusic, setPauseMusic, musicPlaying_) = false;

    // Empty for a name that the table lacks. The first also counts it as a miss.
    std::string_view fileToPlay(std::string_view name) const;
    std::string_view fileOf(std::string_view name) const;
    bool playedJustNow(std::string_view file) const;

    bool isLoaded_ = false;
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::string, int, std::less<>> lastPlayed_;
};
