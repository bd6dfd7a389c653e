/*
 * Plays out two removals: lightning from a bomb onto pieces that match a partner, and a clear of
 * the matchable board that spreads out from one of two pieces. Both choose their pieces first,
 * then book for each a hit through afterwards and a later removal through removeAfter. The times
 * must keep a piece's hit ahead of its removal, because the delayed step is dropped once the piece
 * has left the board.
 */
#include "Classes/rules/qova_RemoveLogic.h"

#include <glm/trigonometric.hpp>

#include "Classes/app/Sound.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/ActionData.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kLightningScore = 20;
constexpr float kLightningInterval = 0.15f;
constexpr float kLightningFlight = 0.25f;
// The struck pieces all go together, this long for each that was counted and a little more.
constexpr float kWaitPerPiece = 0.16f;
constexpr float kWaitAtEnd = 0.35f;

// The whole-board clear, in points a second: its hits spread faster than the removals that follow them.
constexpr float kHitSpeed = 500;
constexpr float kClearSpeed = 400;
constexpr float kClearStep = 0.01f;
constexpr float kClearWait = 0.2f;

// The length of a star at scale 1: createShootingStar divides the distance by it, so a flight of
// 350 points gets scale 0.5.
constexpr float kDrawnStarLength = 700;
constexpr int kStarTag = 999;

}  // namespace

Node* createShootingStar(Vec2 from, Vec2 to) {
    Armature* star = Armature::create(ActionData::SharedActionData()->GetObjActionByKey("LIUXING").armature);
    const Vec2 way = to - from;
    star->setTag(kStarTag);
    star->setPosition(from);
    // With x passed before y, the angle is measured from the y axis towards the x axis: a way of
    // (100, 0) gives 90 degrees.
    star->setRotation(way == Vec2() ? 180 : glm::degrees(std::atan2(way.x, way.y)));
    star->setScale(glm::length(way) / kDrawnStarLength);
    star->play("qova_liuxing");
    star->setMovementHandler({star, &Node::removeFromParent});
    return star;
}

// The timer runs on the map layer and holds the piece weakly, so a piece destroyed or taken off
// the board during the wait merely skips its step.
void qova_RemoveLogic::afterwards(float wait, qova_GameObj& target,
                                  void (qova_RemoveLogic::*step)(qova_GameObj&)) {
    mapLayer->run(sequence(delay(wait), call([this, step, target = WeakPtr(&target)] {
                               if (target && target->isOnBoard()) (this->*step)(*target);
                           })));
}

qova_GameObj* qova_RemoveLogic::partnerBeside(const qova_GameObj& bomb) const {
    for (const Place step : towards::kBlock) {
        if (qova_GameObj* piece = neighbour(&bomb, step); piece && isCanRemove(piece)) return piece;
    }
    return nullptr;
}

void qova_RemoveLogic::removeHomochromy(qova_GameObj* partner, qova_GameObj* bomb) {
    // A bomb already on its way out is left alone, so a second call books nothing twice.
    if (bomb->getIsRemoveing() || bomb->getIsRemove()) return;
    if (!partner) partner = partnerBeside(*bomb);
    if (!partner) return;

    // Kept in a member because playshandian needs it later, as each star sets out.
    bombPosition = bomb->position();
    const std::vector<qova_GameObj*> counted = mapLayer->objMatrix.select([&](const qova_GameObj& piece) {
        return piece.isCanRemoveByEqualObj(partner) && !piece.getIsRemoveing() && !piece.getIsBoom();
    });
    // With three pieces counted and struck, stars leave at 0.15, 0.30 and 0.45 s, the last lands
    // at 0.70 s, and all go at 0.83 s. Counted pieces that are not struck only lengthen the wait.
    const float wait = kWaitPerPiece * counted.size() + kWaitAtEnd;
    playSound("skillC");
    bomb->PlayRemoving();

    float launch = 0;
    for (qova_GameObj* target : counted) {
        // A snail matches the berries of its colour, but lightning for the one never strikes the other.
        if (target->GetOBJ().colour != partner->GetOBJ().colour) continue;
        // Stays set until this piece's own star leaves, when playshandian clears it.
        target->setIsgeli(true);
        target->setScore(kLightningScore);
        target->setIsRemoveByKill(true);
        // A special partner hands its skill to the pieces it strikes; moveCallback applies it when
        // the star lands.
        if (partner->isSpecial() && target->GetOBJ().hitByLightning) {
            target->setIsRmoveBuff(true);
            target->setObjSkillType(partner->getObjSkillType());
        }
        launch += kLightningInterval;
        afterwards(launch, *target, &qova_RemoveLogic::playshandian);
        afterwards(launch + kLightningFlight, *target, &qova_RemoveLogic::moveCallback);
        removeAfter(wait, *target, actionTag::kMove);
    }
    bomb->setObjSkillType(SkillType::None);
    removeAfter(wait, *bomb);
}

void qova_RemoveLogic::playshandian(qova_GameObj& target) {
    target.setIsgeli(false);
    effectLayer().addChild(createShootingStar(bombPosition, target.position()), boardZ::kLightning);
}

void qova_RemoveLogic::moveCallback(qova_GameObj& target) {
    playSound("hit");
    if (!target.getIsRemoveByKill()) return;
    if (target.isSpecial()) {
        target.ChangeObjSkillType(target.getObjSkillType());
        target.setIgnoreCheck(false);
        target.setSwapSkillByColor(true);
    }
    if (target.GetOBJ().hitByLightning) target.RemoveByColor();
}

void qova_RemoveLogic::removeALL(qova_GameObj* first, qova_GameObj* second) {
    const std::vector<qova_GameObj*> pieces = mapLayer->objMatrix.select([](const qova_GameObj& piece) {
        return piece.GetOBJ().matchable && piece.GetOBJ().colour != OBJ::kSparedColour;
    });
    const auto distanceTo = [first](const qova_GameObj* piece) {
        return glm::distance(first->position(), piece->position());
    };
    float spread = 0;
    // The farthest piece sets the spread. At 800 points it is hit after 1.6 s, while no removal
    // comes before 2.0 + 0.2 s.
    for (const qova_GameObj* piece : pieces) spread = std::max(spread, distanceTo(piece) / kClearSpeed);
    second->PlayRemoving();
    first->PlayRemoving();

    float turn = 0;
    for (qova_GameObj* piece : pieces) {
        turn = mapLayer->indexOf(piece->place()) * kClearStep;
        piece->setScore(lineScore + 2 * lineScoreStep);
        piece->setIsRemoveByKill(true);
        afterwards(distanceTo(piece) / kHitSpeed, *piece, &qova_RemoveLogic::moveCallback);
        removeAfter(turn + spread + kClearWait, *piece, actionTag::kMove);
    }
    // Here turn still holds the value of the last piece in the loop, or 0 if there was none, so
    // the pair goes kClearWait before that piece.
    removeAfter(turn + spread, *first);
    removeAfter(turn + spread, *second);
}
