// What reading the player's state and loading the game's data cost.

#include <fstream>

#include <benchmark/benchmark.h>

#include "Classes/app/UINameUtil.h"
#include "Classes/data/ActionData.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_BossData.h"
#include "Classes/data/qova_ComboData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_EnvData.h"
#include "Classes/data/qova_GameObjData.h"
#include "Classes/data/qova_GamePropData.h"
#include "Classes/data/qova_GameSubjoinData.h"
#include "Classes/data/qova_GridData.h"
#include "Classes/data/qova_HeroData.h"
#include "Classes/data/qova_LayoutData.h"
#include "Classes/data/qova_LevelData.h"
#include "Classes/data/qova_LevelMapData.h"
#include "Classes/data/qova_rateData.h"
#include "Classes/economy/qova_PetData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "tests/support/Stage.h"

namespace {

// Gives the reads a well-filled state to work on: a score and two stars for each level from 1 to
// 75, with the gold and the lives changed as well.
void playToTheLastLevel(UserData& user) {
    for (int level = 1; level <= 75; ++level) {
        user.SetLevelScore(level, 12345);
        user.SetLevelStarNum(level, 2);
    }
    user.SetUnlockLevel(75);
    user.addGold(500);
    user.reduceLives(30);
}

// The reader is a plain function pointer, to which the lambdas below convert because they capture
// nothing. DoNotOptimize keeps the compiler from dropping a read whose result is not used.
void playerState(benchmark::State& state, int (*read)(UserData&)) {
    const test::Rig rig;
    UserData& user = *UserData::sharedUserData();
    playToTheLastLevel(user);
    for (auto _ : state) benchmark::DoNotOptimize(read(user));
}
BENCHMARK_CAPTURE(playerState, gold, [](UserData& user) { return user.GetUserGold(); });
BENCHMARK_CAPTURE(playerState, lives, [](UserData& user) { return user.GetUserLives(); });
BENCHMARK_CAPTURE(playerState, highScore, [](UserData& user) { return user.GetLevelHighScore(42); });
BENCHMARK_CAPTURE(playerState, recoverTime, [](UserData& user) { return user.GetLifeRecoverTime(); });

// Destroys and reloads the tables one at a time, in the order of the list: a fold over the comma
// runs from left to right, so one table is finished before the next is destroyed.
template <class... Tables>
void loadAnew() {
    const auto load = [](auto* table) {
        // Decided for each table at compile time. One without initData is only fetched again
        // through get().
        if constexpr (requires { table->initData(); }) table->initData();
    };
    ((Shared<Tables>::destroy(), load(Shared<Tables>::get())), ...);
}

void allTablesAndALevel(benchmark::State& state) {
    const test::Rig rig;
    for (auto _ : state) {
        loadAnew<qova_ConfigData, qova_GridData, qova_GameObjData, qova_GameSubjoinData, ActionData,
                 qova_GamePropData, qova_ComboData, qova_BossData, qova_HeroData, qova_LayoutData,
                 qova_LevelMapData, qova_EnvData, qova_rateData, UINameUtil, qova_PetData,
                 qova_PromotionData>();
        // The level comes after the tables, in the same timed iteration. A refusal marks the run
        // as failed, so that it cannot pass for a quick load.
        if (!qova_LevelData::getInstance()->InitLveleData(1)) state.SkipWithError("level 1 was refused");
    }
}
BENCHMARK(allTablesAndALevel)->Unit(benchmark::kMillisecond);

// By this process, to any file, as the kernel counts them.
double bytesWritten() {
    // The file holds pairs of a name, with its colon, and a number.
    std::ifstream counters("/proc/self/io");
    for (std::string name; counters >> name;) {
        // The number is read before the name is compared, so that a pair that does not match is
        // still consumed whole and the next turn starts at a name.
        if (double value = 0; counters >> value && name == "wchar:") return value;
    }
    // NaN is unequal even to itself, so without the counter the comparison that ends
    // secondOnTheMap reports an error instead of passing unnoticed.
    return NAN;
}

// All that the map asks for once a second, while no life is due and the date stays the same.
void secondOnTheMap(benchmark::State& state) {
    test::Rig rig;
    UserData& user = *UserData::sharedUserData();
    qova_PromotionData& promotion = *qova_PromotionData::SharedPromotionData();
    playToTheLastLevel(user);
    const auto second = [&] {
        user.getGetAwardsDay();
        benchmark::DoNotOptimize(user.GetUserLives() + user.GetMaxLives() + user.GetLifeRecoverTime() +
                                 user.GetLastUseLifeTime() + user.GetUserGold());
        if (!promotion.isUnderUnlimitedLifeStatus()) promotion.clearUnlimitedLifeStartTime();
        rig.tick(1, 0);
    };

    // Taken after the state is set up, so that what was written up to here is not put down to the
    // first second.
    const double atFirst = bytesWritten();
    // The first second runs untimed and may still write. From the settled figure on, one more byte
    // fails the run.
    second();
    const double settled = bytesWritten();
    for (auto _ : state) second();
    state.counters["bytesInTheFirstSecondOnly"] = settled - atFirst;
    if (bytesWritten() != settled) state.SkipWithError("reading went on writing to the disk");
}
BENCHMARK(secondOnTheMap)->Unit(benchmark::kMicrosecond);

}  // namespace
