// The tutorials: the index, a level's script and a level's story, each read from the input and run as far as
// it goes, with a player who taps and swaps wherever a step asks.
#include "Classes/data/UserData.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/io/Files.h"
#include "tests/Classes/support/Play.h"
#include "tests/fuzz/Harness.h"
#include "tools/playtest/Player.h"

namespace {

using namespace engine;

constexpr const char* kIndex = "JSON/tutorial.json";
constexpr const char* kOwnIndex = R"({"tutorialLevelID": [1], "dialogLevelID": [1]})";
constexpr int kMostTurns = 20;
// Coarser frames than a phone's, so that a script is played out in fewer of them; a host may step this far.
constexpr float kCoarseFrame = 1.0f / 20;

const test::Drawing kBoard{.board = {"?????", "?????", "??A??", "AA?A?", "?????"}};

// Plays the level under its script until the script ends, the level does, or the turns run out.
void playScript(test::Rig& rig) {
    std::unique_ptr<test::Play> play;
    try {
        play = std::make_unique<test::Play>(rig, kBoard, test::Play::Host::PlayScene);
    } catch (const std::runtime_error&) {
        // A script may keep the intro waiting for a tap.
    }
    const WeakPtr<qova_GameScene> scene(playtest::playScene());
    playtest::Player player(rig, 1);
    for (int turn = 0; turn < kMostTurns && scene && scene.get() == playtest::playScene(); ++turn) {
        if (qova_TutorialManager::getInstance()->isTutorialEnd()) break;
        if (player.followTutorial(*scene)) continue;
        qova_MapLayer& board = *scene->getMapLayer();
        playtest::waitForRest(rig, board);
        const auto swaps = playtest::legalSwaps(board);
        if (!swaps.empty()) playtest::makeSwap(rig, board, swaps[turn % swaps.size()]);
        rig.tap({360, 640});
        rig.wait(0.5f);
    }
}

// Shows level 1's story on an empty scene and taps through it.
void readStory(test::Rig& rig) {
    if (!qova_TutorialManager::getInstance()->startLevelDialog(1)) return;
    for (int turn = 0; turn < kMostTurns && !qova_TutorialManager::getInstance()->isTutorialEnd(); ++turn) {
        rig.wait(0.5f);
        rig.tap({360, 640});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::Rig& rig = fuzz::rig();
    rig.frameTime = kCoarseFrame;
    std::string_view input = fuzz::text(data, size);
    const int file = fuzz::takeByte(input) % 3;

    fuzz::write(kIndex, file == 0 ? input : kOwnIndex);
    // Without its own script, level 1 has the shipped one.
    static const std::string shipped =
        files().read((test::bakedResources() / "JSON/tutorial_0001.json").string()).value_or("");
    fuzz::write("JSON/tutorial_0001.json", file == 1 ? input : std::string_view(shipped));
    if (file == 2) fuzz::write("JSON/dialog_0001.json", input);
    qova_TutorialManager::destroyInstance();
    UserData::sharedUserData()->SetSelectLevel(1);
    UserData::sharedUserData()->setBoolWithKey("LV_1_DIALOG", true);

    director().replaceScene(Scene::create());
    rig.tick();
    if (file == 2) {
        readStory(rig);
    } else {
        playScript(rig);
    }
    qova_TutorialManager::getInstance()->abandonTutorial();
    director().replaceScene(Scene::create());
    rig.tick(2);
    fuzz::forgetMisses();
    return 0;
}
