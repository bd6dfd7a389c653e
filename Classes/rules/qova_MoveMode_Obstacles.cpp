// The obstacles' turn, which comes when the cascade of a move has come to rest.
#include "Classes/rules/qova_MoveMode.h"

#include <cstdint>

#include "Classes/app/UniqueIdentifier.h"
#include "Classes/board/Draws.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/rules/Busy.h"
#include "Classes/rules/qova_MoveLogic.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Generator.h"

using namespace engine;

namespace {

constexpr float kRetryWait = 0.5f;
constexpr float kDanceTime = 3.5f;
constexpr float kJumpTime = 0.2f;
constexpr float kSwallowTime = 0.3f;
constexpr int kMostRecolourings = 64;

template <class T>
T anyOf(const std::vector<T>& choices) {
    return choices[generator().below(static_cast<int>(choices.size()))];
}

bool holds(const qova_MapLayer& board, Place at, std::string_view key) {
    return board.objMatrix[at] && board.objMatrix[at]->kindKey() == key;
}

// Places whose level tile names this kind as its origin, and where neither the cell nor the piece
// is of that kind already. Places without a cell drop out too.
std::vector<Place> freePlacesMarkedFor(const qova_MapLayer& board, std::string_view key) {
    const auto& tiles = qova_LevelData::getInstance()->GetGridTiles();
    std::vector<Place> places = board.places();
    std::erase_if(places, [&](Place at) {
        const qova_GameGrid* cell = board.gridMatrix[at];
        return UniqueIdentifier::GetGridOriginByID(tiles[board.indexOf(at)]) != key || !cell ||
               cell->kindKey() == key || holds(board, at, key);
    });
    return places;
}

// True only for a cover that spares its piece. Other attachments do not count as shelter.
bool isSheltered(const qova_GameObj& piece) {
    const qova_GameSubjoin* cover = piece.mapLayer->subjoinMatrix[piece.place()];
    return cover && cover->sparesItsPiece();
}

// A colour number of 0 accepts every number of that colour, any other value only its own.
bool collects(const Subjoin& attachment, const OBJ& piece) {
    return attachment.category == SubjoinCategory::Collector && attachment.collectsColour == piece.colour &&
           (attachment.collectsColourNumber == 0 || attachment.collectsColourNumber == piece.colourNumber);
}

}  // namespace

// Runs the obstacles in a fixed order: countdowns, topping up, climbers, jumpers, wanderers. The
// busy check stands before all of them, so a postponed turn has counted nothing down and can be
// repeated whole. A reshuffle or a completed level drops the turn without another try.
void qova_MoveMode::GameMove() {
    qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    if (!tutorial.isTutorialEnd() && tutorial.getIsContinueTutorial()) tutorial.resetGridsZOrder();
    if (busy::withPieces(*mapLayer)) return retryGameMove();
    if (isReshuffling || mapLayer->isLevelCompleted()) return;
    const bool hasRunOut = !upDeathclockNum();
    checkColorObj();
    checkColorObjMove();
    checkSubjoinMao();
    checkRandomMove();
    // Last, and once, so that the loss waits for all that this move has set going.
    if (hasRunOut) {
        mapLayer->haltLevel();
        mapLayer->loseLevel();
    }
}

// The next try is left to a still frame. Between a removal and the falls that follow it no piece is busy
// either, and a climber would take the gap above it for the top.
void qova_MoveMode::retryGameMove() {
    // Counted so that isMoveUnfinished() stays true while only the timer knows of the turn.
    ++waitingMoveEnds_;
    run(sequence(delay(kRetryWait), call([this] {
                     --waitingMoveEnds_;
                     // If another turn is already pending, this one waits for a further half
                     // second instead of merging with it. Of two timers that end together, the
                     // first sets the flag and the second starts again.
                     if (std::exchange(isMoveEndPending, true)) retryGameMove();
                 })));
}

// A protected piece counts as well, since the second blast of two joined areas is still to come.
bool qova_MoveMode::isMoveUnfinished() const {
    return isMoveEndPending || waitingMoveEnds_ > 0 ||
           mapLayer->objMatrix.any([](const qova_GameObj& piece) { return piece.getProtect(); });
}

bool qova_MoveMode::upDeathclockNum() {
    bool allAlive = true;
    // The operator does not stop at the first false, so every piece counts down even after one has
    // run out.
    for (qova_GameObj& piece : mapLayer->objMatrix) allAlive &= piece.upDeathclockNum();
    return allAlive;
}

void qova_MoveMode::checkColorObj() {
    for (const ColorObj& range : qova_LevelData::getInstance()->GetColorObj()) {
        const Role role = qova_GameObjData::SharedGameObjData()->GetOBJByKey(range.key).role;
        // A failed topping up ends the whole round, and the kinds listed after it wait for a later
        // turn.
        if (role == Role::ToppedUp && !topUp(range)) return;
    }
}

// False when it picked a cell whose piece cannot be changed.
bool qova_MoveMode::topUp(const ColorObj& range) {
    // Counted in 64 bits, so that an extreme minimum from the level data cannot overflow the
    // subtraction.
    const std::int64_t lacking = std::int64_t{range.min} - mapLayer->countPieces(range.key);
    if (lacking <= 0 || !mapLayer->isStillWanted(range.key)) return true;

    bool allChanged = true;
    const std::int64_t cells = rows * cols;
    const auto extra = static_cast<int>(std::clamp<std::int64_t>(range.width(), 0, cells));
    // With a minimum of 5, three pieces on the board and a width of 3, two are lacking and 0 to 2
    // come on top, so 2 to 4 are tried. Both parts are capped at the number of cells, which bounds
    // the loop.
    const auto wanted = static_cast<int>(std::min(lacking, cells)) + generator().below(extra);
    for (int i = 0; i < wanted; ++i) {
        // Listed anew in each round, so that a cell which has just received the kind is not drawn
        // again.
        const std::vector<Place> places = freePlacesMarkedFor(*mapLayer, range.key);
        if (places.empty()) break;
        if (qova_GameObj* piece = mapLayer->objMatrix[anyOf(places)]; piece && isCanRemove(piece)) {
            piece->ChangeObjByUidUseSkill(pieceIdentifier(range.key));
        } else {
            allChanged = false;
        }
    }
    return allChanged;
}

// A climber whose flag is not set sits this turn out and gets the flag for the next. One that may
// climb but finds no way up escapes, and that costs the level.
void qova_MoveMode::checkColorObjMove() {
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        const Motion motion = piece.GetOBJ().motion;
        if (motion == Motion::Climbs && piece.getIsCanMoveUp()) {
            if (!mapLayer->moveLogic->moveUp(&piece)) letEscape(piece);
        } else if (motion == Motion::Climbs || motion == Motion::Wanders) {
            piece.setIsCanMoveUp(true);
        }
    }
}

void qova_MoveMode::letEscape(qova_GameObj& climber) {
    climber.setZ(boardZ::kEscapingPiece);
    climber.run(sequence(moveBy(0.05f, {0, 10}), moveTo(0.2f, director().visibleSize().at({0.5f, 0.618f})),
                         scaleTo(0.1f, 1.6f)));
    // Tagged, so that a board which nobody halts leaves it alone meanwhile.
    climber.run(sequence(delay(kDanceTime), call([this, &climber] { danceOver(climber); })),
                actionTag::kMove);

    // Several climbers can escape in the same turn. The tag makes them share one dimming layer,
    // where one each would darken the board further.
    if (!mapLayer->findChild(kEscapeDimTag)) {
        ColourLayer* dim = ColourLayer::create(kBlack, 0);
        dim->run(fadeTo(0.3f, 150));
        mapLayer->addChild(dim, boardZ::kEscapeDim, kEscapeDimTag);
    }
    // The level stops now but is lost only in danceOver(), 3.5 s later, when the climber has had
    // its dance.
    mapLayer->haltLevel();
}

void qova_MoveMode::danceOver(qova_GameObj& climber) {
    // The ice that it has left behind must not keep it in mid-air.
    isSheltered(climber) ? climber.RemoveGameObj() : climber.setIsNeedRemove(true);
    if (!mapLayer->gameScene) mapLayer->removeChild(kEscapeDimTag);
    mapLayer->loseLevel();
}

void qova_MoveMode::checkRandomMove() {
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        if (piece.GetOBJ().motion != Motion::Wanders) continue;
        if (piece.getIsCanMoveUp() && !busy::isOccupied(piece)) mapLayer->moveLogic->moveRandom(&piece);
        piece.setIsCanMoveUp(true);
    }
}

void qova_MoveMode::checkSubjoinMao() {
    Matrix<qova_GameSubjoin>& attachments = mapLayer->subjoinMatrix;
    for (qova_GameSubjoin& jumper : attachments) {
        // A jumper may land on a cell that this loop has yet to reach. The test for being on its
        // way has to keep it from jumping again in the same turn.
        if (jumper.GetSubjoin().category != SubjoinCategory::Jumper || jumper.isOnItsWay()) continue;
        std::vector<Place> landings;
        for (const Place step : towards::kBlock) {
            const Place at = jumper.place() + step;
            const qova_GameObj* piece = mapLayer->objMatrix[at];
            // It lands only on a neighbouring piece that can move and has no attachment of its
            // own, so no attachment is overwritten.
            if (piece && piece->GetOBJ().movable && !attachments[at]) landings.push_back(at);
        }
        if (landings.empty()) continue;

        const Place landing = anyOf(landings);
        attachments.set(landing, &jumper);
        // The old entry is cleared through the jumper's own place, so setPlace() must not come any
        // earlier.
        attachments.set(jumper.place(), nullptr);
        jumper.setPlace(landing);
        jumper.Jump();
        jumper.run(moveTo(kJumpTime, jumper.home()), actionTag::kMove);
    }
}

// The collector's colourNumber, not its colour, names what it eats: one with the number 3 takes a
// piece of colour 3 that lies above it.
qova_GameObj* qova_MoveMode::mealOf(const qova_GameObj& collector) const {
    if (collector.GetOBJ().removal != Removal::Collector) return nullptr;
    qova_GameObj* above = GetUpObj(&collector);
    return above && above->GetOBJ().colour == collector.GetOBJ().colourNumber ? above : nullptr;
}

void qova_MoveMode::checkMujuRemove() {
    if (busy::withPieces(*mapLayer)) return;
    for (qova_GameObj& collector : mapLayer->objMatrix) {
        qova_GameObj* meal = mealOf(collector);
        // Ice would keep the piece, which would then stay on the board unseen.
        if (!meal || isSheltered(*meal)) continue;

        // The action runs on the meal, which therefore exists when this is called. The collector
        // may have gone by then. Both are marked only after the 0.3 s of swallowing, so the
        // removal does not cut the movement short.
        const auto MujumMoveEen = [meal, collector = WeakPtr(&collector)] {
            meal->setIsNeedRemove(true);
            if (collector) collector->setIsNeedRemove(true);
        };
        meal->run(sequence(moveTo(kSwallowTime, collector.position()), call(MujumMoveEen)), actionTag::kMove);
        meal->setZ(collector.z() + 1);
        meal->setVisible(false);
        collector.playArmature("MoveDown");
    }
}

void qova_MoveMode::InitCheckMujuRemove() {
    for (const Place at : mapLayer->places()) {
        // Gives a collector new colours until the piece above no longer suits it, so that nothing
        // is eaten right at the start. A draw can repeat the colour, and with a single colour it
        // would go on for ever, hence the limit.
        for (int attempt = 0; attempt < kMostRecolourings; ++attempt) {
            qova_GameObj* collector = mapLayer->objMatrix[at];
            if (!collector || !mealOf(*collector)) break;
            collector->discard();
            mapLayer->addPiece(at, pieceIdentifier(collector->kindKey(), drawColour()));
        }
    }
}

// Only marks the piece beneath a matching collector. The removal is left to removeObj().
void qova_MoveMode::checkSubjoin() {
    for (const qova_GameSubjoin& attachment : mapLayer->subjoinMatrix) {
        qova_GameObj* piece = mapLayer->objMatrix[attachment.place()];
        if (piece && collects(attachment.GetSubjoin(), piece->GetOBJ())) piece->setIsNeedRemove(true);
    }
}
