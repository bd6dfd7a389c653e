// The four bosses and the hero as the player sees them, at rest and in the thick of their movements, with
// what the bosses throw. With PELLIWICK_PICTURES set to a folder it is saved there as bosses.png.
#include <cstdlib>

#include "Classes/board/qova_GameBoss.h"
#include "Classes/board/qova_GameHero.h"
#include "engine/scene/Layer.h"
#include "tests/Classes/support/Play.h"
#include "tests/support/DrawnStage.h"

namespace test {
namespace {

using namespace engine;

class BossPictureTest : public DrawnStage {};

TEST_F(BossPictureTest, EveryBossAndTheHeroStandOutFromTheDusk) {
    loadGame();
    qova_HeroData::SharedHeroData()->initData();
    add(ColourLayer::create({27, 88, 97}));

    // One row for each movement, each a moment after it started.
    const std::pair<const char*, int> moments[] = {
        {"Standby", 0}, {"Attack", 16}, {"Smitten", 4}, {"Death", 30}};
    std::vector<qova_GameBoss*> standing;
    for (int row = 0; row < 4; ++row) {
        int column = 0;
        for (const Boss& record : qova_BossData::SharedBossData()->GetBossData()) {
            Boss copy = record;
            copy.fullHealth = copy.health = copy.pendingHealth = 100;
            // Smaller than drawn, with room on the left for the countdown, as on the play screen.
            qova_GameBoss* boss = add(qova_GameBoss::create(copy), {64 + 172 * column++, 1040 - 220 * row});
            boss->setScale(0.75f);
            boss->InitBloodLine();
            boss->InitCDLabel();
            boss->upBlood(100 - 25 * (row + 1));
            boss->playArmature(moments[row].first);
            boss->armature()->pauseAt(static_cast<float>(moments[row].second));
            if (row == 0) standing.push_back(boss);
        }
    }
    qova_GameHero* hero =
        add(qova_GameHero::create(qova_HeroData::SharedHeroData()->GetHeroByIndex(1001)), {600, 90});
    hero->armature()->pauseAt(0);
    for (const auto& [picture, x] :
         {std::pair{"BOSS/qkl.png", 80}, {"BOSS/xq.png", 160}, {"BOSS/sl.png", 240}})
        add(Sprite::create(picture), {x, 120});
    tick();
    const Image picture = screenshot();

    // Each figure covers the middle of its room, and the dusk shows around it.
    for (const qova_GameBoss* boss : standing) {
        const Vec2 middle = boss->toWorld(boss->size().centre());
        EXPECT_FALSE(looksLike(pixelAt(middle), {27, 88, 97})) << boss->GetBoss().armature;
        EXPECT_TRUE(looksLike(pixelAt(boss->toWorld({2, 2})), {27, 88, 97})) << boss->GetBoss().armature;
    }
    EXPECT_FALSE(looksLike(pixelAt(hero->position() + Vec2(0, 60)), {27, 88, 97}));

    if (const char* folder = std::getenv("PELLIWICK_PICTURES")) {
        const std::filesystem::path to(folder);
        std::filesystem::create_directories(to);
        EXPECT_TRUE(picture.savePng(to / "bosses.png"));
    }
}

}  // namespace
}  // namespace test
