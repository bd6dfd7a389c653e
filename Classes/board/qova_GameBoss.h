// The boss of a boss level: a character above the board with a health bar and a countdown to its next
// attack. It keeps those numbers, shows them and plays its movements; the rules decide what an attack does.
#pragma once

#include "Classes/app/Property.h"
#include "Classes/data/qova_BossData.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"

class qova_GameBoss : public engine::Node {
public:
    // The record carries the boss's health, which its creator sets.
    static qova_GameBoss* create(const Boss& boss);
    void InitBoss(const Boss& boss);
    void InitBloodLine();
    void InitCDLabel();

    // False once the boss has no health left.
    bool upBlood(int damage);
    // For damage that is on its way.
    bool upBlood2(int damage);
    // Counts a move; true when the boss attacks after it.
    bool upSkill();

    // The movement of that name, unless the boss is dead.
    void playArmature(std::string_view movement);
    void Attack();
    // Refused while the boss attacks.
    void beAttack();
    void PlayDied();

    int getBlood() const { return boss_.health; }
    int getBlood2() const { return boss_.pendingHealth; }
    Boss& GetBoss() { return boss_; }
    const Boss& GetBoss() const { return boss_; }
    bool isDead() const { return isDead_; }
    engine::Armature* armature() const { return armature_; }
    float healthPercent() const { return bar_ ? bar_->percent() : 0; }
    std::string countdownText() const { return countdown_ ? countdown_->text() : ""; }

    PROPERTY(BossSkill, getSkillIndex, setSkillIndex, skill_) = BossSkill::None;
    PROPERTY(int, getSkillCD, setSkillCD, cooldown_) = 0;
    PROPERTY(int, getSkillCDIndex, setSkillCDIndex, movesCounted_) = 0;
    PROPERTY(bool, getIsBeAttack, setIsBeAttack, isHit_) = false;
    PROPERTY(bool, getIsAttack, setIsAttack, isAttacking_) = false;

private:
    std::string movementName(std::string_view movement) const;
    void AttackEndCallback(engine::Armature&, engine::MovementEvent, const std::string&);
    void BeAttackEndCallback(engine::Armature&, engine::MovementEvent, const std::string&);

    bool isDead_ = false;
    engine::Armature* armature_ = nullptr;
    Boss boss_;
    engine::Label* countdown_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    engine::Sprite* countdownIcon_ = nullptr;
};
