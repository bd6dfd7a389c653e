// A position in a clip. Its owner moves it with `advance`, then takes cues from it until there are no more;
// starting, stopping or pausing it in between drops or holds back the rest.
#pragma once

#include "engine/animation/Clip.h"

namespace engine {

enum class Looping { AsAuthored, No, Yes };

class Playhead {
public:
    enum class Cue { None, Event, Looped, Completed };

    // The clip must outlive its use. Null stands for a missing one, which completes at the first advance.
    void start(const Clip* clip, Looping looping);
    void stop();
    void setPaused(bool paused);
    // Events before that frame are skipped.
    void seek(float frame);

    void advance(double seconds);
    Cue nextCue();
    // The name that goes with the last Cue::Event.
    const std::string& event() const { return clip_->events[nextEvent_ - 1].name; }

    float frame() const { return static_cast<float>(frame_); }
    bool isPlaying() const { return playing_ && !paused_; }

private:
    const Clip* clip_ = nullptr;
    double frame_ = 0;
    double goal_ = 0;
    std::size_t nextEvent_ = 0;
    bool loops_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool moving_ = false;
};

}  // namespace engine
