/*
 * Plays clips on the nodes under a layout's root. Playing one fills the playback under its name
 * and schedules a call for every frame, which moves the playhead, poses the nodes and then handles
 * the cues that came up. Clips that move the same node share its target, which holds the pose it
 * rests in and the one last shown. A list of weak pointers lets a timeline be found by file name.
 */
#include "engine/ui/Timeline.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Immortal.h"
#include "engine/core/Misses.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

namespace engine {
namespace {

// The oldest first.
std::vector<WeakPtr<Timeline>>& instances() {
    static Immortal<std::vector<WeakPtr<Timeline>>> list;
    return *list;
}

void reportMissingAction(std::string_view fileName, std::string_view action) {
    misses().report("layout action", std::string(fileName).append("/").append(action));
}

// Reads only position, scale and rotation, so these are the parts for which a resting value is
// kept.
Pose placeOf(const Node& node) {
    return {node.position(), node.scale(), node.rotation()};
}

void setPictureOf(Node& node, const PicturePtr& picture) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
    if (auto* image = dynamic_cast<ImageView*>(&node)) image->setPicture(picture);
}

// Only what has a track is touched, so two clips can share a node and the game can set the rest.
void applyPose(Node& node, const Pose& pose, const Tracks& tracks) {
    if (tracks.position) node.setPosition(pose.position);
    if (tracks.scale) node.setScale(pose.scale);
    if (tracks.rotation) node.setRotation(pose.rotation);
    // Rounded, not cut off: 127.6 gives 128.
    if (tracks.opacity) node.setOpacity(static_cast<int>(std::lround(pose.opacity)));
    if (tracks.colour) node.setColour(pose.colour);
    if (tracks.visible) node.setVisible(pose.visible);
    if (tracks.picture) setPictureOf(node, pose.picture);
}

}  // namespace

Timeline& Timeline::of(Node& root) {
    // An attachment of another type counts as none, and the new timeline takes its place.
    if (auto* timeline = dynamic_cast<Timeline*>(root.attachment())) return *timeline;
    misses().report("timeline of", root.name());
    return attach(root, "", {});
}

Timeline* Timeline::findNewest(std::string_view fileName) {
    for (auto instance = instances().rbegin(); instance != instances().rend(); ++instance) {
        Timeline* timeline = *instance;
        const bool isLive = timeline && timeline->root_ && !timeline->root_->wasRemoved();
        if (isLive && timeline->fileName_ == fileName) return timeline;
    }
    return nullptr;
}

Timeline& Timeline::attach(Node& root, std::string_view fileName, Clips clips) {
    Timeline* timeline = make<Timeline>(root, fileName, std::move(clips));
    root.setAttachment(timeline);
    // The list keeps no timeline alive. Dropping the dead ones as each new one comes stops it from
    // growing with every layout loaded.
    std::erase(instances(), nullptr);
    instances().emplace_back(timeline);
    return *timeline;
}

Timeline::Timeline(Node& root, std::string_view fileName, Clips clips)
    : root_(&root), fileName_(fileName), clips_(std::move(clips)) {
    for (const auto& [name, clip] : clips_) {
        for (const Tracks& tracks : clip.tracks) {
            // The entry is made even when the node is missing, so show() can rely on finding a
            // target for every track.
            Target& target = targets_[tracks.target];
            if (Node* node = root.findNode(tracks.target)) {
                target = {node, placeOf(*node), placeOf(*node)};
            }
        }
    }
}

const Clip* Timeline::clipNamed(std::string_view name) const {
    const auto found = clips_.find(name);
    if (found != clips_.end()) return &found->second;
    reportMissingAction(fileName_, name);
    return nullptr;
}

void Timeline::play(std::string_view clip, EndHandler onEnd, Looping looping) {
    // Playbacks are never erased, so the timer may point at its own.
    auto& entry = *playbacks_.try_emplace(std::string(clip)).first;
    Playback& playback = entry.second;
    playback.clip = clipNamed(clip);
    playback.onEnd = std::move(onEnd);
    playback.playhead.start(playback.clip, looping);
    show(playback.clip, 0);
    // The timer repeats until stop() ends it, which advance() calls on completion. Its key is the
    // clip's name, so each clip has a timer of its own and playing one leaves the others running.
    director().animations().schedule(*this, entry.first.c_str(), 0, Repeat::Forever,
                                     [this, &entry](float dt) { advance(entry.first, entry.second, dt); });
}

void Timeline::switchTo(std::string_view clip, EndHandler onEnd, Looping looping) {
    stopAll();
    play(clip, std::move(onEnd), looping);
}

void Timeline::stop(std::string_view clip) {
    const auto found = playbacks_.find(clip);
    if (found == playbacks_.end()) return;
    // The entry stays in the map, because the timer's callback and an advance() under way hold
    // references to it. This also lets stopAll() call this while it walks the map.
    found->second.playhead.stop();
    found->second.onEnd = nullptr;
    director().animations().unschedule(*this, found->first.c_str());
}

void Timeline::stopAll() {
    for (const auto& [name, playback] : playbacks_) stop(name);
}

void Timeline::showFrame(std::string_view clip, float frame) {
    // Otherwise the running clip would pose the nodes again in the next frame.
    stop(clip);
    show(clipNamed(clip), frame);
}

bool Timeline::isPlaying(std::string_view clip) const {
    const auto found = playbacks_.find(clip);
    return found != playbacks_.end() && found->second.playhead.isPlaying();
}

void Timeline::advance(const std::string& name, Playback& playback, float dt) {
    playback.playhead.advance(dt);
    // One step may bring several cues, such as an event and then the end. A handler may take the
    // root out of the scene, which leaves the rest unhandled.
    while (isActive()) {
        const Playhead::Cue cue = playback.playhead.nextCue();
        // A handler that has just stopped the clip may have set the nodes as it wants them.
        if (cue != Playhead::Cue::None || playback.playhead.isPlaying())
            show(playback.clip, playback.playhead.frame());
        switch (cue) {
            case Playhead::Cue::None: return;
            case Playhead::Cue::Event: eventHandler_(playback.playhead.event()); break;
            case Playhead::Cue::Looped: playback.onEnd(); break;
            case Playhead::Cue::Completed: {
                // Copied because stop() clears the stored handler. Stopping comes first, so that a
                // handler which plays the same clip again is not undone.
                const EndHandler onEnd = playback.onEnd;
                stop(name);
                onEnd();
                return;
            }
        }
    }
}

void Timeline::show(const Clip* clip, float frame) {
    if (!clip) return;
    for (const Tracks& tracks : clip->tracks) {
        Target& target = targets_.find(tracks.target)->second;
        if (!target.node) continue;
        // However the game has placed the node since is how it now rests.
        const Pose now = placeOf(*target.node);
        // Say a node rests at x 100 and the clip last showed it at 110. Still at 110, it keeps its
        // rest of 100; if the game has moved it to 200, 200 becomes the rest that poseAt() is
        // given.
        if (now.position != target.shown.position) target.rest.position = now.position;
        if (now.scale != target.shown.scale) target.rest.scale = now.scale;
        if (now.rotation != target.shown.rotation) target.rest.rotation = now.rotation;
        applyPose(*target.node, tracks.poseAt(frame, target.rest), tracks);
        // Read back from the node, because parts without a track were not applied and would
        // otherwise pass for a move by the game.
        target.shown = placeOf(*target.node);
    }
}

void playLayoutAction(std::string_view fileName, std::string_view action, Timeline::EndHandler onEnd) {
    if (Timeline* timeline = Timeline::findNewest(fileName)) {
        timeline->play(action, std::move(onEnd));
    } else {
        reportMissingAction(fileName, action);
        // Posted, so that the handler does not run inside this call.
        director().post(std::move(onEnd));
    }
}

void stopLayoutAction(std::string_view fileName, std::string_view action) {
    if (Timeline* timeline = Timeline::findNewest(fileName)) timeline->stop(action);
}

}  // namespace engine
