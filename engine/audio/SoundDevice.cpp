#include "engine/audio/SoundDevice.h"

#include <cmath>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
// A long cascade rings with many bells at once.
constexpr int kVoices = 32;
constexpr int kAnyVoice = -1;
constexpr int kAllVoices = -1;
constexpr int kForEver = -1;

struct Free {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* track) const { Mix_FreeMusic(track); }
};

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA fills the terminal with its search for one. SDL reports the outcome anyway.
void hushAlsa() {
    using Complaint = void (*)(const char*, int, const char*, int, const char*, ...);
    void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler");
    if (setHandler) reinterpret_cast<int (*)(Complaint)>(setHandler)(ignoreComplaint);
}

class Mixer : public AudioOutput {
public:
    Mixer() { Mix_AllocateChannels(kVoices); }

    ~Mixer() override {
        track_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The mixer runs on a thread of its own and cannot start a track paused, so the start waits for the end
    // of a frame in which the track is wanted.
    bool playMusic(const Sound& track, bool loop) override {
        stopMusic();
        track_.reset(Mix_LoadMUS(track.file.c_str()));
        loop_ = loop;
        paused_ = false;
        started_ = false;
        return track_ != nullptr;
    }

    void endFrame() override {
        if (!track_ || started_ || paused_) return;
        started_ = true;
        if (Mix_PlayMusic(track_.get(), loop_ ? kForEver : 1) != 0)
            logWarning("the music does not start: {}", Mix_GetError());
    }

    void pauseMusic() override {
        paused_ = true;
        Mix_PauseMusic();
    }

    void resumeMusic() override {
        paused_ = false;
        Mix_ResumeMusic();
    }

    // Freeing a track halts it.
    void stopMusic() override { track_.reset(); }

    bool playEffect(const Sound& effect) override {
        Mix_Chunk* samples = decode(effect);
        if (!samples) return false;
        // With every voice busy, the sound that has mostly died away makes room.
        if (Mix_PlayChannel(kAnyVoice, samples, 0) < 0)
            Mix_PlayChannel(Mix_GroupOldest(kAllVoices), samples, 0);
        return true;
    }

    bool preloadEffect(const Sound& effect) override { return decode(effect) != nullptr; }
    void stopEffects() override { Mix_HaltChannel(kAllVoices); }

    void setVolumes(float music, float effects) override {
        Mix_VolumeMusic(toMixerVolume(music));
        Mix_Volume(kAllVoices, toMixerVolume(effects));
    }

private:
    Mix_Chunk* decode(const Sound& effect) {
        const auto [entry, isNew] = effects_.try_emplace(effect.file.native());
        if (isNew) entry->second.reset(Mix_LoadWAV(effect.file.c_str()));
        return entry->second.get();
    }

    // Null for a file that cannot be decoded, which is then not tried again.
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::unique_ptr<Mix_Music, Free> track_;
    bool loop_ = false;
    bool paused_ = false;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> openSoundDevice() {
    hushAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0)
        return std::make_unique<Mixer>();
    logInfo("playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
