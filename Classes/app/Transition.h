// The cover of leaves behind which one screen gives way to the next. The screen that leaves closes it, and
// the one that arrives opens it.
#pragma once

#include "engine/animation/Armature.h"

namespace transition {

inline constexpr int kOpeningTag = 999901;

// From now on no touch reaches `host` or what lies behind it. `onCovered` is called once, when nothing of the
// screen can be seen any more.
void close(engine::Node& host, engine::Handler<> onCovered);

// Puts the closed cover over `host`, where it stays until `open`.
void cover(engine::Node& host);
// Covers `host` first unless that is done. The cover has left it by the time `onOpen` is called.
void open(engine::Node& host, engine::Handler<> onOpen = {});

}  // namespace transition
