/*
 * Turns the passing of time into cues, in the order in which they fall. A call to advance sets a
 * goal, and each nextCue then moves to the next event, the end of the clip or the goal itself,
 * where it answers None.
 */
#include "engine/animation/Playhead.h"

#include "engine/core/Frame.h"

namespace engine {
namespace {

constexpr double kFrameTolerance = kTimeTolerance * kClipFramesPerSecond;

// With no length and no events, it completes at the first cue.
const Clip kMissingClip;

}  // namespace

void Playhead::start(const Clip* clip, Looping looping) {
    *this = {};
    clip_ = clip ? clip : &kMissingClip;
    // A missing clip must not loop: at length 0, the cues would be Looped without end.
    loops_ = clip && (looping == Looping::AsAuthored ? clip->loops : looping == Looping::Yes);
    playing_ = true;
}

void Playhead::stop() {
    playing_ = false;
    moving_ = false;
}

void Playhead::setPaused(bool paused) {
    paused_ = paused;
    if (paused) moving_ = false;
}

void Playhead::seek(float frame) {
    if (!clip_) return;
    frame_ = std::clamp(frame, 0.0f, clip_->length);
    // An event exactly on the sought frame is still to come.
    nextEvent_ =
        std::ranges::lower_bound(clip_->events, frame_, {}, &Clip::Event::frame) - clip_->events.begin();
    moving_ = false;
}

void Playhead::advance(double seconds) {
    goal_ = frame_ + seconds * kClipFramesPerSecond;
    moving_ = isPlaying();
}

Playhead::Cue Playhead::nextCue() {
    if (!moving_) return Cue::None;
    const double reach = goal_ + kFrameTolerance;
    if (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].frame <= reach) {
        frame_ = std::max<double>(frame_, clip_->events[nextEvent_++].frame);
        return Cue::Event;
    }
    if (reach < clip_->length) {
        frame_ = goal_;
        moving_ = false;
        return Cue::None;
    }
    if (loops_) {
        // The overshoot carries into the next round: a goal of 63 in a clip of 60 frames becomes
        // 3. The tolerance can loop a goal just short of the end, hence the lower limit.
        goal_ = std::max(goal_ - clip_->length, 0.0);
        frame_ = 0;
        nextEvent_ = 0;
        return Cue::Looped;
    }
    frame_ = clip_->length;
    stop();
    return Cue::Completed;
}

}  // namespace engine
