// What the Java side, or whatever stands in for it, may tell the game. Each takes effect at once, so it is
// called on the main thread, between frames.
#pragma once

#include <string_view>

namespace native {

void signSucc();
void exitApp();
// A purchase is complete.
void paySucc(std::string_view productId);
// A rewarded video was watched.
void coinsReward();
// A result of the social plugin. The text may be null.
void nativeCallback(int code, const char* text);

}  // namespace native
