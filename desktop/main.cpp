#include <chrono>
#include <cstdlib>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Classes/app/AppDelegate.h"
#include "desktop/DesktopActivity.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Director.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;
using std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// The sleep is for displays without vsync. It is a little short, so that it never makes a frame miss one.
constexpr float kSleepShare = 0.98f;
constexpr int kMmapThreshold = 256 * 1024;

void runFrames(desktop::Window& window, Renderer& renderer, Application& application) {
    auto lastFrame = steady_clock::now();
    while (!director().hasEnded()) {
        window.handleEvents(application);
        const auto now = steady_clock::now();
        const float dt = Seconds(now - std::exchange(lastFrame, now)).count();
        renderer.setViewport(window.viewport());
        director().tick(std::min(dt, kLongestFrame));
        if (director().hasEnded()) return;
        window.present();
        std::this_thread::sleep_for(Seconds(director().frameInterval() * kSleepShare) -
                                    (steady_clock::now() - now));
    }
}

bool play(desktop::Options options, std::string& problem) {
    const auto window = desktop::Window::open(options.windowSize, problem);
    if (!window) return false;
    const auto renderer = Renderer::create(problem);
    if (!renderer) return false;
    const auto soundDevice = openSoundDevice();
    desktop::DesktopActivity activity;
    AppDelegate application;

    // Last, so that the scene exits while everything that it may call is still there.
    options.runtime.frameSize = window->frameSize();
    const auto runtime = Runtime::start(options.runtime, problem);
    if (!runtime) return false;
    director().setRenderer(renderer.get());
    audio().setOutput(soundDevice.get());

    if (!application.onLaunch()) {
        problem = "the game's resources are missing or damaged";
        return false;
    }
    window->show();
    runFrames(*window, *renderer, application);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures are decoded, uploaded and dropped a few megabytes at a time. Left to itself, glibc raises its
    // mmap threshold to the size of the first such block that is freed, and keeps every later one in a heap
    // that it seldom gives back.
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
#endif
    int exitCode = EXIT_SUCCESS;
    const auto options = desktop::parseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    setLogVerbose(options->verbose);

    std::string problem;
    if (play(*options, problem)) return EXIT_SUCCESS;
    logError("{}", problem);
    return EXIT_FAILURE;
}
