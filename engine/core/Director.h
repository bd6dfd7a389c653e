// Runs the frame and owns the running scene.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/action/ActionRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class Draw { No, Yes };

class Director {
public:
    // One frame: pending scene change, input, HTTP answers, actions, updates, timers, animations, drawing,
    // deferred releases. What is then still unsaved is flushed.
    void tick(float dt, Draw draw = Draw::Yes);

    // Takes effect at the start of the next frame, and the last request wins. The first scene comes this way
    // too.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_; }

    // Has the task run on the main thread before the next frame, also while suspended. Any thread may call
    // this.
    void post(std::function<void()> task);

    // While suspended, frames do nothing but run posted tasks.
    void suspend();
    void resume() { suspended_ = false; }
    bool isSuspended() const { return suspended_; }
    // Asks the host to stop.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    // Lets the scene exit and drops everything that is still under way.
    void shutDown();

    // How often the host should call `tick`.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    View& view() { return view_; }
    Size visibleSize() const { return view_.visibleSize(); }

    // Null when nothing is drawn. The host owns it.
    Renderer* renderer() const { return renderer_; }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }

    Input& input() { return input_; }
    ActionRunner& actions() { return actions_; }
    Scheduler& updates() { return updates_; }
    Scheduler& timers() { return timers_; }
    // For armatures, clips and particles. Pausing a node does not reach these.
    Scheduler& animations() { return animations_; }

private:
    void runPostedTasks();
    // A scene that is left while its own code may be running is kept until the frame ends.
    enum class Leaving { AtFrameEnd, AtOnce };
    void leaveScene(Leaving when);
    void changeScene();
    void play(float dt, Draw draw);

    View view_;
    Input input_;
    ActionRunner actions_;
    Scheduler updates_;
    Scheduler timers_;
    Scheduler animations_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    Renderer* renderer_ = nullptr;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    float frameInterval_ = 1.0f / 60;
    bool suspended_ = false;
    bool ended_ = false;
};

Director& director();

}  // namespace engine
