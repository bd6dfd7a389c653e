// The tags by which screens find the dialogs that lie over them.
#pragma once

namespace dialogTag {

inline constexpr int kPreLevel = 10022;
inline constexpr int kWin = 4001;
inline constexpr int kLose = 4002;
inline constexpr int kContinue = 4004;
// On the map.
inline constexpr int kRate = 11111;
inline constexpr int kGoldShop = 4010;
inline constexpr int kLifeShop = 4011;
// On the running scene, wherever the social network turns out to be out of reach.
inline constexpr int kConnect = 11166;
// A tutorial's overlay or mask. The board takes no touch while the scene has one.
inline constexpr int kTutorial = 999;

}  // namespace dialogTag
