// What the native entries share with the host that runs the engine.
#pragma once

#include <functional>

namespace jni {

// Runs a call from Java at once when it comes on the engine's thread between frames, as it should. From any
// other thread, from inside a call that the game made to Java, or before the game has started, it runs
// before the next frame instead, so that the game never hears it in the middle of something.
void deliver(std::function<void()> call);

}  // namespace jni
