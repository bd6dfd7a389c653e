// What a host provides to make sound heard: the sound device, or a recorder in tests.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct Sound {
    std::string name;  // the path that the game asked for
    std::filesystem::path file;
};

class AudioOutput {
public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    // An output that is installed takes itself out.
    virtual ~AudioOutput();

    // These three give false when the file cannot be decoded.
    virtual bool playMusic(const Sound& track, bool loop) = 0;
    virtual bool playEffect(const Sound& effect) = 0;
    virtual bool preloadEffect(const Sound& effect) = 0;

    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void stopEffects() = 0;
    // Each from 0 to 1.
    virtual void setVolumes(float music, float effects) = 0;
    virtual void endFrame() {}
};

}  // namespace engine
