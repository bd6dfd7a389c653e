// A figure of pictures on bones that plays named movements and reports their events. Its origin is its
// position, and children are placed from there. Only time moves each frame: poses are worked out when drawn.
#pragma once

#include "engine/animation/ArmatureLibrary.h"
#include "engine/animation/Playhead.h"
#include "engine/core/Handler.h"
#include "engine/scene/Node.h"

namespace engine {

enum class MovementEvent { Start, Complete, LoopComplete };

class Armature : public Node {
public:
    using MovementHandler = Handler<Armature&, MovementEvent, const std::string& /*movement*/>;
    using FrameHandler = Handler<Armature&, const std::string& /*event*/>;

    // A name that no loaded file has is a miss, and gives an armature without bones or movements.
    static Armature* create(std::string_view name) { return make<Armature>(name); }
    explicit Armature(std::string_view name);
    Armature() = default;

    // The handler that is installed now hears Start at once. A missing movement completes in the next frame.
    void play(std::string_view movement, Looping looping = Looping::AsAuthored);
    // Holds the pose; the events that are still to come never do.
    void stop();
    void pauseAt(float frame);
    void resumeMovement() { playhead_.setPaused(false); }
    // 1 is the authored speed. It stays for later movements.
    void setSpeed(float speed) { speed_ = std::max(speed, 0.0f); }

    bool isPlaying() const { return playhead_.isPlaying(); }
    // The one that was played last.
    const std::string& movement() const { return movementName_; }
    bool hasMovement(std::string_view name) const { return data_->movements.contains(name); }
    // Relative to the bone's parent; the default pose for a bone that is not there.
    Pose poseOf(std::string_view bone) const;

    void setMovementHandler(MovementHandler handler) { movementHandler_ = std::move(handler); }
    void setFrameHandler(FrameHandler handler) { frameHandler_ = std::move(handler); }

    Rect localBounds() const override { return data_->bounds; }

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    static std::shared_ptr<const ArmatureData> noBones() { return std::make_shared<const ArmatureData>(); }

    void advance(float dt);
    void report(MovementEvent event);
    Pose poseOfBone(std::size_t index) const;

    std::string armatureName_;
    std::shared_ptr<const ArmatureData> data_ = noBones();
    const ArmatureData::Movement* movement_ = nullptr;
    std::string movementName_;
    Playhead playhead_;
    float speed_ = 1;
    MovementHandler movementHandler_;
    FrameHandler frameHandler_;
};

}  // namespace engine
