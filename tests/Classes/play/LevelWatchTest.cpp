// The random player's watch over a level and its dialogs, on the play screen through real touches: it is
// quiet through the dialogs that the game opens over a timed level, whichever way they go, and speaks up for
// a level that is held with no dialog to hold it, and for a clock that runs under a dialog.
#include "tools/playtest/LevelWatch.h"

#include "Classes/app/Tags.h"
#include "Classes/tutorial/qova_PauseLayer.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kMallet = 1;
constexpr int kPauseZ = 501;

// No line anywhere, and the Bs keep a move on the board.
Drawing timedBoard() {
    return {.board = {"A ? ? A ?", "? ? A ? ?", "B B ? B ?", "? ? ? ? A", "? ? ? ? ?"},
            .mode = LevelMode::Time,
            .limit = 60};
}

class LevelWatch : public GameStage {
protected:
    // A timed level whose clock runs.
    void start() {
        user().SetUnlockLevel(7, true);
        play_.emplace(*this, timedBoard(), Play::Host::PlayScene);
        play_->swap({2, 3}, {2, 2});
    }
    qova_GameLayer& level() { return play_->level(); }
    qova_GameScene& playScene() { return *play_->board().gameScene; }
    Node& named(std::string_view name) {
        if (Node* found = scene().findNode(name)) return *found;
        throw std::runtime_error("nothing is named " + std::string(name));
    }

    // Looked at every third frame, as the monkey looks; each fault once.
    std::vector<std::string> watch(float seconds) {
        std::vector<std::string> faults;
        for (int frame = 1; frame <= static_cast<int>(seconds / frameTime); ++frame) {
            tick();
            if (frame % 3 != 0) continue;
            for (std::string& fault : watch_.look(scene(), 3 * frameTime)) {
                if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(std::move(fault));
            }
        }
        return faults;
    }

    std::optional<Play> play_;
    playtest::LevelWatch watch_;
};

TEST_F(LevelWatch, IsQuietThroughThePauseAndTheShopsAndTheirWaysOut) {
    struct Case {
        const char* name;
        int gold;
        std::function<void()> open;
        playtest::Screen opened;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the pause, resumed", 0, [this] { tap(named("PauseBtn")); }, playtest::Screen::Pause,
         [this] { tap(named("btn_resume")); }},
        {"the booster shop, closed", 0, [this] { tap(named("Panel_game_cell_1")); },
         playtest::Screen::BoosterShop, [this] { tap(named("common_btn_close")); }},
        {"the booster shop, a pack bought", 100, [this] { tap(named("Panel_game_cell_1")); },
         playtest::Screen::BoosterShop, [this] { tap(named("btn_prop_purchase")); }},
        {"the gold shop over the booster shop, both closed", 0,
         [this] {
             tap(named("Panel_game_cell_1"));
             wait(1);
             tap(named("btn_prop_purchase"));
         },
         playtest::Screen::GoldShop,
         [this] {
             tap(*scene().findChild(dialogTag::kGoldShop)->findNode("common_btn_close"));
             wait(1);
             tap(named("common_btn_close"));
         }},
    };
    start();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        user().SetUserGold(row.gold);
        user().SetPropCnt(kMallet, 0);
        level().updatePropStatus();
        play_->rest();
        const int left = level().timeLeft;
        row.open();
        EXPECT_THAT(watch(5), IsEmpty());
        EXPECT_EQ(playtest::currentScreen(), row.opened);
        row.leave();
        EXPECT_THAT(watch(3), IsEmpty()) << "the dialog going, and the clock running again";
        EXPECT_LT(level().timeLeft, left);
        EXPECT_TRUE(playScene().takesMoves());
    }
}

TEST_F(LevelWatch, SeesALevelHeldWithNoDialogAfterAShortGrace) {
    start();
    Node* holder = add(Node::create());
    level().holdFor(*holder);
    EXPECT_THAT(watch(playtest::LevelWatch::kHoldGrace - 0.5f), IsEmpty());
    EXPECT_THAT(watch(1), ElementsAre("the level is held with no dialog on screen"));
    holder->removeFromParent();
    EXPECT_THAT(watch(playtest::LevelWatch::kHoldGrace + 1), IsEmpty());
}

TEST_F(LevelWatch, SeesTheClockRunUnderADialogThatDoesNotHoldTheLevel) {
    start();
    qova_PauseLayer* dialog = qova_PauseLayer::create();
    ASSERT_NE(dialog, nullptr);
    dialog->setGameScene(&playScene());
    playScene().addChild(dialog, kPauseZ);
    EXPECT_THAT(watch(3), ElementsAre("the seconds ran down under the pause"));
}

}  // namespace
}  // namespace test
