// A boss's attack on the board. It holds the player's touches from the moment it is due until it has done its
// work, and it waits for the board to be still before it starts.
#include "Classes/rules/qova_MoveMode.h"

#include "Classes/app/Sound.h"
#include "Classes/board/qova_GameBoss.h"
#include "Classes/data/UserData.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/rules/Busy.h"
#include "engine/action/Actions.h"
#include "engine/core/Generator.h"

using namespace engine;

namespace {

constexpr float kRetryWait = 0.5f;
// A target is held this long, so that the board waits while a throw is in the air.
constexpr float kTargetHold = 5.55f;
constexpr int kProjectileZ = boardZ::kEffect + 10;

}  // namespace

// Null when there is no scene, no game layer or no boss in it, so callers test the result before
// they use it.
qova_GameBoss* qova_MoveMode::boss() const {
    qova_GameScene* scene = mapLayer->gameScene;
    return scene && scene->getGameLayer() ? scene->getGameLayer()->boss : nullptr;
}

// Without a scene there are no touches to hold, and the call does nothing.
void qova_MoveMode::holdTouches(bool held) {
    if (mapLayer->gameScene) mapLayer->gameScene->setEntered(!held);
}

// Tries again every half second until no piece is busy. The boss is looked up only after that
// wait, so one that dies during it is noticed. From the first line on the touches are held, so
// each way out has to lead to holdTouches(false), at once or when a throw lands. A new skill that
// forgets it locks the player out.
void qova_MoveMode::UseBossSkill() {
    holdTouches(true);
    if (busy::withPieces(*mapLayer)) {
        run(sequence(delay(kRetryWait), call([this] { UseBossSkill(); })));
        return;
    }
    qova_GameBoss* attacker = boss();
    // A boss that died while its attack was due takes it to the grave.
    if (!attacker || attacker->isDead()) return holdTouches(false);
    attacker->Attack();
    switch (attacker->getSkillIndex()) {
        case BossSkill::UndoSpecials: return UseBossSkill1();
        // The throws start after 0.45 s and the first jolt of the scene after 0.55 s, so the
        // shaking sets in a tenth of a second after the throws.
        case BossSkill::ThrowBrambles:
            run(sequence(delay(0.45f), call([this] { UseBossSkill2(); })));
            return shakeScene();
        case BossSkill::ThrowPebbles: return run(sequence(delay(0.67f), call([this] { UseBossSkill3(); })));
        case BossSkill::RaiseMud: return run(sequence(delay(0.8f), call([this] { UseBossSkill4(); })));
        default: return holdTouches(false);
    }
}

void qova_MoveMode::shakeScene() {
    qova_GameScene* scene = mapLayer->gameScene;
    if (!scene) return;
    std::vector<ActionPtr> steps;
    steps.push_back(delay(0.55f));
    // The targets are absolute positions. The last one has to be the origin, or the scene would
    // stay shifted after the shaking.
    for (const Vec2& to : {Vec2(10, -10), Vec2(-10, 10), Vec2(5, -5), Vec2(-5, 5), Vec2(5, -5), Vec2(0, 0)})
        steps.push_back(moveTo(0.06f, to));
    scene->run(sequence(std::move(steps)));
}

// Works in place on the pieces that are there, sparing colour bombs. Nothing is in the air
// afterwards, so the touches are given back in the same call.
void qova_MoveMode::UseBossSkill1() {
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        if (!piece.isSpecial() || piece.isColourBomb()) continue;
        piece.RemoveSkill();
        playEffect("boosA_skill", "boosA_Skill", piece.position());
    }
    holdTouches(false);
}

// Picks by chance among normal pieces that lie free of attachments, are not special and not yet
// selected, and can be hit by lightning. Returns null when none is left. A caller that wants
// several different pieces must select each one before it asks again.
qova_GameObj* qova_MoveMode::RandomObj() const {
    std::vector<qova_GameObj*> plain;
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        const OBJ& kind = piece.GetOBJ();
        if (!mapLayer->subjoinMatrix[piece.place()] && kind.normal && !piece.isSpecial() &&
            !piece.getisSelected() && kind.hitByLightning)
            plain.push_back(&piece);
    }
    if (plain.empty()) return nullptr;
    return plain[generator().below(static_cast<int>(plain.size()))];
}

// From the boss to the piece, on the board's own ground.
bool qova_MoveMode::throwAt(const char* picture, float drop, bool withSound,
                            void (qova_MoveMode::*land)(Node&, const WeakPtr<qova_GameObj>&)) {
    // Both are checked before anything is changed. On false no projectile exists and the landing
    // callback will not come, which UseBossSkill2() relies on.
    qova_GameObj* target = RandomObj();
    qova_GameBoss* attacker = boss();
    if (!target || !attacker) return false;
    target->setisSelected(true);

    const Vec2 boss = UserData::sharedUserData()->getBossPosition();
    const Node& stage = *attacker->parent();
    // The boss's position counts in its parent's coordinates while the projectile is a child of
    // the board, hence the way through world coordinates. With a height of 200, a scale of 0.5 and
    // a drop of 10 the throw starts 50 - 10 = 40 above that position.
    const Vec2 start = mapLayer->toLocal(
        stage.toWorld(boss + Vec2(0, attacker->size().height * attacker->scale().y / 2 - drop)));
    const Vec2 end = target->position();
    Sprite* projectile = Sprite::create(picture);
    projectile->setPosition(start);
    projectile->setScale(mapLayer->cellSize / kDrawnCellSize);
    mapLayer->addChild(projectile, kProjectileZ);

    // The target may be gone before the throw lands, so only a weak pointer travels along. The
    // projectile can be captured plainly, because the action runs on the projectile itself.
    const WeakPtr<qova_GameObj> weakTarget(target);
    projectile->run(sequence(flight(start, end, *target), call([this, projectile, weakTarget, land] {
                                 (this->*land)(*projectile, weakTarget);
                             })));
    if (withSound) playSound("boss_skill");
    target->run(delay(kTargetHold), actionTag::kMove);
    // Keeps the target out of the line scan during the flight. CheckAndRemoveChain() ends the
    // exemption, but not while the board still has moves under way.
    target->setIgnoreCheck(true);
    return true;
}

void qova_MoveMode::UseBossSkill2() {
    int thrown = 0;
    for (int i = 0; i < 2; ++i) thrown += throwAt("BOSS/qkl.png", 10, true, &qova_MoveMode::Q2Callback);
    for (int i = 0; i < 4; ++i) thrown += throwAt("BOSS/qkl.png", 10, false, &qova_MoveMode::Q1Callback);
    // The first landing gives the touches back. If no throw found a target there will be no
    // landing, so it has to happen here.
    if (thrown == 0) holdTouches(false);
}

// Here the touches come back as soon as the three are thrown, without waiting for a landing.
void qova_MoveMode::UseBossSkill3() {
    for (int i = 0; i < 3; ++i) throwAt("BOSS/xq.png", 25, true, &qova_MoveMode::Skill3Callback);
    holdTouches(false);
}

void qova_MoveMode::UseBossSkill4() {
    // The order counts when targets are scarce: with a single suitable piece on the board only
    // "S2" appears.
    for (const char* key : {"S2", "S", "S"}) {
        qova_GameObj* target = RandomObj();
        if (!target) continue;
        target->setisSelected(true);
        qova_GameObj* mud = replace(*target, key);
        mud->playArmature("Emerge");
    }
    holdTouches(false);
}

qova_GameObj* qova_MoveMode::replace(qova_GameObj& old, std::string_view key) {
    // Keeps the old piece alive until the function returns, even if the board held the last
    // reference to it.
    const RefPtr<qova_GameObj> keep(&old);
    qova_GameObj* piece = mapLayer->addPiece(old.place(), pieceIdentifier(key));
    old.removeFromParent();
    return piece;
}

// The throw lands, unless its target has left the board meanwhile.
qova_GameObj* qova_MoveMode::landThrow(Node& projectile, const WeakPtr<qova_GameObj>& target,
                                       std::string_view key, std::string_view movement,
                                       std::string_view sound) {
    // Comes before the checks, so that a throw whose target has vanished gives the touches back as
    // well.
    holdTouches(false);
    // This runs inside the projectile's own action, so the projectile must outlive its removal
    // from the board.
    const RefPtr<Node> keep(&projectile);
    projectile.removeFromParent();
    qova_GameObj* old = target.get();
    // A piece can still be alive and yet have lost its cell. Replacing it then would disturb
    // whatever holds that cell now.
    if (!old || mapLayer->objMatrix[old->place()] != old) return nullptr;
    qova_GameObj* piece = replace(*old, key);
    piece->setIgnoreCheck(true);
    if (!sound.empty()) playSound(sound);
    playEffect(movement, movement, piece->position());
    return piece;
}

void qova_MoveMode::Q1Callback(Node& projectile, const WeakPtr<qova_GameObj>& target) {
    landThrow(projectile, target, "Q", "boosB_Skill", "mons_attack_hit");
}

void qova_MoveMode::Q2Callback(Node& projectile, const WeakPtr<qova_GameObj>& target) {
    landThrow(projectile, target, "Q2", "boosB_Skill", "");
}

void qova_MoveMode::Skill3Callback(Node& projectile, const WeakPtr<qova_GameObj>& target) {
    landThrow(projectile, target, "X", "boosC_Skill", "bangbang");
}
