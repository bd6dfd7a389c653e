// Plays the clips of one loaded layout on its nodes. It lives as long as the layout's root, and runs while
// that is in the scene.
#pragma once

#include <map>

#include "engine/animation/Playhead.h"
#include "engine/core/Handler.h"
#include "engine/scene/Node.h"

namespace engine {

class Timeline : public Ref {
public:
    using Clips = std::map<std::string, Clip, std::less<>>;
    using EndHandler = Handler<>;
    using EventHandler = Handler<const std::string& /*event*/>;

    // Of the layout whose root this is. For any other node it is a miss, and gives a timeline without clips.
    static Timeline& of(Node& root);
    // Of the newest live instance of the layout with that file name (no folders); null when there is none.
    static Timeline* findNewest(std::string_view fileName);

    // Gives `root` its timeline. The nodes that the clips name are at rest now.
    static Timeline& attach(Node& root, std::string_view fileName, Clips clips);
    Timeline(Node& root, std::string_view fileName, Clips clips);

    // Shows the clip's first frame at once and starts it anew, beside whatever else plays. `onEnd` is called
    // each time the last frame is reached; for a missing clip, in the next frame.
    void play(std::string_view clip, EndHandler onEnd = {}, Looping looping = Looping::AsAuthored);
    // The same, in place of whatever else plays.
    void switchTo(std::string_view clip, EndHandler onEnd = {}, Looping looping = Looping::AsAuthored);
    // The nodes stay as they are, and `onEnd` is not called.
    void stop(std::string_view clip);
    void stopAll();
    // Stops the clip and shows that frame of it.
    void showFrame(std::string_view clip, float frame);
    bool isPlaying(std::string_view clip) const;

    void setEventHandler(EventHandler handler) { eventHandler_ = std::move(handler); }

    bool isActive() const override { return root_ && root_->isActive(); }

private:
    struct Target {
        WeakPtr<Node> node;
        Pose rest;
        Pose shown;
    };

    struct Playback {
        const Clip* clip = nullptr;
        Playhead playhead;
        EndHandler onEnd;
    };

    const Clip* clipNamed(std::string_view name) const;
    void advance(const std::string& name, Playback& playback, float dt);
    void show(const Clip* clip, float frame);

    WeakPtr<Node> root_;
    std::string fileName_;
    Clips clips_;
    std::map<std::string, Target, std::less<>> targets_;
    std::map<std::string, Playback, std::less<>> playbacks_;
    EventHandler eventHandler_;
};

// Layout actions: the clips of a layout's newest live instance, addressed by its file name. Playing one of
// a layout that is not loaded is a miss and ends in the next frame; stopping one does nothing then.
void playLayoutAction(std::string_view fileName, std::string_view action, Timeline::EndHandler onEnd = {});
void stopLayoutAction(std::string_view fileName, std::string_view action);

}  // namespace engine
