/*
 * Chooses which pieces each shape of blast strikes, then scores them, gives them an order and sees
 * to their removal. Lines and diagonals mark plain pieces for removal, the cross strikes through
 * CheckSkill so that specials fire at once, and the diamond removes its pieces after a fuse. A
 * colour bomb that is struck goes to removeHomochromy instead. Pieces already marked are passed
 * over, so overlapping blasts do not score them again.
 */
#include "Classes/rules/qova_RemoveLogic.h"

#include "Classes/app/Sound.h"
#include "Classes/board/qova_MapLayer.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace towards;

namespace {

constexpr int kLineBlastScore = 15;
constexpr int kAreaScore = 20;
constexpr int kShortDiagonal = 2;
constexpr float kAreaFuse = 0.5f;

bool isEligible(const qova_GameObj* piece) {
    return piece && !piece->getIsNeedRemove() && !piece->getIgnoreCheck() && piece->GetOBJ().hitByBlasts;
}

// Unlike the struck pieces, the origin gets no kill mark here, so this blast does not stop it from
// harming its neighbours.
void markOrigin(qova_GameObj* origin) {
    if (!isEligible(origin)) return;
    origin->setScore(kLineBlastScore);
    origin->setRemoveIndex(0);
    origin->setIsNeedRemove(true);
}

// The kill mark is what harmSurroundings reads to spare the neighbours of a blasted piece.
void markAsBlasted(qova_GameObj& piece) {
    piece.setIsNeedRemove(true);
    piece.setIsRemoveByKill(true);
}

// To the board's edge, over holes and walls. Only the pieces that are struck are counted.
template <class Strike>
void walk(const qova_MapLayer& board, Place origin, Place step, int firstOrder, Strike strike) {
    // With a first order of 1, a piece, a hole and a piece get 1, none and 2. The origin itself is
    // not visited.
    int order = firstOrder;
    for (Place at = origin + step; board.objMatrix.contains(at); at = at + step) {
        if (qova_GameObj* piece = board.objMatrix[at]; isEligible(piece)) strike(*piece, order++);
    }
}

}  // namespace

void qova_RemoveLogic::ExplodeObjH(int row, int col) {
    blastLine({row, col}, kRight, SkillType::Row, SkillType::Column);
}

void qova_RemoveLogic::ExplodeObjV(int row, int col) {
    blastLine({row, col}, kUp, SkillType::Column, SkillType::Row);
}

void qova_RemoveLogic::blastLine(Place origin, Place firstWay, SkillType along, SkillType across) {
    playSound("skillH");
    // Held, because it may well be gone by the time a colour bomb far down the line asks for its colour.
    const RefPtr<qova_GameObj> partner = mapLayer->objMatrix[origin];
    markOrigin(partner);

    // Both ways count from 1, so the blast spreads evenly from the origin.
    for (const Place way : {firstWay, Place{-firstWay.row, -firstWay.col}}) {
        walk(*mapLayer, origin, way, 1, [&](qova_GameObj& piece, int order) {
            piece.setScore(kLineBlastScore);
            piece.setRemoveIndex(order);
            if (piece.isColourBomb()) {
                // The third piece struck waits three steps. The bomb is not marked meanwhile, and
                // the captured partner is kept alive until the call.
                return piece.run(sequence(delay(order * kRemovalStep), call([this, partner, &piece] {
                                              removeHomochromy(partner, &piece);
                                          })));
            }
            markAsBlasted(piece);
            // A row special in a row blast becomes a column special. It has to change now, because
            // its skill fires later, from UseExplodeObj, with no direction to turn it.
            if (piece.getObjSkillType() == along) piece.setObjSkillType(across);
        });
    }
}

void qova_RemoveLogic::ExplodeObjHV(int row, int col) {
    playSound("skillH");
    const auto strikeAs = [this](SkillType direction) {
        return [this, direction](qova_GameObj& piece, int order) {
            // By default 10 + 3 * 5 = 25.
            piece.setScore(lineScore + 3 * lineScoreStep);
            piece.setRemoveIndex(order);
            CheckSkill(&piece, direction);
            piece.setIsRemoveByKill(true);
        };
    };

    const Place origin{row, col};
    if (qova_GameObj* piece = mapLayer->objMatrix[origin]; isEligible(piece))
        strikeAs(SkillType::Row)(*piece, 0);
    // The arms start at 0, so the first piece struck in each shares the origin's order.
    for (const Place way : {kRight, kLeft}) walk(*mapLayer, origin, way, 0, strikeAs(SkillType::Row));
    for (const Place way : {kUp, kDown}) walk(*mapLayer, origin, way, 0, strikeAs(SkillType::Column));
}

void qova_RemoveLogic::ExplodeObjX(int row, int col, bool limited) {
    playSound("skillX");
    qova_GameObj* origin = mapLayer->objMatrix[{row, col}];
    markOrigin(origin);

    for (qova_GameObj& piece : mapLayer->objMatrix) {
        const int distance = std::abs(piece.getRow() - row);
        // From row 4, column 4, the piece at 2, 6 is struck (2 and 2) and the one at 2, 5 is not
        // (2 and 1).
        if (distance != std::abs(piece.getCol() - col) || (limited && distance > kShortDiagonal)) continue;
        if (!isEligible(&piece)) continue;
        piece.setScore(kLineBlastScore);
        if (piece.isColourBomb()) {
            removeHomochromy(origin, &piece);
        } else {
            markAsBlasted(piece);
        }
        // The order is the distance, so gaps on a diagonal leave gaps in it, unlike in a line.
        piece.setRemoveIndex(distance);
    }
}

void qova_RemoveLogic::ExplodeObjO(int row, int col, int radius) {
    const Place origin{row, col};
    const auto strikeRow = [&](int down, int reach) {
        RemoveExplodeObjectO(origin, origin + Place{down, 0});
        for (int across = 1; across <= reach; ++across) {
            RemoveExplodeObjectO(origin, origin + Place{down, across});
            RemoveExplodeObjectO(origin, origin + Place{down, -across});
        }
    };
    // The middle row stands apart, since the loop would strike it twice, as 0 and -0. With radius
    // 2 the rows reach 2, then 1, then 0 cells to each side.
    strikeRow(0, radius);
    for (int away = 1; away <= radius; ++away) {
        strikeRow(away, radius - away);
        strikeRow(-away, radius - away);
    }
}

void qova_RemoveLogic::RemoveExplodeObjectO(Place origin, Place at) {
    qova_GameObj* piece = mapLayer->objMatrix[at];
    if (!isEligible(piece) || piece->getProtect() || piece->getIsRemove() || piece->getIsgeli()) return;

    piece->setScore(kAreaScore);
    const bool isLantern = piece->kindKey() == kColourBombKey;
    if (piece->isColourBomb()) {
        if (!isLantern) piece->setIsBoom(true);
        return removeHomochromy(mapLayer->objMatrix[origin], piece);
    }
    // A piece of this kind that is no colour bomb gets the score but stays on the board.
    if (isLantern) return;

    playSound("skillO");
    piece->setIsRemoveByKill(true);
    piece->setIsBoom(false);
    removeAfter(kAreaFuse, *piece);
}

// Marked as being removed at once, so that the neighbours' removals leave it alone during the
// wait.
void qova_RemoveLogic::removeAfter(float wait, qova_GameObj& piece, int tag) {
    piece.setIsRemoveing(true);
    piece.run(sequence(delay(wait), call([this, &piece] { removeCallback(piece); })), tag);
}

void qova_RemoveLogic::removeCallback(qova_GameObj& piece) {
    // Something else may have removed the piece while the fuse burned.
    if (piece.getIsRemove()) return;
    piece.setIsRemoveing(false);
    piece.setIsNeedRemove(true);
    piece.setSwapSkill(true);
    CheckObj(&piece, SkillType::None);
}
