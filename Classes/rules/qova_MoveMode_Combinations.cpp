/*
 * Turns the swap of two special pieces, or of a colour bomb and a matchable piece, into one joint
 * blast. swapSkill() decides whether the pair combines, sends both pieces home and sets a timer
 * for swapSkillEnd(), which chooses the effect from the two skill types: colour bombs first, then
 * two areas, then the table. Two areas go off twice, the second time through OOCallback() once no
 * piece is busy. Pieces can leave the board while a timer runs, so the callbacks check them before
 * use.
 */
#include "Classes/rules/qova_MoveMode.h"

#include "Classes/board/qova_MapLayer.h"
#include "Classes/rules/Busy.h"
#include "engine/action/Actions.h"

using namespace engine;
using enum SkillType;

namespace {

constexpr float kJoinTime = 0.2f;
constexpr float kSecondBlastWait = 0.2f;
constexpr float kSecondBlastRetry = 1;

void cross(qova_RemoveLogic& rules, int row, int col) {
    rules.ExplodeObjHV(row, col);
}

void threeRows(qova_RemoveLogic& rules, int row, int col) {
    // The middle row goes last, and rows beyond the edge are left out: on row 0 only rows 1 and 0
    // are blasted.
    for (const int each : {row - 1, row + 1, row}) {
        if (each >= 0 && each < rules.rows) rules.ExplodeObjH(each, col);
    }
}

void threeColumns(qova_RemoveLogic& rules, int row, int col) {
    for (const int each : {col - 1, col + 1, col}) {
        if (each >= 0 && each < rules.cols) rules.ExplodeObjV(row, each);
    }
}

void diagonalsAndRow(qova_RemoveLogic& rules, int row, int col) {
    rules.ExplodeObjX(row, col, false);
    rules.ExplodeObjH(row, col);
}

void diagonalsAndColumn(qova_RemoveLogic& rules, int row, int col) {
    rules.ExplodeObjX(row, col, false);
    rules.ExplodeObjV(row, col);
}

void largeArea(qova_RemoveLogic& rules, int row, int col) {
    rules.ExplodeObjO(row, col, 3);
}

void star(qova_RemoveLogic& rules, int row, int col) {
    cross(rules, row, col);
    diagonalsAndColumn(rules, row, col);
}

// Whichever of the two was dragged.
struct Combination {
    SkillType one;
    SkillType other;
    void (*blast)(qova_RemoveLogic&, int row, int col);
    BlastEffect effect;
};

// Each pair stands here once, in either order. Pairs with a colour bomb and the pair of two areas
// are missing because swapSkillEnd() deals with them before it searches the table.
constexpr Combination kCombinations[] = {
    {Row, Row, cross, BlastEffect::Cross},
    {Row, Column, cross, BlastEffect::Cross},
    {Column, Column, cross, BlastEffect::Cross},
    {Row, Area, threeRows, BlastEffect::ThreeRows},
    {Column, Area, threeColumns, BlastEffect::ThreeColumns},
    {Row, Diagonals, diagonalsAndRow, BlastEffect::DiagonalsAndRow},
    {Column, Diagonals, diagonalsAndColumn, BlastEffect::DiagonalsAndColumn},
    {Area, Diagonals, largeArea, BlastEffect::LargeArea},
    {Diagonals, Diagonals, star, BlastEffect::Star},
};

// A special piece other than a colour bomb needs a special partner. With a plain piece it does not
// combine.
bool combine(const qova_GameObj& first, const qova_GameObj& second) {
    return (first.isSpecial() && second.isSpecial()) || (first.isColourBomb() && second.GetOBJ().matchable) ||
           (second.isColourBomb() && first.GetOBJ().matchable);
}

}  // namespace

// On false nothing has been changed, and the swap can be treated as an ordinary one.
bool qova_MoveMode::swapSkill(qova_GameObj& first, qova_GameObj& second) {
    if (!combine(first, second)) return false;
    // Ahead of the two moves, so that the board never sees a still frame between their end and the blast.
    first.run(sequence(delay(kJoinTime), call([this, &first, second = WeakPtr(&second)] {
                           // The action runs on the first piece and so cannot outlive it, which
                           // allows the plain reference. The second has no such tie and is
                           // checked.
                           if (second && second->isOnBoard()) swapSkillEnd(first, *second);
                       })),
              actionTag::kCombination);
    glideHome(first, kJoinTime);
    glideHome(second, kJoinTime);
    // Later line scans must not take these two for freshly swapped pieces when they choose where a
    // special piece arises.
    swapFirst = swapSecond = nullptr;
    return true;
}

void qova_MoveMode::swapSkillEnd(qova_GameObj& first, qova_GameObj& second) {
    CheckAndRemoveChain();
    // At a low frame rate the two are still well short of their cells, and lightning starts where they stand.
    first.setPosition(first.home());
    second.setPosition(second.home());

    const SkillType a = first.getObjSkillType();
    const SkillType b = second.getObjSkillType();
    if (a == ColourBomb && b == ColourBomb) return removeALL(&second, &first);
    // In both calls the colour bomb is the second argument.
    if (a == ColourBomb) return removeHomochromy(&second, &first);
    if (b == ColourBomb) return removeHomochromy(&first, &second);
    if (a == Area && b == Area) return fireTwice(first, second);

    for (const Combination& pair : kCombinations) {
        // Sorting both pairs makes the order irrelevant: Column with Row finds the entry for Row
        // and Column.
        if (std::minmax(a, b) != std::minmax(pair.one, pair.other)) continue;
        // Cleared before the blast, so that neither piece still carries its own skill when the
        // blast reaches it. The centre is the cell of the first piece.
        first.ChangeObjSkillType(None);
        second.ChangeObjSkillType(None);
        pair.blast(*this, first.getRow(), first.getCol());
        PlayAnimation(first.getRow(), first.getCol(), pair.effect);
    }
}

void qova_MoveMode::fireTwice(qova_GameObj& kept, qova_GameObj& spent) {
    kept.ChangeObjSkillType(Area);
    // The protection keeps the piece out of removeObj() and out of other pieces' lines until
    // OOCallback() lifts it. The other piece loses its skill and is used up by the first blast.
    kept.setProtect(true);
    kept.setIsBoom(true);
    spent.ChangeObjSkillType(None);
    spent.setIsBoom(true);
    run(sequence(delay(kSecondBlastWait), call([this, kept = WeakPtr(&kept)] { OOCallback(kept); })));
    ExplodeObjO(kept.getRow(), kept.getCol(), 2);
    PlayAnimation(kept.getRow(), kept.getCol(), BlastEffect::DoubleArea);
}

void qova_MoveMode::OOCallback(const WeakPtr<qova_GameObj>& kept) {
    if (!kept || !kept->isOnBoard()) return;
    const bool mustWait = busy::withPieces(*mapLayer);
    // While pieces are busy the protection stays and the next try comes a second later. On a still
    // board it is lifted and the piece marked in the same step, since a protected piece would be
    // passed over despite its mark.
    kept->setProtect(mustWait);
    kept->setIsNeedRemove(!mustWait);
    if (mustWait) run(sequence(delay(kSecondBlastRetry), call([this, kept] { OOCallback(kept); })));
}
