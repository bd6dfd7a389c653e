// Picks moves as a sensible player would, from what is on the screen: it weighs what each swap would clear at
// once, targets, dangers and specials first. It does not think about cascades and cannot see what will fall.
#pragma once

#include <random>
#include <vector>

#include "Classes/board/BoardTerms.h"

class qova_GameLayer;
class qova_MapLayer;

namespace playtest {

struct Swap {
    Place from;
    Place to;
};

// All that would count as a move, each one way round.
std::vector<Swap> legalSwaps(const qova_MapLayer& board);

class Bot {
public:
    // The seed settles ties. The game's own generator is left alone.
    explicit Bot(std::uint32_t seed) : twister_(seed) {}

    // There must be at least one to choose from.
    Swap choose(const std::vector<Swap>& swaps, const qova_MapLayer& board, const qova_GameLayer& level);

private:
    std::mt19937 twister_;
};

}  // namespace playtest
