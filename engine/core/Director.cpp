#include "engine/core/Director.h"

#include "engine/audio/Audio.h"
#include "engine/core/Frame.h"
#include "engine/core/Immortal.h"
#include "engine/io/Http.h"
#include "engine/io/Store.h"
#include "engine/render/Renderer.h"

namespace engine {

void Director::tick(float dt, Draw draw) {
    runPostedTasks();
    if (!suspended_ && !ended_) play(dt > 0 ? dt : 0, draw);
    ReleasePool::drain();
    audio().endFrame();
    store().endFrame();
}

void Director::play(float dt, Draw draw) {
    ++Frame::number_;
    if (next_) changeScene();
    if (running_) input_.dispatch(*running_);
    http().poll();
    actions_.advance(dt);
    updates_.advance(dt);
    timers_.advance(dt);
    animations_.advance(dt);
    if (draw == Draw::Yes && renderer_ && running_) renderer_->drawFrame(*running_, visibleSize());
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == next_) return;
    // The scene that loses may be the one whose code is asking.
    if (next_) {
        ReleasePool::keep(*next_);
        next_->endActivities();
    }
    next_ = scene == running_ ? nullptr : scene;
}

void Director::changeScene() {
    // Taken first: what either scene asks for while it exits or enters is for the next frame.
    const RefPtr<Scene> arriving = std::move(next_);
    // Nothing of the old scene runs at the start of a frame. It goes before the new one is built, so that the
    // art that only it showed can be let go of before the new scene is first drawn.
    leaveScene(Leaving::AtOnce);
    running_ = arriving;
    arriving->isRoot_ = true;
    arriving->onEnter();
    arriving->onEnterTransitionDidFinish();
}

void Director::leaveScene(Leaving when) {
    if (!running_) return;
    running_->endActivities();
    running_->exitIfDue();
    running_->endActivities();
    running_->isRoot_ = false;
    if (when == Leaving::AtFrameEnd) ReleasePool::keep(*running_);
    running_ = nullptr;
}

void Director::post(std::function<void()> task) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(postedMutex_);
        tasks.swap(posted_);
    }
    for (const auto& task : tasks) task();
}

void Director::suspend() {
    suspended_ = true;
    input_.reset();
    // A game in the background may be killed without another frame.
    store().flush();
}

void Director::shutDown() {
    // An answer that has arrived, such as a finished purchase, is not lost for coming last.
    runPostedTasks();
    input_.reset();
    leaveScene(Leaving::AtFrameEnd);
    next_ = nullptr;
    http().shutDown();
    actions_.clear();
    for (Scheduler* scheduler : {&updates_, &timers_, &animations_}) scheduler->clear();
    notifications().clear();
    ReleasePool::drain();
    view_ = {};
    suspended_ = false;
    ended_ = false;
}

Director& director() {
    static Immortal<Director> instance;
    return *instance;
}

}  // namespace engine
