/*
 * Shows a boss and keeps its health, its move count and its attack, hit and death states. Creation
 * builds only the figure; the health bar and the countdown are added by calls of their own, and
 * damage and moves can be counted without them. Movements report back through a handler that
 * returns the boss to standby. Death is final: once its flag is set, no other movement starts.
 */
#include "Classes/board/qova_GameBoss.h"

#include "Classes/app/Sound.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kArmatureTag = 1;
constexpr int kIconZ = 21;
constexpr int kCountdownZ = 22;
constexpr const char* kCountdownFont = "UI/Export/json/res/num_font2.fnt";

// The badger and the toad stand taller.
bool isTall(const Boss& boss) {
    return boss.key == "A" || boss.key == "D";
}

}  // namespace

qova_GameBoss* qova_GameBoss::create(const Boss& boss) {
    auto* node = make<qova_GameBoss>();
    node->InitBoss(boss);
    return node;
}

void qova_GameBoss::InitBoss(const Boss& boss) {
    boss_ = boss;
    armature_ = Armature::create(boss_.armature);
    // Bounds that begin at (-50, 0) put the armature at (50, 0), so the figure starts at the
    // node's own origin.
    const Rect bounds = armature_->localBounds();
    // The node's corner is the corner of the room that the figure takes up.
    armature_->setPosition({-bounds.origin.x, -bounds.origin.y});
    addChild(armature_, 0, kArmatureTag);
    armature_->play(movementName("Standby"));
    setSize(bounds.size);
}

void qova_GameBoss::InitBloodLine() {
    const Vec2 place{size().width / 2 - 20, isTall(boss_) ? 200.0f : 180.0f};
    Sprite* frame = Sprite::create("UI/GameUI/boss_blood_progress1.png");
    frame->setPosition(place);
    addChild(frame);
    bar_ = ProgressBar::create("UI/GameUI/boss_blood_progress2.png");
    bar_->setAnchor({0.5f, 0.5f});
    bar_->setPosition(place + Vec2(12, 2));
    bar_->setPercent(100);
    addChild(bar_);
}

void qova_GameBoss::InitCDLabel() {
    // Until the skill is copied here or set from outside, it is None and upSkill counts nothing.
    skill_ = boss_.skill;
    cooldown_ = boss_.cooldown;
    countdownIcon_ = Sprite::create("BOSS/sl.png");
    countdownIcon_->setPosition({-80, 40});
    addChild(countdownIcon_, kIconZ);
    countdown_ = Label::create(std::to_string(cooldown_), kCountdownFont);
    countdown_->setAnchor({0.5f, 0.5f});
    const Size icon = countdownIcon_->size();
    countdown_->setPosition(countdownIcon_->position() + Vec2(icon.width / 3, -icon.height / 3));
    addChild(countdown_, kCountdownZ);
}

bool qova_GameBoss::upBlood(int damage) {
    boss_.health -= damage;
    if (boss_.health <= 0) {
        if (bar_) bar_->setPercent(0);
        return false;
    }
    // Divided as floats, since whole numbers would give 0 for any loss: 30 of 120 shows 25
    // percent.
    if (bar_) bar_->setPercent(static_cast<float>(boss_.health) / static_cast<float>(boss_.fullHealth) * 100);
    return true;
}

bool qova_GameBoss::upBlood2(int damage) {
    // Kept apart from the shown health, so the bar does not move. It has no floor and may go below
    // 0.
    boss_.pendingHealth -= damage;
    return true;
}

bool qova_GameBoss::upSkill() {
    if (skill_ == BossSkill::None) return false;
    ++movesCounted_;
    if (countdownIcon_) {
        // Back to 0 first, because a turn to 720 would not move an icon that already stands there
        // after the last move.
        countdownIcon_->setRotation(0);
        countdownIcon_->run(rotateTo(0.45f, 720));
    }
    if (countdown_) countdown_->run(sequence(scaleTo(0.2f, 0), scaleTo(0.2f, 1)));
    // With a cooldown of 3 the label reads 2, then 1; the third move attacks, resets the count and
    // shows 3 again.
    const bool attacks = movesCounted_ == cooldown_;
    if (attacks) movesCounted_ = 0;
    if (countdown_) countdown_->setText(std::to_string(cooldown_ - movesCounted_));
    return attacks;
}

std::string qova_GameBoss::movementName(std::string_view movement) const {
    return fmt::format("{}_{}", boss_.armature, movement);
}

void qova_GameBoss::playArmature(std::string_view movement) {
    if (!isDead_) armature_->play(movementName(movement));
}

void qova_GameBoss::Attack() {
    if (isDead_) return;
    armature_->stopAllActions();
    // The handler hears the attack's own start at once, so the boss counts as attacking only after that, and
    // the start is never heard by what an earlier attack or hit left behind.
    armature_->setMovementHandler({this, &qova_GameBoss::AttackEndCallback});
    armature_->play(movementName("Attack"));
    isAttacking_ = true;
    playSound(boss_.attackSound);
}

void qova_GameBoss::beAttack() {
    if (isAttacking_ || isDead_) return;
    isHit_ = true;
    // Played before the handler is set, so the new handler does not hear the start of its own
    // movement.
    armature_->play(movementName("Smitten"));
    armature_->setMovementHandler({this, &qova_GameBoss::BeAttackEndCallback});
    playSound(boss_.hitSound);
}

void qova_GameBoss::AttackEndCallback(Armature& armature, MovementEvent, const std::string&) {
    isAttacking_ = false;
    // A start is heard here too, and standby must not cut it off; only an armature that has
    // stopped goes back to standby.
    if (!armature.isPlaying()) playArmature("Standby");
}

void qova_GameBoss::BeAttackEndCallback(Armature& armature, MovementEvent, const std::string&) {
    if (armature.isPlaying()) return;
    isHit_ = false;
    playArmature("Standby");
}

void qova_GameBoss::PlayDied() {
    isDead_ = true;
    // Played directly, because playArmature refuses once the flag is set. The same refusal keeps a
    // handler left from an earlier movement from putting the boss back on standby when the death
    // movement ends.
    armature_->play(movementName("Death"));
}
