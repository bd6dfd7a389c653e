/*
 * Lists the swaps that a board allows and picks the one that looks best. `Outlook` reads the board
 * as if the swap were made, which decides whether it is legal; `Appraisal` builds on that and adds
 * up what the swap would hit, blasts set off by other blasts included. The board is never changed,
 * and pieces that would fall afterwards are not played out. `Bot::choose` compares these sums,
 * with a little chance added.
 */
#include "tools/playtest/Bot.h"

#include "Classes/play/qova_GameLayer.h"
#include "Classes/rules/Moves.h"

namespace playtest {
namespace {

using namespace towards;
using enum SkillType;

// What the bot thinks things are worth, in plain pieces.
constexpr float kTarget = 10;
constexpr float kObstacle = 3;
constexpr float kUnderCone = 5;
constexpr float kDanger = 60;
constexpr float kFourInALine = 12;
constexpr float kCrossingLines = 18;
constexpr float kFiveInALine = 35;
constexpr float kLowOnTheBoard = 0.05f;

// An area is a diamond: one down and one across is inside, two down and one across is not. Rows,
// columns and diagonals have no limit of length, and any other type reaches nothing.
bool reaches(SkillType type, Place from, Place at) {
    const int down = std::abs(at.row - from.row);
    const int across = std::abs(at.col - from.col);
    return (type == Row && down == 0) || (type == Column && across == 0) ||
           (type == Area && down + across <= 2) || (type == Diagonals && down == across);
}

// The board as it would be just after a swap.
class Outlook {
public:
    Outlook(const qova_MapLayer& board, Swap swap) : board_(board), swap_(swap) {}

    const qova_GameObj* pieceAt(Place at) const {
        // Only the two places of the swap are exchanged, and only in this lookup. A piece's own
        // `place()` still tells where it was before, so code that judges the swap has to ask here.
        return board_.objMatrix[at == swap_.from ? swap_.to : at == swap_.to ? swap_.from : at];
    }

    bool joinsSpecials() const {
        const qova_GameObj& a = *pieceAt(swap_.from);
        const qova_GameObj& b = *pieceAt(swap_.to);
        return (a.isSpecial() && b.isSpecial()) || (a.isColourBomb() && b.GetOBJ().matchable) ||
               (b.isColourBomb() && a.GetOBJ().matchable);
    }

    // The others of the line through that place; none when there is no line.
    std::vector<Place> lineThrough(Place at, Place one, Place other) const {
        std::vector<Place> line;
        if (!pieceAt(at)->GetOBJ().matchable) return line;
        for (const Place step : {one, other}) {
            // Walks away from `at` until a piece does not match, first one way, then the other.
            // `at` itself is left out, so one match on each side gives two places, a line of
            // three, while a single match is dropped below.
            for (Place next = at + step; pieceAt(at)->isCanRemoveByEqualObj(pieceAt(next));
                 next = next + step)
                line.push_back(next);
        }
        if (line.size() < 2) line.clear();
        return line;
    }

    bool makesLineAt(Place at) const {
        return !lineThrough(at, kLeft, kRight).empty() || !lineThrough(at, kUp, kDown).empty();
    }
    // Both ends are tried, as each of the two pieces may finish a line where it lands.
    bool counts() const { return joinsSpecials() || makesLineAt(swap_.from) || makesLineAt(swap_.to); }

protected:
    const qova_MapLayer& board_;
    Swap swap_;
};

// Adds up the worth of one swap, all of it in the constructor. Lines, joined specials and blasts
// end in `hit`, which counts a place once at most, however many of them reach it.
class Appraisal : Outlook {
public:
    // `places_` has to stay declared before `isHit_`, which takes its size from it.
    Appraisal(const qova_MapLayer& board, const qova_GameLayer& level, Swap swap)
        : Outlook(board, swap), level_(level), places_(board.places()), isHit_(places_.size()) {
        if (joinsSpecials()) {
            // After the swap the dragged piece stands at `swap.to`, so the two places look crossed
            // here.
            join(*pieceAt(swap.to), *pieceAt(swap.from));
        } else {
            takeLinesAt(swap.from);
            takeLinesAt(swap.to);
        }
        feedJarsAt(swap.from);
        feedJarsAt(swap.to);
    }

    float worth() const { return worth_; }

private:
    bool isWanted(const std::string& key, TargetType type) const {
        return level_.getTargetType() == type &&
               std::ranges::any_of(level_.targets(), [&](const Collectable* icon) {
                   // A thick layer, "M2", has to go before the "M" under it can.
                   return key.starts_with(icon->kindKey()) && icon->gettargetNowNum2() < icon->gettargetNum();
               });
    }

    void takeLinesAt(Place at) {
        std::vector<Place> group = lineThrough(at, kLeft, kRight);
        const std::vector<Place> down = lineThrough(at, kUp, kDown);
        // The lists leave out `at`, hence the 1 more: without a line this is 1, otherwise at least
        // 3. Two others across and two down make 3 and earn the prize for crossing lines; four
        // others across make 5 and earn only the one for five, whatever crosses them.
        const std::size_t longest = std::max(group.size(), down.size()) + 1;
        if (longest == 1) return;
        if (longest >= 5) {
            worth_ += kFiveInALine;
        } else if (!group.empty() && !down.empty()) {
            worth_ += kCrossingLines;
        } else if (longest == 4) {
            worth_ += kFourInALine;
        }

        group.insert(group.end(), down.begin(), down.end());
        group.push_back(at);
        for (const Place member : group) {
            hit(member);
            for (const Place step : kSides) harm(member + step, pieceAt(member)->GetOBJ().colour);
        }
    }

    void join(const qova_GameObj& dragged, const qova_GameObj& other) {
        if (dragged.isColourBomb() || other.isColourBomb()) {
            const qova_GameObj& partner = dragged.isColourBomb() ? other : dragged;
            for (const Place at : places_) {
                // Beside another colour bomb every place is hit. Beside any other partner only the
                // places it matches are, and each of them also sends out the partner's own blast.
                if (!partner.isColourBomb() && !partner.isCanRemoveByEqualObj(pieceAt(at))) continue;
                hit(at);
                blast(partner.getObjSkillType(), at);
            }
            return;
        }
        // Close enough: two together reach about half as far again as the two alone.
        blast(dragged.getObjSkillType(), swap_.to);
        blast(other.getObjSkillType(), swap_.to);
        // Jars are fed only after this, so just the two blasts and what they set off are raised:
        // 20 becomes 30.
        worth_ *= 1.5f;
    }

    void feedJarsAt(Place at) {
        // The piece that moved may be the jar or the meal, so `at` is tried as the jar first, then
        // the place under it.
        for (const Place jar : {at, at + kDown}) {
            const qova_GameObj* collector = pieceAt(jar);
            const qova_GameObj* meal = pieceAt(jar + kUp);
            if (collector && meal && collector->GetOBJ().removal == Removal::Collector &&
                collector->GetOBJ().colourNumber == meal->GetOBJ().colour)
                worth_ += worthOfPiece(*collector, jar);
        }
    }

    void blast(SkillType type, Place from) {
        for (const Place at : places_) {
            if (reaches(type, from, at) && pieceAt(at) && pieceAt(at)->GetOBJ().hitByBlasts) hit(at);
        }
    }

    void harm(Place at, int colour) {
        const OBJ* kind = pieceAt(at) ? &pieceAt(at)->GetOBJ() : nullptr;
        if (kind && kind->hitByNeighbours && (kind->neighbourColour == 0 || kind->neighbourColour == colour))
            hit(at);
    }

    void hit(Place at) {
        const qova_GameObj* piece = pieceAt(at);
        if (!piece || isHit_[board_.indexOf(at)]) return;
        // Marked before the blast below: two specials in one row would otherwise set each other
        // off without end.
        isHit_[board_.indexOf(at)] = true;

        const qova_GameSubjoin* attachment = board_.subjoinMatrix[at];
        const bool isCovered = attachment && attachment->GetSubjoin().takesHit;
        // A cover that takes the hit shields the cell, so the cover's worth stands in for the
        // cell's. If it spares its piece too, nothing more is gained and a special under it stays
        // quiet.
        worth_ += isCovered ? kObstacle : worthOfCell(*piece, at);
        if (isCovered && attachment->sparesItsPiece()) return;
        worth_ += worthOfPiece(*piece, at) + worthOfRoomAt(at);
        if (piece->isSpecial()) blast(piece->getObjSkillType(), at);
    }

    float worthOfPiece(const qova_GameObj& piece, Place at) const {
        const OBJ& kind = piece.GetOBJ();
        float worth = isWanted(kind.key, TargetType::Pieces) ? kTarget : kind.normal ? 1 : kObstacle;
        // Danger grows as the end comes near. A countdown at 3 adds 60 / 3 = 20 and one at 1 adds
        // 60; `max` keeps a countdown at 0 from dividing by zero. A climber in row 3 adds 15, in
        // row 0, the top, 60.
        if (kind.role == Role::Countdown) worth += kDanger / std::max(piece.getdeathclockNum(), 1);
        if (kind.motion == Motion::Climbs) worth += kDanger / (at.row + 1);
        return worth;
    }

    float worthOfCell(const qova_GameObj& piece, Place at) const {
        const Grid& cell = board_.gridMatrix[at]->GetGrid();
        const bool breaks =
            piece.GetOBJ().hitsCell && (cell.brokenByAny || cell.colourNumber == piece.GetOBJ().colour);
        return breaks && isWanted(cell.key, TargetType::Cells) ? kTarget : 0;
    }

    // What is gained by the pieces above coming down.
    float worthOfRoomAt(Place at) const {
        // Rows count from the top, so lower places are worth slightly more: row 8 gives 0.4. Each
        // dropped-in piece higher in the same column adds 5, as room under it lets it come down.
        float worth = at.row * kLowOnTheBoard;
        for (Place above = at + kUp; above.row >= 0; above = above + kUp) {
            if (pieceAt(above) && pieceAt(above)->GetOBJ().role == Role::DroppedIn) worth += kUnderCone;
        }
        return worth;
    }

    const qova_GameLayer& level_;
    std::vector<Place> places_;
    std::vector<bool> isHit_;
    float worth_ = 0;
};

}  // namespace

std::vector<Swap> legalSwaps(const qova_MapLayer& board) {
    std::vector<Swap> swaps;
    for (const qova_GameObj& piece : board.objMatrix) {
        // Right and down are enough: the pair to the left or above was looked at from the other
        // piece.
        for (const Place step : {kRight, kDown}) {
            const Swap swap{piece.place(), piece.place() + step};
            if (mayTrade(&piece, board.objMatrix[swap.to]) && Outlook(board, swap).counts())
                swaps.push_back(swap);
        }
    }
    return swaps;
}

// `swaps` must not be empty, as its first entry is the starting choice. No worth is below 0, so
// that entry always beats the -1.
Swap Bot::choose(const std::vector<Swap>& swaps, const qova_MapLayer& board, const qova_GameLayer& level) {
    Swap best = swaps.front();
    float bestWorth = -1;
    for (const Swap swap : swaps) {
        // At most 0.99, less than one plain piece: it decides between swaps that are about equal,
        // and can outweigh the small bonus for low rows.
        const float whim = static_cast<float>(twister_() % 100) / 100;
        const float worth = Appraisal(board, level, swap).worth() + whim;
        if (worth > bestWorth) std::tie(best, bestWorth) = std::pair(swap, worth);
    }
    return best;
}

}  // namespace playtest
