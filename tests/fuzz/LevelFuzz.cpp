// A level file, read and then played to its end on the play screen, as the bot plays it. A level that the
// reader takes must be won or lost in the end: one that holds the player where nothing is accepted, one that
// outlives its limit, and one that is won before the first move are findings. The bytes that follow the file
// seed the bot.
#include <fmt/format.h>

#include "Classes/app/Tags.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_LevelData.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "tests/Classes/support/Play.h"
#include "tests/fuzz/Harness.h"
#include "tools/playtest/Player.h"

namespace {

using namespace engine;

constexpr int kLevel = 1;
// Enough for most levels to end, few enough that an input with a long limit is played in about a second.
constexpr int kMostMoves = 24;
// Beyond its limit a level may still be finishing its cascade, its bonus or its boss's last blow.
constexpr float kEndingTime = 30;
// The bot's seed is taken from the input's last bytes, after this one, so the file itself can stay whole.
constexpr char kChoices = '\x1f';

void finding(std::string_view what) {
    std::fprintf(stderr, "finding: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

std::uint32_t seedOf(std::string_view choices) {
    std::uint32_t seed = 1;
    for (const char byte : choices) seed = seed * 31 + static_cast<std::uint8_t>(byte);
    return seed;
}

bool isOver(const qova_GameScene& scene) {
    const Scene& shown = *director().runningScene();
    return scene.getGameLayer()->isCompleted || shown.findChild(dialogTag::kContinue) ||
           shown.findChild(dialogTag::kLose);
}

void playOut(std::string_view choices) {
    test::Rig& rig = fuzz::rig();
    const LevelObjective objective = qova_LevelData::getInstance()->GetLevelTpye();
    director().replaceScene(qova_GameScene::scene());
    rig.tick(2);
    // A level that the play screen cannot build goes back to the map.
    const auto hasStartedOrLeft = [] {
        const qova_GameScene* scene = playtest::playScene();
        return !scene || scene->takesMoves();
    };
    if (!rig.waitUntil(hasStartedOrLeft, playtest::kPatience))
        finding("the level neither starts nor goes back to the map");
    qova_GameScene* scene = playtest::playScene();
    if (!scene) return;

    playtest::Player player(rig, seedOf(choices));
    const int start = rig.frames;
    int moves = 0;
    while (moves < kMostMoves && player.makeMove()) ++moves;
    if (moves == kMostMoves) {
        // Whatever its limit, a level that has had more moves and more time than that must have ended.
        const float played = static_cast<float>(rig.frames - start) * rig.frameTime;
        const bool isPastLimit = moves > objective.limit && played > static_cast<float>(objective.limit);
        if (isPastLimit && !rig.waitUntil([&] { return isOver(*scene); }, kEndingTime))
            finding("the level has outlived its limit");
        return;
    }
    if (!rig.waitUntil([&] { return isOver(*scene); }, kEndingTime))
        finding("the level takes no move and does not end");
    // Pieces that are dealt into empty cells may line up and score before the first move, but nothing else
    // can.
    const qova_GameLayer& level = *scene->getGameLayer();
    if (level.isCompleted && moves == 0 && level.score == 0)
        finding("the level is won before the first move");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::Rig& rig = fuzz::rig();
    static const bool loaded = [&] {
        test::loadGame();
        test::keepShippedTutorialsOut(rig, {kLevel});
        return true;
    }();
    (void)loaded;

    std::string_view input = fuzz::text(data, size);
    std::string_view choices;
    if (const auto split = input.rfind(kChoices); split != std::string_view::npos) {
        choices = input.substr(split + 1);
        input = input.substr(0, split);
    }
    fuzz::write(fmt::format("Level/{}.json", kLevel), input);
    director().replaceScene(Scene::create());
    rig.tick();
    UserData::sharedUserData()->SetSelectLevel(kLevel);
    if (qova_LevelData::getInstance()->InitLveleData(kLevel)) playOut(choices);
    director().replaceScene(Scene::create());
    rig.tick(2);
    fuzz::forgetMisses();
    return 0;
}
