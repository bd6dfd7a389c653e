// A boss level: the boss stands on its mound above the board, every plain piece that goes flies at it and
// hurts it, and the level is won when it falls.
#include "Classes/play/qova_GameLayer.h"

#include "Classes/app/Sound.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/play/qova_GameScene.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

constexpr int kBossZ = 200;
constexpr int kFlightTag = 732;
constexpr float kDeathWait = 3;
// The boss fills the goal's plaque, with its health on the plaque's tag.
constexpr float kBossScale = 0.6f;

std::string portraitOf(const Boss& boss) {
    return fmt::format("BOSS/{}.png", boss.armature);
}

// The taller bosses stand further down, so that all their feet are on the mound.
Vec2 standingOffset(const Boss& boss) {
    if (boss.key == "A" || boss.key == "D") return {0, -40};
    if (boss.key == "B" || boss.key == "C") return {0, -20};
    return {};
}

}  // namespace

void qova_GameLayer::InitBossTarget() {
    const std::vector<targetNum>& bosses = qova_LevelData::getInstance()->GetTargetBoss();
    if (bosses.empty()) return;
    Boss record = qova_BossData::SharedBossData()->GetBossByKey(bosses.front().key);
    record.fullHealth = record.health = record.pendingHealth = bosses.front().count;
    boss = qova_GameBoss::create(record);
    boss->setAnchor({0.5f, 0});
    boss->setScale(kBossScale);
    boss->InitBloodLine();
    boss->InitCDLabel();

    Node& stage = find("game_stage");
    const Vec2 standing = stage.parent()->toLocal(stage.worldPosition()) + standingOffset(record);
    boss->setPosition(standing);
    stage.parent()->addChild(boss, kBossZ);
    UserData::sharedUserData()->setBossPosition(standing);

    // The boss itself takes the place of its picture, and its health bar that of the caption.
    find("game_target_caption").setVisible(false);

    const std::string backdrop =
        qova_ConfigData::SharedConfigData()->getValueByKey(fmt::format("{}_scene", record.armature), "");
    if (!backdrop.empty()) {
        stage.setVisible(false);
        find<ImageView>("top_bg").setPicture(backdrop);
    }
}

void qova_GameLayer::addIntroBoss(Node& holder) const {
    if (!boss) return;
    Sprite* portrait = Sprite::create(portraitOf(boss->GetBoss()));
    portrait->setPosition({holder.size().width / 2, holder.size().height * 0.62f});
    holder.addChild(portrait);
}

// Only what is plain does harm, and nothing is sent once enough is on its way.
void qova_GameLayer::sendToBoss(const qova_GameObj& piece) {
    if (!boss || !piece.isNormalObj() || isBossDead || boss->getBlood2() <= 0) return;
    qova_GameObj* copy =
        qova_GameObj::create(0, 0, pieceIdentifier(piece.kindKey(), piece.GetOBJ().colourNumber), false);
    if (copy->numLabel) copy->numLabel->setVisible(false);
    const int damage = piece.getScore();
    copy->setScore(damage);
    const Vec2 from = toLocal(piece.worldPosition());
    copy->setPosition(from);
    copy->setScale(piece.getScaleFactor());
    addChild(copy);
    boss->upBlood2(damage);

    const Node& stage = *boss->parent();
    const Vec2 to = toLocal(stage.toWorld(UserData::sharedUserData()->getBossPosition() +
                                          Vec2(0, boss->size().height * boss->scale().y / 2)));
    const bool lastFirst = from.x < to.x && piece.getRemoveNumType() != 0;
    const int lateness = lastFirst ? piece.getRemoveCount() - piece.getRemoveNum() : piece.getRemoveNum();
    copy->run(sequence(flight(from, to, copy->scale().x, lateness),
                       call([this, damage] { boosTargetCallback(damage); }), removeSelf()),
              kFlightTag);
}

void qova_GameLayer::boosTargetCallback(int damage) {
    boss->upBlood(damage);
    boss->beAttack();
    if (boss->getBlood() > 0) return;
    playSound(boss->GetBoss().deathSound);
    if (std::exchange(isBossDead, true)) return;
    gameScene->setTouchEnabled(false);
    boss->playArmature("Death");
    boss->PlayDied();
    scheduleOnce(&qova_GameLayer::deathOver, kDeathWait);
}

bool qova_GameLayer::isBossBeingHit() const {
    return boss && !isBossDead && boss->getBlood2() < boss->getBlood();
}

// The player has run out of moves.
void qova_GameLayer::bossGloats() {
    boss->Attack();
    playSound(boss->GetBoss().victorySound);
}
