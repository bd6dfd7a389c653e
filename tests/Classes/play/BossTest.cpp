// A boss level through real touches: the boss counts down, attacks the board and hands the touches back, is
// hurt by what the player removes, and falls or wins. Also the boss and the hero on their own.
#include <map>

#include "Classes/app/Tags.h"
#include "Classes/board/qova_GameBoss.h"
#include "Classes/board/qova_GameHero.h"
#include "Classes/tutorial/qova_ContinueLayer.h"
#include "Classes/tutorial/qova_LoseLayer.h"
#include "Classes/tutorial/qova_WinLayer.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using namespace engine;

// A swap of (0, 2) with (0, 3) lines up three of A in the top row; the Bs keep a move on the board. The
// specials give the badger something to undo.
Drawing bossLevel(const std::string& key, int health,
                  Rows board = {"A A ? A ?", "? B- ? ? ?", "B B ? B ?", "? ? Co ? ?", "? ? ? ? ?"}) {
    return {.board = std::move(board),
            .targetType = TargetType::Boss,
            .target = fmt::format(R"({{"{}":{}}})", key, health)};
}

// Dandelions only: they match, but none of them is a plain piece that a boss could hit.
Drawing dandelions(const std::string& key) {
    Drawing drawing =
        bossLevel(key, 100000,
                  {"Ka Ka Kb Ka Kc", "Kd Ke Kf Kd Ke", "Kb Kb Kc Kb Kf", "Kc Kd Ke Kf Kd", "Ke Kf Kd Ke Kc"});
    drawing.spawn = {{"K", 100}};
    drawing.ranges = {{"K", {30, 30}}};
    return drawing;
}

class BossFight : public GameStage {
protected:
    Play& start(const Drawing& drawing) {
        play_.emplace(*this, drawing, Play::Host::PlayScene);
        return *play_;
    }
    qova_GameLayer& level() { return play_->level(); }
    qova_GameScene& playScene() { return *play_->board().gameScene; }
    qova_GameBoss& boss() { return *level().boss; }
    void lineUp() { play_->drag({0, 2}, {0, 3}); }

    // Until the attack has done its work and the board is still.
    void settle() {
        ASSERT_TRUE(waitUntil([&] { return playScene().takesMoves() && !boss().getIsAttack(); }, 15));
        play_->rest();
        ASSERT_TRUE(waitUntil([&] { return playScene().takesMoves(); }, 10));
    }
    int countOf(std::string_view key) const { return play_->board().countPieces(key); }
    int specials() const {
        int found = 0;
        for (const qova_GameObj& piece : play_->board().objMatrix)
            found += piece.isSpecial() && !piece.isColourBomb();
        return found;
    }
    void waitForDialog(int tag) {
        ASSERT_TRUE(waitUntil([&] { return scene().findChild(tag) != nullptr; }, 30)) << tag;
        wait(0.6f);
    }

    std::optional<Play> play_;
};

TEST_F(BossFight, TheTitleLoadsEveryBossWithItsMovementsAndEffects) {
    loadGame();
    const std::vector<Boss>& bosses = qova_BossData::SharedBossData()->GetBossData();
    ASSERT_EQ(bosses.size(), 4u);
    for (const Boss& record : bosses) {
        const RefPtr<Armature> figure(Armature::create(record.armature));
        for (const char* movement : {"Standby", "Attack", "Smitten", "Death"})
            EXPECT_TRUE(figure->hasMovement(fmt::format("{}_{}", record.armature, movement)))
                << record.armature;
    }
    for (const auto& [armature, movement] : {std::pair{"boosA_skill", "boosA_Skill"},
                                             {"boosB_Skill", "boosB_Skill"},
                                             {"boosC_Skill", "boosC_Skill"}})
        EXPECT_TRUE(RefPtr<Armature>(Armature::create(armature))->hasMovement(movement)) << armature;
}

TEST_F(BossFight, CountsDownToItsAttackAndLosesHealthAsDamageArrives) {
    loadGame();
    Boss record = qova_BossData::SharedBossData()->GetBossByKey("C");
    record.cooldown = 3;
    record.fullHealth = record.health = record.pendingHealth = 10;
    qova_GameBoss* boss = add(qova_GameBoss::create(record), {300, 600});
    boss->InitBloodLine();
    boss->InitCDLabel();
    EXPECT_EQ(boss->countdownText(), "3");

    std::vector<bool> attacks;
    std::vector<std::string> shown;
    for (int move = 0; move < 6; ++move) {
        attacks.push_back(boss->upSkill());
        shown.push_back(boss->countdownText());
    }
    EXPECT_THAT(attacks, testing::ElementsAre(false, false, true, false, false, true));
    EXPECT_THAT(shown, testing::ElementsAre("2", "1", "3", "2", "1", "3"));

    EXPECT_TRUE(boss->upBlood2(4));
    EXPECT_EQ(boss->getBlood2(), 6);
    std::vector<bool> alive;
    std::vector<float> bar;
    for (int hit = 0; hit < 3; ++hit) {
        alive.push_back(boss->upBlood(4));
        bar.push_back(boss->healthPercent());
    }
    EXPECT_THAT(alive, testing::ElementsAre(true, true, false));
    EXPECT_THAT(bar, testing::ElementsAre(testing::FloatNear(60, 0.01f), testing::FloatNear(20, 0.01f), 0));
    EXPECT_EQ(boss->getBlood(), -2);

    // A hit while it attacks is shrugged off, and the attack ends in standby.
    boss->Attack();
    boss->beAttack();
    EXPECT_FALSE(boss->getIsBeAttack());
    EXPECT_EQ(boss->armature()->movement(), "crow_Attack");
    ASSERT_TRUE(waitUntil([&] { return !boss->getIsAttack(); }, 3));
    EXPECT_EQ(boss->armature()->movement(), "crow_Standby");
    boss->beAttack();
    EXPECT_TRUE(boss->getIsBeAttack());
    ASSERT_TRUE(waitUntil([&] { return !boss->getIsBeAttack(); }, 3));
    EXPECT_EQ(boss->armature()->movement(), "crow_Standby");

    boss->PlayDied();
    boss->Attack();
    boss->beAttack();
    boss->playArmature("Standby");
    EXPECT_EQ(boss->armature()->movement(), "crow_Death");
    EXPECT_FALSE(boss->getIsAttack());
}

TEST_F(BossFight, EveryAttackPlaysToItsEndWhateverHitsTheBossMeanwhile) {
    loadGame();
    qova_GameBoss* boss =
        add(qova_GameBoss::create(qova_BossData::SharedBossData()->GetBossByKey("C")), {300, 600});
    for (int attack = 1; attack <= 2; ++attack) {
        SCOPED_TRACE(attack);
        boss->Attack();
        EXPECT_TRUE(boss->getIsAttack());
        tick(5);
        boss->beAttack();
        EXPECT_FALSE(boss->getIsBeAttack());
        EXPECT_EQ(boss->armature()->movement(), "crow_Attack");
        ASSERT_TRUE(waitUntil([&] { return !boss->getIsAttack(); }, 3));
        EXPECT_EQ(boss->armature()->movement(), "crow_Standby");
    }
}

// No screen shows the hero: this is where it plays.
TEST_F(BossFight, TheHeroPlaysAMovementOnlyWhenItIsNotPlayingAlready) {
    loadGame();
    qova_HeroData::SharedHeroData()->initData();
    const Hero& record = qova_HeroData::SharedHeroData()->GetHeroByIndex(1001);
    qova_GameHero* hero = add(qova_GameHero::create(record), {360, 500});
    EXPECT_EQ(hero->armature()->movement(), record.idleMovement);
    EXPECT_TRUE(hero->armature()->isPlaying());

    hero->playAnim(record.winMovement);
    tick(20);
    const Pose midway = hero->armature()->poseOf("body");
    hero->playAnim(record.winMovement);
    EXPECT_EQ(hero->armature()->poseOf("body").position, midway.position);
    ASSERT_TRUE(waitUntil([&] { return !hero->armature()->isPlaying(); }, 3));
    hero->playAnim(record.winMovement);
    EXPECT_TRUE(hero->armature()->isPlaying());
    // An id that no row has gives the last hero.
    EXPECT_EQ(qova_HeroData::SharedHeroData()->GetHeroByIndex(7).armatureName, record.armatureName);
}

TEST_F(BossFight, EachAttackChangesTheBoardAndHandsTheTouchesBack) {
    using Counts = std::map<std::string, int>;
    struct Case {
        const char* key;
        Counts after;  // of specials ("-"), brambles, pebbles and mud
    };
    const Case cases[] = {
        {"A", {{"-", 0}, {"Q2", 0}, {"Q", 0}, {"X", 0}, {"S2", 0}, {"S", 0}}},
        {"B", {{"-", 2}, {"Q2", 2}, {"Q", 4}, {"X", 0}, {"S2", 0}, {"S", 0}}},
        {"C", {{"-", 2}, {"Q2", 0}, {"Q", 0}, {"X", 3}, {"S2", 0}, {"S", 0}}},
        {"D", {{"-", 2}, {"Q2", 0}, {"Q", 0}, {"X", 0}, {"S2", 1}, {"S", 2}}},
    };
    for (const Case& fight : cases) {
        SCOPED_TRACE(fight.key);
        start(bossLevel(fight.key, 100000));
        boss().setSkillCD(1);
        const std::string armature = boss().GetBoss().armature;
        lineUp();
        ASSERT_TRUE(waitUntil([&] { return boss().armature()->movement() == armature + "_Attack"; }, 5));
        // The badger's attack is over at once; the others are still to land.
        EXPECT_EQ(playScene().takesMoves(), fight.key == std::string("A"));
        settle();

        Counts counts{{"-", specials()}};
        for (const char* key : {"Q2", "Q", "X", "S2", "S"}) counts[key] = countOf(key);
        EXPECT_EQ(counts, fight.after);
        EXPECT_EQ(playScene().position(), Vec2());
        EXPECT_EQ(boss().armature()->movement(), armature + "_Standby");
        EXPECT_EQ(boss().countdownText(), "1");

        // The next move is taken, and counted.
        const int movesLeft = level().movesLeft;
        const std::vector<playtest::Swap> swaps = playtest::legalSwaps(play_->board());
        ASSERT_FALSE(swaps.empty());
        playtest::makeSwap(*this, play_->board(), swaps.front());
        play_->rest();
        EXPECT_EQ(level().movesLeft, movesLeft - 1);
        settle();
    }
}

TEST_F(BossFight, AnAttackWithNothingToHitStillHandsTheTouchesBack) {
    for (const char* key : {"A", "B", "C", "D"}) {
        SCOPED_TRACE(key);
        start(dandelions(key));
        boss().setSkillCD(1);
        const std::string attack = boss().GetBoss().armature + "_Attack";
        lineUp();
        ASSERT_TRUE(waitUntil([&] { return boss().armature()->movement() == attack; }, 5));
        settle();
        EXPECT_EQ(countOf("Q2") + countOf("Q") + countOf("X") + countOf("S2") + countOf("S"), 0);
        EXPECT_TRUE(playScene().takesMoves());
    }
}

// A throw flies as the pieces fly, without a spin: one at a piece that an attachment spared late in its line
// lands 0.2 s later for each place before it.
TEST_F(BossFight, AThrowAtAPieceLateInItsLineLandsLaterAndDoesNotSpin) {
    Drawing drawing = dandelions("C");
    drawing.board[4] = "Ke Kf B Ke Kc";
    std::vector<int> flights;
    for (const int place : {0, 3}) {
        SCOPED_TRACE(place);
        start(drawing);
        boss().setSkillCD(1);
        lineUp();
        ASSERT_TRUE(waitUntil([&] { return boss().armature()->movement() == "crow_Attack"; }, 5));
        play_->at({4, 2})->setRemoveNum(place);

        const int attacked = frames;
        bool seen = false;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (Node* child : play_->board().children()) {
                    const auto* pebble = dynamic_cast<const Sprite*>(child);
                    if (!pebble || pebble->picture() != pictures().get("BOSS/xq.png")) continue;
                    seen = true;
                    EXPECT_EQ(pebble->rotation(), 0);
                }
                return countOf("X") == 1;
            },
            5));
        EXPECT_TRUE(seen);
        flights.push_back(frames - attacked);
        settle();
    }
    EXPECT_NEAR(flights[1] - flights[0], 0.6f / playtest::kFrame, 2);
}

TEST_F(BossFight, PlainPiecesHurtTheBossAndItsFallWinsTheLevel) {
    start(bossLevel("A", 25));
    lineUp();
    ASSERT_TRUE(waitUntil([&] { return level().isBossDead; }, 10));
    EXPECT_TRUE(boss().isDead());
    EXPECT_LE(boss().getBlood(), 0);
    EXPECT_EQ(boss().armature()->movement(), "badger_Death");
    waitForDialog(dialogTag::kWin);
    EXPECT_EQ(user().GetUnlockLevel(), 2);
}

// The last move's pieces are still on their way from the bottom of a tall board when the moves have run out,
// and the last of them fells the boss.
TEST_F(BossFight, ABossFelledByTheLastMoveWinsTheLevel) {
    Drawing drawing = bossLevel("A", 100000,
                                {"? ? ? ? ?", "B B ? B ?", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?",
                                 "? ? ? ? ?", "? ? A ? ?", "A A ? A A"});
    drawing.limit = 1;
    start(drawing);
    play_->drag({7, 2}, {8, 2});
    ASSERT_TRUE(waitUntil([&] { return boss().getBlood2() < boss().getBlood(); }, 2));
    Boss& record = boss().GetBoss();
    record.health -= record.pendingHealth;
    record.pendingHealth = 0;
    waitForDialog(dialogTag::kWin);
    EXPECT_EQ(scene().findChild(dialogTag::kContinue), nullptr);
    EXPECT_TRUE(level().isBossDead);
}

TEST_F(BossFight, ABossThatOutlastsTheMovesLosesTheLevel) {
    Drawing drawing = bossLevel("D", 100000);
    drawing.limit = 1;
    start(drawing);
    lineUp();
    play_->rest();
    // What was sent lands.
    EXPECT_LT(boss().getBlood2(), 100000);
    ASSERT_TRUE(waitUntil([&] { return boss().getBlood() == boss().getBlood2(); }, 5));
    waitForDialog(dialogTag::kContinue);
    tap(*scene().findNode("btn_end"));
    // It gloats as the dialog comes.
    ASSERT_TRUE(waitUntil([&] { return scene().findChild(dialogTag::kLose) != nullptr; }, 5));
    EXPECT_EQ(boss().armature()->movement(), "toad_Attack");
    EXPECT_EQ(user().getLevelLoseTimes(1), 1);
    EXPECT_FALSE(boss().isDead());
}

}  // namespace
}  // namespace test
