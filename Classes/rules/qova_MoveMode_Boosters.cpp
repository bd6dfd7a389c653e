// The board's side of the boosters: the request that a booster's animation sends at its frame event, and the
// effect of each booster. Pieces that a booster hits are only struck; the per-frame loop removes them with
// their usual scores and reports.
#include "Classes/rules/qova_MoveMode.h"

#include "Classes/app/Notes.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/rules/Busy.h"
#include "Classes/rules/Shake.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Generator.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kMallet = 1;
constexpr int kFirecracker = 2;
constexpr int kBottle = 3;
constexpr int kWand = 4;
constexpr int kStepTwo = 98;
constexpr int kStepBubble = 99;
constexpr int kStepPour = 100;

constexpr float kHintWait = 3;
constexpr float kShakeTime = 0.2f;
constexpr float kShakeStrength = 10;
constexpr float kBottleTime = 0.5f;

int configured(std::string_view key) {
    return qova_ConfigData::SharedConfigData()->getIntValByKey(key, "0");
}

}  // namespace

void Shake::start(Node& target) {
    start_ = target.position();
}

void Shake::apply(Node& target, float progress) {
    if (progress >= 1) return target.setPosition(start_);
    target.setPosition(start_ +
                       Vec2(fgRangeRand(-strengthX_, strengthX_), fgRangeRand(-strengthY_, strengthY_)));
}

float fgRangeRand(float low, float high) {
    return effectsGenerator().between(low, high);
}

void qova_MoveMode::readFlightShape() {
    flyOffY = static_cast<float>(configured("flyOffY"));
    flyRight = static_cast<float>(configured("flyRight"));
    flyLeft = static_cast<float>(configured("flyLeft"));
}

void qova_MoveMode::openTipsTimer() {
    startTipsTimer();
}

void qova_MoveMode::UseGameProp(GamePropInfo request) {
    whenStill([this, request = std::move(request)] { applyGameProp(request); });
}

void qova_MoveMode::whenStill(std::function<void()> request) {
    if (!isReadyForRequests() || !waitingRequests_.empty())
        return waitingRequests_.push_back(std::move(request));
    request();
}

// Shrunk away, the pieces are still in their cells; a booster would take them from under the deal.
bool qova_MoveMode::isReadyForRequests() const {
    return !busy::forBoosters(*mapLayer) && !isDealing();
}

// In the order in which they came. One that finds the board busy again, because the one before it struck,
// waits for the next still frame.
void qova_MoveMode::takeWaitingRequests() {
    while (!waitingRequests_.empty() && isReadyForRequests()) {
        const std::function<void()> request = std::move(waitingRequests_.front());
        waitingRequests_.erase(waitingRequests_.begin());
        request();
    }
}

void qova_MoveMode::applyGameProp(const GamePropInfo& request) {
    if (request.type != kStepTwo)
        for (qova_GameGrid& cell : mapLayer->gridMatrix) cell.gridSelected(false);
    closeTipsTimer();
    scheduleOnce(&qova_MoveMode::openTipsTimer, kHintWait);

    switch (request.type) {
        case kMallet: return UseGameProp1(request);
        case kFirecracker: return UseGameProp2(request);
        case kBottle: return UseGameProp3(request);
        case kWand: return UseGameProp4(request);
        case kStepTwo: return UseGamePropStep2();
        case kStepBubble: return UseGamePropStep3();
        case kStepPour: return Prop3NextStep();
        default: return;
    }
}

void qova_MoveMode::playStrikeAnimation(qova_GameObj& piece) {
    piece.playArmature("Strike");
    piece.setIsNeedRemove(true);
}

// The mark comes with the end of the jitter, so the piece is not taken while it still shakes. Until then the
// action holds the board busy.
void qova_MoveMode::shakeAndStrike(qova_GameObj& piece) {
    piece.run(sequence(Shake::create(kShakeTime, kShakeStrength, 0), call([target = WeakPtr(&piece)] {
                           if (target) playStrikeAnimation(*target);
                       })),
              actionTag::kMove);
}

void qova_MoveMode::UseGameProp1(const GamePropInfo& request) {
    qova_GameObj* piece = mapLayer->objMatrix[{request.row, request.col}];
    if (piece && piece->canBeRemoveByProp(request.key)) shakeAndStrike(*piece);
}

void qova_MoveMode::UseGameProp2(const GamePropInfo& request) {
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const Place at{request.row + dr, request.col + dc};
            if (!mapLayer->gridMatrix.contains(at)) continue;
            const qova_GameSubjoin* cover = mapLayer->subjoinMatrix[at];
            if (cover && !cover->canBeRemoveByProp(request.key)) continue;
            qova_GameObj* piece = mapLayer->objMatrix[at];
            if (piece && piece->canBeRemoveByProp(request.key)) shakeAndStrike(*piece);
        }
    }
}

void qova_MoveMode::UseGameProp4(const GamePropInfo& request) {
    for (const Place at : mapLayer->places()) {
        const qova_GameSubjoin* cover = mapLayer->subjoinMatrix[at];
        if (cover && !cover->canBeRemoveByProp(request.key)) continue;
        qova_GameObj* piece = mapLayer->objMatrix[at];
        if (piece && piece->canBeRemoveByProp(request.key)) playStrikeAnimation(*piece);
    }
}

void qova_MoveMode::UseGamePropStep2() {
    notifications().post(note::kProp3Step2);
}

void qova_MoveMode::UseGamePropStep3() {
    notifications().post(note::kProp3Step3);
}

bool qova_MoveMode::fitsTheBottle(const qova_GameObj* piece) const {
    return piece && piece->isCanMove() && piece->GetOBJ().matchable && piece->isNormalObj();
}

ActionPtr qova_MoveMode::flight(Vec2 from, Vec2 to, const qova_GameObj& piece) const {
    const bool rightwards = from.x < to.x;
    const float pull = rightwards ? flyRight : flyLeft;
    const Vec2 second(from.x + (to.x - from.x) * pull, from.y);
    const float distance = glm::distance(Vec2(from.x, from.y + flyOffY), to);
    // Of a line that lay across, the piece nearest to where they fly goes first, whichever side that is.
    const bool lastFirst = rightwards && piece.getRemoveNumType() != 0;
    const int lateness = lastFirst ? piece.getRemoveCount() - piece.getRemoveNum() : piece.getRemoveNum();
    const float time =
        distance / (director().visibleSize().height / 1.2f) + 0.2f * static_cast<float>(lateness);
    return eased(Ease::SineOut, bezierTo(time, from, second, to));
}

void qova_MoveMode::UseGameProp3(const GamePropInfo&) {
    closeTipsTimer();
    isInputAllowed = false;
    shuffleList.clear();
    const Vec2 mouth = UserData::sharedUserData()->getBottleMouth1();
    for (const Place at : mapLayer->places()) {
        qova_GameObj* piece = mapLayer->objMatrix[at];
        if (!fitsTheBottle(piece)) continue;
        shuffleList.emplace_back(piece);
        piece->run(together(scaleTo(kBottleTime, 0), flight(piece->position(), mouth, *piece)),
                   actionTag::kMove);
    }
}

void qova_MoveMode::Prop3NextStep() {
    // Held here until each is back on its cell. A piece that has gone meanwhile is not brought back, and one
    // that may no longer be moved goes back to the cell that it left.
    const std::vector<RefPtr<qova_GameObj>> bottle = std::exchange(shuffleList, {});
    std::vector<RefPtr<qova_GameObj>> poured;
    for (const RefPtr<qova_GameObj>& piece : bottle)
        if (piece->isOnBoard()) poured.push_back(piece);

    // The cells that they left, top row first, are the cells to deal them back to.
    std::vector<RefPtr<qova_GameObj>> hand;
    std::vector<Place> seats;
    for (const RefPtr<qova_GameObj>& piece : poured) {
        if (!fitsTheBottle(piece)) continue;
        hand.push_back(piece);
        seats.push_back(piece->place());
    }
    std::ranges::sort(seats, {}, [this](Place at) { return mapLayer->indexOf(at); });
    for (const Place seat : seats) {
        const int count = static_cast<int>(hand.size());
        const auto drawn = hand.begin() + std::min(static_cast<int>(generator().unit() * count), count - 1);
        mapLayer->objMatrix.set(seat, *drawn);
        (*drawn)->setPlace(seat);
        hand.erase(drawn);
    }

    // A board without a move is dealt anew by the next still turn, once every piece is back at full size.
    std::ranges::sort(poured, {}, [](const RefPtr<qova_GameObj>& piece) {
        return std::pair(-piece->getRow(), piece->getCol());
    });
    const Vec2 mouth = UserData::sharedUserData()->getBottleMouth1();
    for (const RefPtr<qova_GameObj>& piece : poured) {
        piece->setPosition(mouth);
        piece->run(
            together(scaleTo(kBottleTime, piece->getScaleFactor()), flight(mouth, piece->home(), *piece)),
            actionTag::kMove);
    }
    isInputAllowed = true;
    startTipsTimer();
}
