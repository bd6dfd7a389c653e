// What must be true whenever the game is at rest.
#pragma once

#include <string>
#include <vector>

class qova_MapLayer;

namespace playtest {

// Nothing stirs and nothing is still to come. Between a removal and its falls that is true for one frame, so
// a board is at rest only when it is true for two in a row.
bool looksStill(const qova_MapLayer& board);

// A line for each that is broken.
std::vector<std::string> brokenOn(const qova_MapLayer& board);
std::vector<std::string> brokenInPlayerState(bool dialogIsOnScreen);

}  // namespace playtest
