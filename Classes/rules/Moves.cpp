#include "Classes/rules/Moves.h"

#include "Classes/board/qova_MapLayer.h"
#include "Classes/rules/Busy.h"

using namespace towards;

namespace {

constexpr Place kSelf{};
constexpr Place kTwoUp{-2, 0};
constexpr Place kTwoDown{2, 0};
constexpr Place kTwoLeft{0, -2};
constexpr Place kTwoRight{0, 2};

// All as steps from one piece.
struct Pattern {
    Place from;
    Place to;
    // The two that make a line with the piece. Without them it is a swap of two specials.
    std::optional<std::array<Place, 2>> partners;
};

constexpr Pattern kPatterns[] = {
    // A third piece slides in at the end of a pair.
    {kUpLeft, kUp, {{kDown, kUpLeft}}},
    {kUpRight, kUp, {{kDown, kUpRight}}},
    {kDownLeft, kDown, {{kUp, kDownLeft}}},
    {kDownRight, kDown, {{kUp, kDownRight}}},
    {kUpRight, kRight, {{kLeft, kUpRight}}},
    {kDownRight, kRight, {{kLeft, kDownRight}}},
    {kUpLeft, kLeft, {{kRight, kUpLeft}}},
    {kDownLeft, kLeft, {{kRight, kDownLeft}}},
    // The piece goes between two others.
    {kSelf, kLeft, {{kUpLeft, kDownLeft}}},
    {kSelf, kUp, {{kUpLeft, kUpRight}}},
    {kSelf, kRight, {{kDownRight, kUpRight}}},
    {kSelf, kDown, {{kDownLeft, kDownRight}}},
    // A third piece closes the gap to a pair.
    {kTwoRight, kRight, {{kLeft, kTwoRight}}},
    {kTwoLeft, kLeft, {{kRight, kTwoLeft}}},
    {kTwoDown, kDown, {{kUp, kTwoDown}}},
    {kTwoUp, kUp, {{kDown, kTwoUp}}},
    {kSelf, kUp},
    {kSelf, kDown},
    {kSelf, kLeft},
    {kSelf, kRight},
};

std::optional<PossibleMove> match(const Pattern& pattern, qova_GameObj& piece) {
    const auto at = [&](Place step) { return piece.mapLayer->objMatrix[piece.place() + step]; };
    PossibleMove move{at(pattern.from), at(pattern.to), {&piece}};

    if (pattern.partners) {
        move.shown[1] = at((*pattern.partners)[0]);
        move.shown[2] = at((*pattern.partners)[1]);
        if (!piece.isCanRemoveByEqualObj(move.shown[1]) || !piece.isCanRemoveByEqualObj(move.shown[2]))
            return {};
        // A swap is judged from the piece that moves, and a snail matches no dandelion though both match a
        // berry.
        if (!move.from->isCanRemoveByEqualObj(move.shown[1])) return {};
    } else {
        move.shown[1] = move.to;
        if (!piece.isSpecial() || !move.to || !move.to->isSpecial()) return {};
    }
    if (!mayTrade(move.from, move.to)) return {};
    return move;
}

WallSide sideFacing(Place from, Place to) {
    if (from.col == to.col && from.row != to.row) return to.row < from.row ? WallSide::Top : WallSide::Bottom;
    if (from.row == to.row && from.col != to.col) return to.col < from.col ? WallSide::Left : WallSide::Right;
    return WallSide::None;
}

qova_GameSubjoin* wallFacing(const qova_GameObj& piece, const qova_GameObj& other) {
    qova_GameSubjoin* wall = piece.mapLayer->subjoinMatrix[piece.place()];
    const WallSide side = sideFacing(piece.place(), other.place());
    return wall && side != WallSide::None && wall->GetSubjoin().wallSide == side ? wall : nullptr;
}

}  // namespace

std::optional<PossibleMove> findMove(const qova_MapLayer& board) {
    // While anything is on its way the rules would refuse every swap.
    if (busy::forSwaps(board)) return {};
    for (qova_GameObj& piece : board.objMatrix) {
        if (!piece.GetOBJ().matchable) continue;
        for (const Pattern& pattern : kPatterns) {
            if (const auto move = match(pattern, piece)) return move;
        }
    }
    return {};
}

bool mayTrade(const qova_GameObj* first, const qova_GameObj* second) {
    return first && second && first->isCanMove() && second->isCanMove() && !wallBetween(*first, *second);
}

qova_GameSubjoin* wallBetween(const qova_GameObj& first, const qova_GameObj& second) {
    qova_GameSubjoin* own = wallFacing(first, second);
    return own ? own : wallFacing(second, first);
}
