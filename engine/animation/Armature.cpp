/*
 * Plays movements on a tree of bones and draws the result. Starting a movement sets up the
 * playhead and a timer that runs each frame; the timer moves the playhead and turns its cues into
 * handler calls. Drawing is separate: it samples the movement's tracks at the playhead's frame and
 * places the bones from parent to child.
 */
#include "engine/animation/Armature.h"

#include "engine/core/Director.h"
#include "engine/core/Misses.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr const char* kMovementTimer = "movement";

}  // namespace

Armature::Armature(std::string_view name) : armatureName_(name), data_(armatures().find(name)) {
    if (!data_) {
        misses().report("armature", name);
        // An empty description stands in, so the other methods can use data_ without a null check.
        data_ = noBones();
    }
    setSize(data_->bounds.size);
}

void Armature::play(std::string_view movement, Looping looping) {
    const auto found = data_->movements.find(movement);
    // Points into the description, which data_ keeps alive for as long as the armature uses it.
    movement_ = found == data_->movements.end() ? nullptr : &found->second;
    if (!movement_) misses().report("movement", armatureName_ + "/" + std::string(movement));
    movementName_ = movement;
    // A missing movement starts with a null clip, so whoever waits for Complete still hears it.
    playhead_.start(movement_ ? &movement_->clip : nullptr, looping);
    director().animations().schedule(*this, kMovementTimer, 0, Repeat::Forever,
                                     method(this, &Armature::advance));
    // This comes last, so that a handler that stops or plays something else acts on a finished
    // setup and is not overwritten by it.
    report(MovementEvent::Start);
}

void Armature::stop() {
    playhead_.stop();
    director().animations().unschedule(*this, kMovementTimer);
}

void Armature::pauseAt(float frame) {
    playhead_.seek(frame);
    playhead_.setPaused(true);
}

void Armature::advance(float dt) {
    playhead_.advance(dt * speed_);
    // A handler that takes the armature off the screen has heard the last of it.
    while (isActive()) {
        switch (playhead_.nextCue()) {
            case Playhead::Cue::None: return;
            case Playhead::Cue::Event: frameHandler_(*this, playhead_.event()); break;
            case Playhead::Cue::Looped: report(MovementEvent::LoopComplete); break;
            case Playhead::Cue::Completed:
                // Stopping comes before the report, because the handler may play the next
                // movement, and a later stop would end that one.
                stop();
                report(MovementEvent::Complete);
                break;
        }
    }
}

void Armature::report(MovementEvent event) {
    // The handler may play another movement, so it is given a name that stays as it is.
    if (movement_) {
        movementHandler_(*this, event, movement_->name);
    } else {
        movementHandler_(*this, event, std::string(movementName_));
    }
}

Pose Armature::poseOf(std::string_view bone) const {
    const int index = data_->indexOfBone(bone);
    return index == ArmatureData::kNone ? Pose() : poseOfBone(index);
}

Pose Armature::poseOfBone(std::size_t index) const {
    const Pose& rest = data_->bones[index].rest;
    // Without a movement, or without a track for this bone, the bone keeps its resting pose.
    const int tracks = movement_ ? movement_->tracksOfBone[index] : ArmatureData::kNone;
    return tracks == ArmatureData::kNone ? rest
                                         : movement_->clip.tracks[tracks].poseAt(playhead_.frame(), rest);
}

void Armature::draw(Renderer& renderer, const Placement& placement) {
    // One buffer serves all armatures and keeps its capacity between draws. Its contents count
    // just within one call, so nothing in the loop below may draw another armature.
    static std::vector<Placement> placed;
    placed.resize(data_->bones.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const ArmatureData::Bone& bone = data_->bones[i];
        const Pose pose = poseOfBone(i);
        // A hidden bone gets opacity 0 but is still placed, since its children are placed from it.
        const Placement own{Transform::place(pose.position, pose.rotation, pose.scale),
                            Tint::of(pose.colour, pose.visible ? pose.opacity : 0)};
        // Parents stand earlier in the list, so the parent's entry has already been filled in by
        // this pass.
        placed[i] = (bone.parent == ArmatureData::kNone ? placement : placed[bone.parent]) * own;
        if (!pose.picture || placed[i].tint.a <= 0) continue;
        const Size size = pose.picture->size();
        renderer.draw(*pose.picture, {-size.at(bone.anchor), size}, placed[i], bone.blend);
    }
}

}  // namespace engine
