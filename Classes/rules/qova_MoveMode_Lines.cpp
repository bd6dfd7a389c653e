/*
 * Finds lines of equal pieces and turns them into marks, special pieces and removals.
 * CheckAndRemoveChain() drives it and does nothing while the board has moves under way: it ends
 * the old exemptions, looks for a line through one piece after another and lets removeObj() hand
 * the marked pieces to CheckObj(). For a line that is found, the special piece is settled first
 * and the group with its crossing line is marked afterwards. The flags on the pieces carry the
 * state between these steps, and swapFirst and swapSecond tell a player's swap from a cascade.
 */
#include "Classes/rules/qova_MoveMode.h"

#include "Classes/board/qova_MapLayer.h"
#include "Classes/rules/Busy.h"
#include "Classes/tutorial/qova_TutorialManager.h"

namespace {

constexpr int kSpecialLength = 4;
constexpr int kColourBombLength = 5;

bool joins(const qova_GameObj* other, const qova_GameObj& piece) {
    return other && other->isCanRemoveByEqualObj(&piece) && !other->getIsRemoveing() && !other->getProtect();
}

// Such a piece starts no line and is not removed yet, but a mark it already has stays for a later
// pass.
bool isHeldBack(const qova_GameObj& piece) {
    return piece.getIgnoreCheck() || piece.getIsRemoveing() || piece.getProtect();
}

}  // namespace

// Adds the equal neighbours on the backward side from the nearest outwards, then the piece, then
// those ahead. For columns 2 to 4 seen from column 4 that is 3, 2, 4, so a run is not sorted by
// place. A piece that is exempt or cannot be removed adds only itself.
void qova_MoveMode::appendRun(qova_GameObj* piece, Place backwards, Chain& run) const {
    const auto follow = [&](Place step) {
        if (piece->getIgnoreCheck() || !isCanRemove(piece)) return;
        const Matrix<qova_GameObj>& pieces = mapLayer->objMatrix;
        for (Place at = piece->place() + step; joins(pieces[at], *piece); at = at + step) run.add(pieces[at]);
    };
    follow(backwards);
    run.add(piece);
    follow({-backwards.row, -backwards.col});
}

// Runs sideways, through the columns of one row. An exempt piece leaves the run empty here, while
// getRowChain(), which runs up and down, still adds the piece itself.
void qova_MoveMode::getColChain(qova_GameObj* piece, Chain& run) const {
    if (!piece->getIgnoreCheck()) appendRun(piece, towards::kLeft, run);
}

void qova_MoveMode::getRowChain(qova_GameObj* piece, Chain& run) const {
    appendRun(piece, towards::kUp, run);
}

// Starts from the vertical run and adds the arms of the first sideways line that meets it; further
// ones are ignored. Three down and three across give 3 + 3 - 1 = 5 pieces. Without a vertical line
// the chain stays empty, and without a meeting point crossing is not written, so callers set it to
// null beforehand.
void qova_MoveMode::getColAndRowChain(qova_GameObj* piece, Chain& cross, qova_GameObj*& crossing) const {
    Chain down;
    getRowChain(piece, down);
    if (!down.isLine()) return;

    bool isCrossed = false;
    for (qova_GameObj* member : down) {
        cross.add(member);
        Chain across;
        getColChain(member, across);
        if (isCrossed || !across.isLine()) continue;
        isCrossed = true;
        crossing = member;
        for (qova_GameObj* arm : across) {
            if (arm != member) cross.add(arm);
        }
    }
}

// A line that crosses another goes together with it.
Chain qova_MoveMode::groupOf(const Chain& line) const {
    Chain group = line;
    for (qova_GameObj* piece : line) {
        Chain cross;
        qova_GameObj* crossing = nullptr;
        getColAndRowChain(piece, cross, crossing);
        if (cross.size() > group.size()) group = cross;
    }
    return group;
}

void qova_MoveMode::CheckAndRemoveChain() {
    if (busy::withMoves(*mapLayer)) return;
    // Exemptions last only until the first scan on a board without moves, for instance those of
    // pieces that a boss has just thrown.
    for (qova_GameObj& piece : mapLayer->objMatrix) piece.setIgnoreCheck(false);
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        // A kind that goes through DisposeFunction() ends the scan here. Lines further on are left
        // to a later one.
        if (!piece.getIsNeedRemove() && !isHeldBack(piece) && !takeLineThrough(piece)) break;
    }
    if (!isTouching) swapFirst = swapSecond = nullptr;
    removeObj();
}

bool qova_MoveMode::takeLineThrough(qova_GameObj& piece) {
    Chain across;
    Chain down;
    getColChain(&piece, across);
    getRowChain(&piece, down);
    // With equal lengths the vertical run wins. The sideways one is not lost, because groupOf()
    // brings it back as the crossing line.
    const bool liesAcross = across.size() > down.size();
    const Chain& line = liesAcross ? across : down;
    if (!line.isLine()) return true;

    ObjCombo();
    qova_TutorialManager::getInstance()->setIsTimeToTutorial(false);
    const OBJ& kind = piece.GetOBJ();
    // Has to come before the marking: members that are exempt by then are passed over in the loop
    // below.
    if (kind.canBeSpecial) CreateSkill(line);
    const Chain group = groupOf(line);
    if (kind.removal != Removal::Line && kind.removal != Removal::AddedLine) {
        DisposeFunction(piece, group);
        return false;
    }

    int index = 0;
    for (qova_GameObj* member : group) {
        if (member->getIgnoreCheck()) continue;
        // Each piece beyond the shortest line raises the score of every member. Two more give each
        // one lineScore + 2 * lineScoreStep.
        member->setScore(lineScore + lineScoreStep * (group.size() - Chain::kShortestLine));
        markRemove(member, index++);
        member->setRemoveCount(group.size());
        member->setRemoveNumType(liesAcross ? 1 : 0);
    }
    return true;
}

void qova_MoveMode::CreateSkill(const Chain& line) {
    Chain longest = line;
    for (qova_GameObj* piece : line) {
        Chain cross;
        qova_GameObj* crossing = nullptr;
        getColAndRowChain(piece, cross, crossing);
        // A crossing takes precedence over length, so the search ends at the first one.
        if (crossing) return createCrossingSkill(*crossing);
        if (cross.size() > longest.size()) longest = cross;
    }
    if (longest.size() >= kSpecialLength) createStraightSkill(longest);
}

void qova_MoveMode::createCrossingSkill(qova_GameObj& crossing) {
    dropFromSwap(crossing);
    Chain across;
    Chain down;
    getColChain(&crossing, across);
    getRowChain(&crossing, down);
    // Five in either direction make a colour bomb even at a crossing. Otherwise a corner, where
    // both runs end at this piece, gives diagonals, and a T or a plus gives an area.
    if (std::max(across.size(), down.size()) >= kColourBombLength)
        return CheckObj(&crossing, SkillType::ColourBomb);
    const bool isCorner = across.endsWith(&crossing) && down.endsWith(&crossing);
    CheckObj(&crossing, isCorner ? SkillType::Diagonals : SkillType::Area);
}

void qova_MoveMode::createStraightSkill(const Chain& line) {
    // The special piece arises where the player swapped, if that piece is in the line and not
    // exempt. In a cascade the pair is empty and the first of the line is taken.
    qova_GameObj* chosen = *line.begin();
    for (qova_GameObj* piece : line) {
        const bool wasSwapped = piece && (piece == swapFirst || piece == swapSecond);
        if (wasSwapped && !piece->getIgnoreCheck()) chosen = piece;
    }
    Chain across;
    Chain down;
    getColChain(chosen, across);
    getRowChain(chosen, down);
    // Four in a row earn the given type, five or more a colour bomb. Four sideways give a Column,
    // four downwards a Row.
    const auto reward = [&](const Chain& run, SkillType forFour) {
        if (run.size() >= kSpecialLength)
            CheckObj(chosen, run.size() < kColourBombLength ? forFour : SkillType::ColourBomb);
    };
    reward(across, SkillType::Column);
    reward(down, SkillType::Row);
}

void qova_MoveMode::DisposeFunction(const qova_GameObj& piece, const Chain& group) {
    if (piece.GetOBJ().removal != Removal::Merge) return;
    // One member that stops merging is enough to keep the whole group from it.
    const bool merges =
        std::ranges::none_of(group, [](const auto* member) { return member->GetOBJ().stopsMerge; });
    const bool isCascade = !swapFirst || !swapSecond;

    int index = 0;
    for (qova_GameObj* member : group) {
        if (member->getIgnoreCheck()) continue;
        // In a cascade the first member that is not exempt becomes the compound, after a swap the
        // swapped pieces in the group do. A merging group of three is numbered 0, 1, 2, any other
        // 1, 2, 3.
        if (merges && (isCascade ? index == 0 : member == swapFirst || member == swapSecond))
            member->setIsCompound(true);
        markRemove(member, merges ? index : index + 1);
        ++index;
    }
}

void qova_MoveMode::markRemove(qova_GameObj* piece, int index) {
    // The first mark counts: a piece in two groups keeps the number from the earlier one.
    if (!piece || piece->getIsNeedRemove()) return;
    piece->setIsNeedRemove(true);
    piece->setRemoveNum(index);
}

void qova_MoveMode::removeObj() {
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        if (piece.getIsNeedRemove() && !isHeldBack(piece) && !piece.getIsFold())
            CheckObj(&piece, SkillType::None);
    }
}

// Only the line scan ends an exemption, and it waits for every mark. A piece with both would hold it for
// ever.
void qova_MoveMode::releaseForgottenMarks() {
    if (busy::forLevelEnd(*mapLayer)) return;
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        if (piece.getIsNeedRemove()) piece.setIgnoreCheck(false);
    }
}
