// One music track and any number of effects, by resource path. A file that is missing or cannot be decoded is
// a miss, and silent. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioOutput.h"

namespace engine {

class Audio {
public:
    // Without one the game is silent and nothing is decoded. The host owns it.
    AudioOutput* output() const { return output_; }
    void setOutput(AudioOutput* output);

    // Replaces the present track, paused or not, and starts from the beginning. A track that is paused in the
    // frame that started it is not heard.
    void playMusic(std::string_view path, bool loop);
    void pauseMusic();
    void resumeMusic();

    void playEffect(std::string_view path);
    // Decodes it now, so that its first playing costs a frame nothing.
    void preloadEffect(std::string_view path);

    // From 0 to 1.
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    void setMusicVolume(float volume) { setVolumes(volume, effectsVolume_); }
    void setEffectsVolume(float volume) { setVolumes(musicVolume_, volume); }

    void endFrame();
    // Falls silent and goes back to full volume. The output stays.
    void shutDown();

private:
    const Sound* locate(std::string_view path);
    void setVolumes(float music, float effects);

    AudioOutput* output_ = nullptr;
    std::map<std::string, Sound, std::less<>> located_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

Audio& audio();

}  // namespace engine
