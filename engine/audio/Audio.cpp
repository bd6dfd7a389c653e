/*
 * Passes requests for sound to an output, which may be absent, and keeps the volumes and the
 * located files itself, so that the output can be exchanged at any time. Paths are resolved once
 * and remembered until shutdown.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Misses.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

void reportUndecodable(std::string_view path) {
    misses().report("sound", path, "it cannot be decoded");
}

float withinRange(float volume) {
    // Negative values and NaN become 0, since neither is greater than 0.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

AudioOutput::~AudioOutput() {
    // An output that has already been replaced must not remove its successor.
    if (audio().output() == this) audio().setOutput(nullptr);
}

void Audio::setOutput(AudioOutput* output) {
    output_ = output;
    // The new output has yet to learn the volumes chosen before it came.
    setVolumes(musicVolume_, effectsVolume_);
}

const Sound* Audio::locate(std::string_view path) {
    if (const auto known = located_.find(path); known != located_.end()) return &known->second;
    const auto file = files().find(path);
    if (!file) {
        misses().report("sound", path);
        return nullptr;
    }
    // Entries of a std::map stay where they are, so the pointer holds until shutDown clears them.
    // A missing file is not remembered and is looked up again.
    return &located_.emplace(path, Sound{std::string(path), *file}).first->second;
}

void Audio::playMusic(std::string_view path, bool loop) {
    // Locating comes before the check for an output, so a missing file is reported even in a
    // silent game.
    const Sound* track = locate(path);
    if (!output_) return;
    if (!track) {
        // A missing track still replaces the present one, with silence.
        output_->stopMusic();
    } else if (!output_->playMusic(*track, loop)) {
        reportUndecodable(path);
    }
}

void Audio::pauseMusic() {
    if (output_) output_->pauseMusic();
}

void Audio::resumeMusic() {
    if (output_) output_->resumeMusic();
}

void Audio::playEffect(std::string_view path) {
    const Sound* effect = locate(path);
    if (effect && output_ && !output_->playEffect(*effect)) reportUndecodable(path);
}

void Audio::preloadEffect(std::string_view path) {
    const Sound* effect = locate(path);
    if (effect && output_ && !output_->preloadEffect(*effect)) reportUndecodable(path);
}

void Audio::setVolumes(float music, float effects) {
    musicVolume_ = withinRange(music);
    effectsVolume_ = withinRange(effects);
    if (output_) output_->setVolumes(musicVolume_, effectsVolume_);
}

void Audio::endFrame() {
    if (output_) output_->endFrame();
}

void Audio::shutDown() {
    if (output_) {
        // The output was handed these sounds by reference, so it stops before they are cleared.
        output_->stopMusic();
        output_->stopEffects();
    }
    located_.clear();
    setVolumes(1, 1);
}

Audio& audio() {
    static Immortal<Audio> instance;
    return *instance;
}

}  // namespace engine
