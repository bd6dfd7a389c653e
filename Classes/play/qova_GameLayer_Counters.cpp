// The score with its stars, and the moves or seconds that are left.
#include "Classes/play/qova_GameLayer.h"

#include "Classes/app/Sound.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Frame.h"
#include "engine/scene/Particles.h"

using namespace engine;

namespace {

constexpr int kPopupTag = 100;
constexpr int kPopupZ = 22;
constexpr int kBubbleZ = 3000;
constexpr int kPulseTag = 100;

// Also the mark for seconds, since setCounterLabel compares whatever value it is given with it: a
// timed level changes to the warning label at 4 seconds, after the sound that starts at
// kFewSeconds.
constexpr int kFewMoves = 4;
constexpr int kFewSeconds = 10;
constexpr int kTimeBonus = 2;
constexpr float kWarningInterval = 3;
constexpr const char* kClockTimer = "clock";
constexpr Colour kBoughtColour{0, 250, 0};

// How far the score has come from one mark to the next, in percent.
float between(int score, int from, int to) {
    // The cast comes before the division, which would otherwise drop the fraction: a score of 150
    // between 100 and 300 gives 50 / 200, so 25 percent. Marks that are equal or out of order
    // count as reached, which also avoids dividing by zero.
    return to > from ? static_cast<float>(score - from) / (to - from) * 100 : 100;
}

ActionPtr swell(float to, float up, float down) {
    return sequence(scaleTo(up, to), scaleTo(down, 1.0f));
}

}  // namespace

void qova_GameLayer::setScoreLabel(int value) {
    scoreLabel->setText(std::to_string(value));
    if (scoreTarget_) scoreTarget_->setText(fmt::format("{};{}", value, levelType.targetScore));
}

void qova_GameLayer::showScore(const qova_GameObj& piece) {
    if (piece.getScore() == 0) return;
    // addScore has to come first, because setScore works out the ring and the stars from the new
    // total.
    addScore(piece.getScore(), piece);
    setScore();
}

void qova_GameLayer::addScore(int points, const qova_GameObj& piece) {
    Label* popup = createBoardNumber(points);
    popup->setScale(0.5f);
    popup->setColour(piece.getScoreColor());
    // The popup is a child of this layer and only copies the piece's position, so it can finish
    // rising after the piece is gone.
    popup->setPosition(piece.position());
    popup->run(sequence(moveBy(0.8f, {0, 50}), removeSelf()));
    addChild(popup, kPopupZ, kPopupTag);
    score += points;
    setScoreLabel(score);
}

// Each of the level's three scores closes a third of the ring.
float qova_GameLayer::ringPercent() const {
    // With marks at 100, 300 and 600, a score of 200 is halfway through the second part: 50 *
    // 0.333 + 33.3 gives about 50. At 600 the result is 99.9, and beyond it the value passes 100,
    // which is how setScore knows to leave the ring alone.
    const auto [first, second, third] = qova_LevelData::getInstance()->GetStarScore();
    if (score < first) return static_cast<float>(between(score, 0, first) * 0.33);
    if (score < second) return static_cast<float>(between(score, first, second) * 0.333 + 33.3);
    return static_cast<float>(between(score, second, third) * 0.333 + 66.6);
}

// Stars are numbered from 1. The result is true only when the star was dark before, so earnStar
// can be called on every change of score and still play its sound once.
bool qova_GameLayer::lightStar(int number) {
    CheckBox& mark = *starMarks_[number - 1];
    if (mark.isSelected()) return false;
    mark.setSelected(true);
    Particles* sparks = Particles::create("UI/GameUI/bz_star1.plist");
    sparks->setPosition(mark.size().centre());
    sparks->setRemovesWhenDone(true);
    mark.addChild(sparks, 100);
    return true;
}

void qova_GameLayer::earnStar(int number) {
    if (!lightStar(number)) return;
    playSound("popstar");
    stars = number;
}

void qova_GameLayer::setScore() {
    const float percent = ringPercent();
    // Only the upper half of the ring is the gauge, and past the third star it stays where it is.
    if (percent <= 100) scoreRing->setPercent(percent / 2);
    // A value exactly on the last mark passes both of the next two tests. Their order then
    // matters, as stars must end at 3 and not at 2.
    if (percent >= kStarPlaces[0] && percent <= kStarPlaces[1]) earnStar(1);
    if (percent > kStarPlaces[1] && percent <= kStarPlaces[2]) earnStar(2);
    if (percent >= kStarPlaces[2]) earnStar(3);
}

void qova_GameLayer::setCounterLabel(int value) {
    const bool isLow = value <= kFewMoves;
    // The normal label is made transparent, not hidden, and the warning label shows the number in
    // its place until the value rises above the limit again.
    counterLabel->setOpacity(isLow ? 0 : kOpaque);
    warningLabel_->setVisible(isLow);
    (isLow ? warningLabel_ : counterLabel)->setText(std::to_string(value));
    // The exchange stores the count just shown and returns the one before it, so the label swells
    // only when the moves have changed. Showing 3 a second time, for instance, leaves it still.
    if (isLow && !isTimed() && std::exchange(shownMoves, movesLeft) != movesLeft)
        warningLabel_->run(swell(1.5f, 0.1f, 0.1f));
}

void qova_GameLayer::GameMove() {
    if (levelType.mode == LevelMode::Moves) {
        setCounterLabel(--movesLeft);
        if (movesLeft >= 1 && movesLeft <= kFewMoves && !counterLabel->hasAction(kPulseTag)) {
            // The repeating reminder starts as the count arrives at 4, and upWarning ends it by
            // itself at 0 or once bought moves lift the count above 4.
            if (movesLeft == kFewMoves) schedule(&qova_GameLayer::upWarning, kWarningInterval);
            counterLabel->run(swell(1.5f, 0.5f, 0.5f), kPulseTag);
        }
        if (movesLeft < 1) reachLimit();
    }
    // This also releases the clock of a timed level, as upTime counts nothing before the first
    // move.
    hasMoved = true;
    // The order of the tests matters: upSkill is called once per move, and only in a boss level
    // whose boss exists.
    if (getTargetType() == TargetType::Boss && boss && boss->upSkill()) mapLayer->removeLogic->UseBossSkill();
    qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    if (!tutorial.getIsContinueTutorial()) tutorial.setIsContinueTutorial(true);
}

void qova_GameLayer::reachLimit() {
    isLimitReached = true;
    gameScene->setTouchEnabled(false);
}

void qova_GameLayer::upWarning() {
    if (movesLeft == 0 || movesLeft > kFewMoves) return unschedule(&qova_GameLayer::upWarning);
    warningLabel_->run(swell(2, 0.1f, 0.2f));
    // GameMove looks for this tag, so a move made during the swell does not start a second one on
    // top.
    counterLabel->run(swell(2, 0.1f, 0.2f), kPulseTag);
}

void qova_GameLayer::startClock() {
    clockRun_ = 0;
    schedule(kClockTimer, 0, [this](float dt) { runClock(dt); });
}

void qova_GameLayer::stopClock() {
    unschedule(kClockTimer);
}

void qova_GameLayer::runClock(float dt) {
    if (isHeld()) return;
    clockRun_ += dt;
    // One long frame can hold several seconds: a dt of 2.5 counts two and keeps 0.5 for later. The
    // tolerance lets a sum that rounding left just short of 1 count as a second. The timer is
    // checked each time round because upTime may stop the clock, and nothing may be taken off
    // after that.
    while (clockRun_ + kTimeTolerance >= 1 && isScheduled(kClockTimer)) {
        clockRun_ -= 1;
        upTime();
    }
}

void qova_GameLayer::upTime() {
    if (!hasMoved) return;
    setCounterLabel(--timeLeft);
    if (timeLeft <= 0) {
        stopClock();
        reachLimit();
    } else if (timeLeft <= kFewSeconds) {
        playSound("timeWarning");
        pulseClock();
    }
}

void qova_GameLayer::pulseClock() {
    counterLabel->run(sequence(scaleTo(0.2f, 1.0f), scaleTo(0.2f, 0.8f)));
}

void qova_GameLayer::addTime() {
    // The end-of-level bonus has already paid for the time, and must not be handed more of it for ever.
    if (!isTimed() || isCompleted) return;
    timeLeft += kTimeBonus;
    setCounterLabel(timeLeft);
    pulseClock();
    playSound("addTime");
}

void qova_GameLayer::addTimeAnim(Vec2 start) {
    Sprite* bubble = Sprite::create("particle/jiashipaopao.png");
    Particles* trail = Particles::create("particle/jiashipaopao.plist");
    trail->setPosition(bubble->size().centre());
    bubble->addChild(trail);
    bubble->setPosition(start);
    addChild(bubble, kBubbleZ);

    // Only a picture of the bonus: the seconds came with the piece's removal, so that a clock about to run
    // out does not run out under the flight.
    const Vec2 clock = find("panel_time_score").worldBounds().centre() + Vec2(20, 0);
    // The flight goes at 600 units a second but never lasts over 0.8 seconds: 300 units take 0.5,
    // and anything from 480 on takes 0.8.
    const float time = std::min(glm::distance(start, clock) / 600, 0.8f);
    bubble->run(sequence(moveTo(time, clock), removeSelf()));
}

// The offer is marked closed first, since purMovesAnimCB does not restart the level while one is
// open. The allowance grows at once, but the label and the limit flag wait for the end of the
// animation.
void qova_GameLayer::continueGame(int moves) {
    isOfferOpen_ = false;
    const int amount = isTimed() ? moves * kSecondsPerMove : moves;
    (isTimed() ? timeLeft : movesLeft) += amount;
    purMovesAnim(amount);
}

void qova_GameLayer::purMovesAnim(int amount) {
    Label* gain = Label::create(fmt::format("+{}", amount), "UI/Export/json/res/num_font.fnt");
    gain->setScale(0);
    gain->setPosition(counterLabel->position());
    counterLabel->parent()->addChild(gain, 10);
    gain->run(sequence(scaleTo(0.4f, 1.4f), together(moveBy(0.3f, {10, 20}), fadeOut(0.3f)),
                       call([this] { purMovesAnimCB(); }), removeSelf()));
}

void qova_GameLayer::purMovesAnimCB() {
    counterLabel->setColour(kBoughtColour);
    setCounterLabel(allowanceLeft());
    isLimitReached = false;
    if (isOfferOpen_ || isCompleted) return;
    // Reaching zero stopped the clock, so a timed level needs a new start here as well as a new
    // watch for its end.
    watchForEnd();
    if (isTimed()) startClock();
}
