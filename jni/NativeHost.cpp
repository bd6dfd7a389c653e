// The natives of com.zentrolo.engine.NativeHost, which drive the engine from Java: start, then a frame at a
// time with touches and keys between them, and stop. docs/java.md says how a Java side uses them.
#include <atomic>
#include <thread>

#include <EGL/egl.h>
#include <jni.h>

#include "Classes/app/AppDelegate.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Director.h"
#include "engine/core/Frame.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/java/Java.h"
#include "engine/render/Renderer.h"
#include "jni/Host.h"
#include "jni/JavaStrings.h"
#include "jni/JniBridge.h"

namespace {

using namespace engine;

JavaVM* javaVm = nullptr;

// In the order in which they are needed: the scene exits first, while everything that it may call is there.
struct Host {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioOutput> soundDevice;
    std::unique_ptr<jni::JniBridge> bridge;
    AppDelegate application;
    std::unique_ptr<Runtime> runtime;
    bool inFrame = false;
};

// Never destroyed at exit, when Java may still be running on other threads: only `stop` ends the game.
Immortal<std::unique_ptr<Host>> host;
// The thread that started the game; none before and after.
std::atomic<std::thread::id> engineThread;
// The game's singletons allow one run in a process.
bool hasRun = false;

// The game, when the call comes on its thread; otherwise the call is refused.
Host* gameFor(const char* call) {
    if (!*host) {
        logWarning("NativeHost.{} before start or after stop", call);
        return nullptr;
    }
    if (engineThread.load() != std::this_thread::get_id()) {
        logError("NativeHost.{} came on another thread than start", call);
        return nullptr;
    }
    return host->get();
}

std::unique_ptr<Renderer> rendererIfDrawing() {
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        logInfo("drawing nothing: there is no current GL context");
        return nullptr;
    }
    std::string problem;
    auto renderer = Renderer::create(problem);
    if (!renderer) logError("drawing nothing: {}", problem);
    return renderer;
}

bool start(JNIEnv& env, jstring resources, jstring saveFolder, Size frame) {
    if (hasRun) {
        logError("the game runs once in a process, and it has run");
        return false;
    }
    if (!(frame.width > 0 && frame.height > 0)) {
        logError("the game cannot start on a surface of {} by {} pixels", frame.width, frame.height);
        return false;
    }
    logDebug("main: starting the game");
    auto game = std::make_unique<Host>();
    game->renderer = rendererIfDrawing();
    game->soundDevice = openSoundDevice();
    game->bridge = std::make_unique<jni::JniBridge>(*javaVm);

    std::string problem;
    game->runtime = Runtime::start({.resourceFolders = {jni::textOf(env, resources).value_or("")},
                                    .saveFolder = jni::textOf(env, saveFolder).value_or(""),
                                    .frameSize = frame},
                                   problem);
    if (!game->runtime) {
        logError("{}", problem);
        return false;
    }
    hasRun = true;
    director().setRenderer(game->renderer.get());
    audio().setOutput(game->soundDevice.get());
    java().setBridge(game->bridge.get());
    *host = std::move(game);
    engineThread = std::this_thread::get_id();

    if (!(*host)->application.onLaunch()) {
        logError("the game's resources are missing or damaged");
        host->reset();
        engineThread = std::thread::id();
        return false;
    }
    return true;
}

std::optional<TouchPhase> phaseOf(jint phase) {
    switch (phase) {
        case 0: return TouchPhase::Began;
        case 1: return TouchPhase::Moved;
        case 2: return TouchPhase::Ended;
        case 3: return TouchPhase::Cancelled;
        default: return std::nullopt;
    }
}

}  // namespace

namespace jni {

void deliver(std::function<void()> call) {
    // The host is only looked at from its own thread.
    const auto isBetweenFrames = [] { return !(*host)->inFrame && !(*host)->bridge->isCalling(); };
    if (engineThread.load() == std::this_thread::get_id() && *host && isBetweenFrames()) {
        call();
    } else {
        director().post(std::move(call));
    }
}

}  // namespace jni

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    javaVm = vm;
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean JNICALL Java_com_zentrolo_engine_NativeHost_start(JNIEnv* env, jclass, jstring resources,
                                                                     jstring saveFolder, jint width,
                                                                     jint height) {
    const Size frame{static_cast<float>(width), static_cast<float>(height)};
    return start(*env, resources, saveFolder, frame) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_zentrolo_engine_NativeHost_frame(JNIEnv*, jclass, jfloat dt) {
    Host* game = gameFor("frame");
    if (!game) return JNI_FALSE;
    if (!director().hasEnded()) {
        game->inFrame = true;
        // Written so that a NaN is no time at all.
        director().tick(dt > 0 ? std::min(dt, kLongestFrame) : 0);
        game->inFrame = false;
    }
    return director().hasEnded() ? JNI_FALSE : JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_zentrolo_engine_NativeHost_touch(JNIEnv*, jclass, jint phase, jfloat x,
                                                                 jfloat y) {
    const auto touchPhase = phaseOf(phase);
    if (!touchPhase) {
        logError("NativeHost.touch with phase {}, which is none of 0 to 3", phase);
        return;
    }
    jni::deliver([touchPhase, pixel = Vec2(x, y)] {
        director().input().touch(*touchPhase, director().view().toWorld(pixel));
    });
}

JNIEXPORT void JNICALL Java_com_zentrolo_engine_NativeHost_key(JNIEnv*, jclass, jint code) {
    jni::deliver([code] { director().input().key(static_cast<Key>(code)); });
}

JNIEXPORT void JNICALL Java_com_zentrolo_engine_NativeHost_pause(JNIEnv*, jclass) {
    jni::deliver([] {
        if (*host) (*host)->application.onEnterBackground();
    });
}

JNIEXPORT void JNICALL Java_com_zentrolo_engine_NativeHost_resume(JNIEnv*, jclass) {
    jni::deliver([] {
        if (*host) (*host)->application.onEnterForeground();
    });
}

JNIEXPORT void JNICALL Java_com_zentrolo_engine_NativeHost_stop(JNIEnv*, jclass) {
    if (!gameFor("stop")) return;
    host->reset();
    engineThread = std::thread::id();
}

}  // extern "C"
