// Which swaps the board allows, and the search for one that is worth making. The search serves the hints and
// the check for a board without moves.
#pragma once

#include <array>
#include <optional>

class qova_GameObj;
class qova_GameSubjoin;
class qova_MapLayer;

struct PossibleMove {
    qova_GameObj* from;
    qova_GameObj* to;
    // The line that it makes, or the two specials and null.
    std::array<qova_GameObj*, 3> shown;
};

// The first by the place of its pieces, row by row; none while the board is too busy for a swap. A colour
// bomb beside a plain piece does not count.
std::optional<PossibleMove> findMove(const qova_MapLayer& board);

// Both are there and can move, and no wall is in the way.
bool mayTrade(const qova_GameObj* first, const qova_GameObj* second);
// The first piece's wall if both have one; null for none.
qova_GameSubjoin* wallBetween(const qova_GameObj& first, const qova_GameObj& second);
