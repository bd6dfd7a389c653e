/*
 * Carries out the side effects of a removal and turns a special's stored skill into a blast. A
 * removal enters through UseExplodeObj, which strikes the neighbours, then the attachment or the
 * cell beneath, and last fires the piece's own skill. CheckSkill is the gate for blasts that
 * strike one another, and flags on the pieces keep a special from firing twice. The mode must be
 * bound to its board first, since nearly everything here goes through mapLayer. The match count
 * and the streak of quick moves are kept here too and reported to the board.
 */
#include "Classes/rules/qova_RemoveLogic.h"

#include "Classes/app/Sound.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/rules/qova_LineMode.h"
#include "Classes/rules/qova_MoveMode.h"

using namespace engine;

namespace {

// A move this many seconds after the last one came to rest still counts as quick.
constexpr int kStreakWindow = 2;

// A breakable cell needs just one of the four matches. The last one leaves out 0, so a cell
// without a colour number does not match a piece without one there.
bool breaks(const Grid& cell, const OBJ& piece) {
    return cell.breakable &&
           (cell.brokenByAny || cell.brokenByKind == piece.key || cell.colourNumber == piece.colour ||
            (cell.colourNumber != 0 && cell.colourNumber == piece.colourNumber));
}

// Null for a number that is no effect.
const char* suffixOf(BlastEffect effect) {
    // Indexed by the effect's number, so the order must follow BlastEffect: Cross is 6 and gives
    // "HV". The numbers 0, 5 and 9 have no effect and hold null.
    constexpr const char* kSuffixes[] = {nullptr, "X",  "O",  "V",  "H",  nullptr, "HV", "HO", "HX",
                                         nullptr, "VO", "VX", "OO", "OX", "OC",    "XX", "XC"};
    // As an unsigned number a negative effect becomes huge, so the one bound check below covers
    // both ends.
    const auto number = static_cast<std::size_t>(effect);
    return number < std::size(kSuffixes) ? kSuffixes[number] : nullptr;
}

}  // namespace

qova_RemoveLogic* qova_RemoveLogic::create(RemoveType type, qova_MapLayer* board) {
    qova_RemoveLogic* mode = nullptr;
    if (type == RemoveType::Line) mode = qova_LineMode::create(board);
    if (type == RemoveType::Swap) mode = qova_MoveMode::create(board);
    if (mode) mode->removeType = type;
    return mode;
}

// The size is copied once, so a board that changes its rows or columns must be bound again.
void qova_RemoveLogic::bindTo(qova_MapLayer* board) {
    mapLayer = board;
    rows = board->rows;
    cols = board->cols;
}

// The base versions of both chain methods fill nothing, so a mode that overrides neither gets an
// empty chain.
Chain qova_RemoveLogic::longestRunThrough(qova_GameObj& piece) const {
    Chain across;
    Chain down;
    getColChain(&piece, across);
    getRowChain(&piece, down);
    return across.size() > down.size() ? across : down;
}

Rect qova_RemoveLogic::touchArea(const qova_GameObj& piece, Vec2 centre) const {
    // Where cells are larger than pieces are drawn, there must be no dead strips between them.
    const Vec2 extent = piece.size().at(Vec2(std::max(piece.getScaleFactor(), 1.0f)));
    return {centre - extent / 2.0f, {extent.x, extent.y}};
}

qova_GameObj* qova_RemoveLogic::ObjOfPoint(Vec2 point) const {
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        if (!touchArea(piece, piece.position()).contains(point)) continue;
        // In line mode an unmatchable piece under the finger ends the search, while an immovable
        // one is passed over and the search goes on.
        if (removeType == RemoveType::Line && !piece.GetOBJ().matchable) return nullptr;
        if (piece.GetOBJ().movable) return &piece;
    }
    return nullptr;
}

Vec2 qova_RemoveLogic::PositionOfItem(int row, int col) const {
    return mapLayer->positionOfItem(row, col);
}

// Circles that just touch collide: radii 3 and 2 with centres 5 apart give true.
bool qova_RemoveLogic::isCircleCollision(Vec2 a, float radiusA, Vec2 b, float radiusB) {
    return std::hypot(double{a.x} - b.x, double{a.y} - b.y) <= radiusA + radiusB;
}

qova_GameObj* qova_RemoveLogic::neighbour(const qova_GameObj* piece, Place step) const {
    return piece ? mapLayer->objMatrix[piece->place() + step] : nullptr;
}

void qova_RemoveLogic::dropFromSwap(const qova_GameObj& piece) {
    if (swapFirst == &piece) swapFirst = nullptr;
    if (swapSecond == &piece) swapSecond = nullptr;
}

bool qova_RemoveLogic::UseExplodeObj(qova_GameObj* piece) {
    if (!harmSurroundings(piece)) {
        // The attachment took the hit, so the piece loses its removal mark and its skill stays
        // unfired.
        piece->setIsNeedRemove(false);
        return false;
    }
    CheckSkill(piece, SkillType::None);
    return true;
}

// The piece is set to be ignored first, so that neither a neighbour's removal nor a blast strikes
// it in return.
void qova_RemoveLogic::Detonate(qova_GameObj* piece) {
    piece->setIgnoreCheck(true);
    harmSurroundings(piece);
}

// Neighbours are struck before the cell, so they suffer even when an attachment then saves the
// piece. A blasted piece harms them only if its kind says so.
bool qova_RemoveLogic::harmSurroundings(qova_GameObj* piece) {
    const OBJ& kind = piece->GetOBJ();
    if (kind.harmsNeighbours && (!piece->getIsRemoveByKill() || kind.harmsWhenBlasted)) EffectNObj(piece);
    return !kind.hitsCell || EffectGrid(piece);
}

void qova_RemoveLogic::EffectNObj(const qova_GameObj* piece) {
    for (const Place step : towards::kSides) {
        qova_GameObj* beside = neighbour(piece, step);
        if (beside && !beside->getIgnoreCheck() && !beside->getIsRemoveing())
            DisposeByEffectNObj(beside, piece->GetOBJ().colour);
    }
}

void qova_RemoveLogic::DisposeByEffectNObj(qova_GameObj* neighbour, int colour) {
    const OBJ& kind = neighbour->GetOBJ();
    // A neighbourColour of 0 accepts any colour; with 3, a removal of colour 2 does nothing.
    if (!kind.hitByNeighbours || (kind.neighbourColour != 0 && kind.neighbourColour != colour)) return;
    playSound(kind.movementPrefix);
    neighbour->RemoveObj(SkillType::None);
}

bool qova_RemoveLogic::EffectGrid(qova_GameObj* piece) {
    qova_GameSubjoin* attachment = mapLayer->subjoinMatrix[piece->place()];
    // An attachment that takes hits shields the cell: both ways out of this block return before
    // the cell is looked at.
    if (attachment && attachment->GetSubjoin().takesHit) {
        attachment->RemoveSubjoin();
        if (!attachment->sparesItsPiece()) return true;
        piece->setIsRemoveing(false);
        return false;
    }

    qova_GameGrid* cell = mapLayer->gridMatrix[piece->place()];
    if (cell && !cell->getIsRemoveing() && breaks(cell->GetGrid(), piece->GetOBJ())) {
        // Handed over before RemoveGrid, so that the cell has the piece's order and count when its
        // removal starts.
        cell->setRemoveIndex(piece->getRemoveNum());
        cell->setRemoveCount(piece->getRemoveCount());
        cell->RemoveGrid();
    }
    return true;
}

void qova_RemoveLogic::RemoveGrid(BoardNode* cell) {
    cell->removeFromParent();
    mapLayer->gridMatrix.set(cell->place(), nullptr);
}

void qova_RemoveLogic::CheckSkill(qova_GameObj* piece, SkillType direction) {
    if (!piece || piece->getIgnoreCheck()) return;
    if (piece->isSpecial()) {
        if (!piece->getIsUseSkill()) UseSkill(piece, direction);
    } else if (piece->GetOBJ().hitByBlasts) {
        piece->setIsNeedRemove(true);
    }
}

void qova_RemoveLogic::UseSkill(qova_GameObj* piece, SkillType direction) {
    // Set before the blast, so that a second special struck by this one cannot fire it again
    // through CheckSkill.
    piece->setIsUseSkill(true);
    if (piece->isColourBomb()) {
        if (!piece->getIsNeedRemove() && !piece->getIsRemoveing()) removeHomochromy(nullptr, piece);
        return;
    }

    const SkillType type = piece->getObjSkillType();
    // The copy in `type` drives the rest, as the piece no longer carries its skill from here on.
    piece->setObjSkillType(SkillType::None);
    const auto [row, col] = piece->place();
    const bool isSmall = piece->getIsRmoveBuff() && piece->getSwapSkillByColor();
    // A line special that is struck along its own line fires across it.
    const bool firesAsRow = (type == SkillType::Row) != (type == direction);

    if (type == SkillType::RowAndColumn) {
        ExplodeObjHV(row, col);
        PlayAnimation(row, col, BlastEffect::Cross);
    } else if (type == SkillType::Area) {
        // Radius 1 covers 5 cells and radius 2 covers 13.
        ExplodeObjO(row, col, isSmall ? 1 : 2);
        PlayAnimation(row, col, isSmall ? BlastEffect::SmallArea : BlastEffect::Area);
    } else if (type == SkillType::Diagonals) {
        ExplodeObjX(row, col, isSmall);
        PlayAnimation(row, col, isSmall ? BlastEffect::SmallDiagonals : BlastEffect::Diagonals);
    } else if (firesAsRow) {
        // A row special struck from a column stays a row (true != false), and a column special
        // struck along a column becomes one (false != true).
        ExplodeObjH(row, col);
        PlayAnimation(row, col, BlastEffect::Row);
    } else {
        ExplodeObjV(row, col);
        PlayAnimation(row, col, BlastEffect::Column);
    }
}

Armature* qova_RemoveLogic::playEffect(std::string_view armature, std::string_view movement, Vec2 at) {
    Armature* effect = Armature::create(armature);
    effect->setPosition(at);
    effect->setScale(mapLayer->cellSize / kDrawnCellSize);
    effect->play(movement);
    effect->setMovementHandler({effect, &Node::removeFromParent});
    effectLayer().addChild(effect, boardZ::kEffect);
    return effect;
}

// Without a clipper the effects go straight onto the board.
Node& qova_RemoveLogic::effectLayer() const {
    return mapLayer->effectClipper ? *mapLayer->effectClipper : *static_cast<Node*>(mapLayer);
}

void qova_RemoveLogic::PlayAnimation(int row, int col, BlastEffect effect) {
    const char* suffix = suffixOf(effect);
    if (!suffix) return;
    Armature* light =
        playEffect("qova_Light_skill", fmt::format("qova_Light_skill_{}", suffix), PositionOfItem(row, col));
    if (effect == BlastEffect::DiagonalsAndColumn) light->setRotation(90);
}

void qova_RemoveLogic::PlayZhadan(const qova_GameObj* piece) {
    playEffect("zhadan", "zhadan_Remove", piece->position());
}

// The first match of a move restarts the count and reports the streak instead of the count; later
// ones report 2, 3 and so on. With a window of 2, a move 2 seconds after the board settled raises
// a streak of 3 to 4, and one after 3 seconds resets it to 1.
void qova_RemoveLogic::ObjCombo() {
    if (!std::exchange(isNewMove, false)) return mapLayer->comb(++comboCount);
    comboCount = 1;
    moveStreak = UserData::getCurrentTime() - lastSettleTime > kStreakWindow ? 1 : moveStreak + 1;
    mapLayer->moveComb(moveStreak);
}

// Reports without counting, so it can be repeated freely between matches.
void qova_RemoveLogic::PlayCombo() {
    mapLayer->comb(comboCount);
}
