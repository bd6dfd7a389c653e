// Notes what the player would hear, for as long as it lives. Sounds go by the paths that the game asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace test {

class AudioRecorder : public engine::AudioOutput {
public:
    AudioRecorder() { engine::audio().setOutput(this); }

    // Empty while there is no track or it is paused.
    std::string audibleMusic() const { return paused ? "" : track; }

    std::vector<std::string> effects;
    std::vector<std::string> preloaded;
    std::vector<std::string> tracksStarted;
    std::string track;
    bool looping = false;
    bool paused = false;
    float musicVolume = 1;
    float effectsVolume = 1;

private:
    bool playMusic(const engine::Sound& sound, bool loop) override {
        track = tracksStarted.emplace_back(sound.name);
        looping = loop;
        paused = false;
        return true;
    }
    bool playEffect(const engine::Sound& sound) override {
        effects.push_back(sound.name);
        return true;
    }
    bool preloadEffect(const engine::Sound& sound) override {
        preloaded.push_back(sound.name);
        return true;
    }
    void pauseMusic() override { paused = true; }
    void resumeMusic() override { paused = false; }
    void stopMusic() override { track.clear(); }
    void stopEffects() override {}
    void setVolumes(float ofMusic, float ofEffects) override {
        musicVolume = ofMusic;
        effectsVolume = ofEffects;
    }
};

}  // namespace test
