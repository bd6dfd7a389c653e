// A level that ends while the player holds a booster or the pet, or while the bottle holds the pieces: the
// bar, the board and the stock are as they were whichever way it ends, and play goes on where it may.
#include "Classes/app/Tags.h"
#include "Classes/rules/Busy.h"
#include "Classes/tutorial/qova_ContinueLayer.h"
#include "Classes/tutorial/qova_PauseLayer.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"
#include "tools/playtest/Bot.h"

namespace test {
namespace {

using namespace engine;

constexpr int kMallet = 1;
constexpr int kBottle = 3;
constexpr int kWand = 4;

// A swap of (0, 2) with (0, 3) lines up three of A in the top row; nothing else lines up, and the Bs keep a
// move on the board.
Drawing lineOfA() {
    return {.board = {"A A ? A ?", "? ? ? ? ?", "B B ? B ?", "? ? ? ? ?", "? ? ? ? ?"}};
}

Drawing wonByTheLine() {
    Drawing drawing = lineOfA();
    drawing.targetType = TargetType::Pieces;
    drawing.target = R"({"A":3})";
    return drawing;
}

Drawing lastMove() {
    Drawing drawing = lineOfA();
    drawing.limit = 1;
    return drawing;
}

Drawing timed(int seconds) {
    Drawing drawing = lineOfA();
    drawing.mode = LevelMode::Time;
    drawing.limit = seconds;
    return drawing;
}

class PickAtLevelEnd : public GameStage {
protected:
    Play& start(const Drawing& drawing) {
        user().SetUnlockLevel(18, true);
        play_.emplace(*this, drawing, Play::Host::PlayScene);
        return *play_;
    }
    qova_GameLayer& level() { return play_->level(); }
    qova_GameScene& playScene() { return *play_->board().gameScene; }
    qova_MoveMode& rules() { return play_->rules(); }
    Node& slot(int booster) { return named(fmt::format("Panel_game_cell_{}", booster)); }
    Node& named(std::string_view name) {
        if (Node* found = scene().findNode(name)) return *found;
        throw std::runtime_error("nothing is named " + std::string(name));
    }
    Vec2 cell(Place at) { return play_->board().toWorld(play_->board().positionOfItem(at)); }

    // The last move, and the booster tapped as soon as the board lets it, before the level sees the end.
    void lineUpAndTap(int booster) {
        play_->drag({0, 2}, {0, 3});
        ASSERT_TRUE(waitUntil([&] { return !busy::forSwaps(play_->board()) && rules().isStill(); }, 5));
        tap(slot(booster));
    }
    void waitForDialog(int tag, float seconds = 30) {
        ASSERT_TRUE(waitUntil([&] { return scene().findChild(tag) != nullptr; }, seconds)) << tag;
        wait(0.6f);
    }

    int hiddenBoosters() {
        int found = 0;
        for (Node* child : level().children()) found += dynamic_cast<qova_GamePropObj*>(child) != nullptr;
        return found;
    }

    void expectNothingLeft() {
        EXPECT_EQ(level().findChild(qova_GameLayer::kAimingDimTag), nullptr) << "the dim";
        for (const int booster : {kMallet, kBottle, kWand}) {
            SCOPED_TRACE(booster);
            EXPECT_EQ(slot(booster).findChild(90000 + booster), nullptr) << "a cover";
            EXPECT_EQ(slot(booster).findChild(90100 + booster), nullptr) << "a light";
            EXPECT_EQ(slot(booster).opacity(), kOpaque);
        }
        EXPECT_EQ(level().getDragItem(), nullptr);
        EXPECT_EQ(level().selectedPropId, 0);
        EXPECT_EQ(hiddenBoosters(), 0);
        EXPECT_FALSE(playScene().isPropTouchBegan());
        EXPECT_TRUE(rules().shuffleList.empty()) << "pieces in the bottle";
        int lit = 0;
        for (const qova_GameGrid& square : play_->board().gridMatrix) lit += square.isGridSelected();
        EXPECT_EQ(lit, 0);
        for (const Place at : play_->board().places()) {
            SCOPED_TRACE(::testing::PrintToString(at));
            const qova_GameObj* piece = play_->at(at);
            ASSERT_NE(piece, nullptr) << "an empty cell";
            EXPECT_TRUE(piece->isVisible());
            EXPECT_FLOAT_EQ(piece->scale().x, piece->getScaleFactor());
            EXPECT_LT(glm::distance(piece->position(), play_->board().positionOfItem(at)), 0.01f);
        }
    }

    // Play goes on: the bar takes a pick again and the board a move.
    void expectPlayGoesOn(int stock) {
        EXPECT_TRUE(playScene().takesMoves());
        EXPECT_FALSE(user().getIsPropUsed());
        EXPECT_EQ(user().GetPropCnt(kMallet), stock) << "the stock";
        tap(slot(kMallet));
        EXPECT_TRUE(playScene().isPropTouchBegan()) << "a pick after the end";
        tap(slot(kMallet));
        EXPECT_FALSE(playScene().isPropTouchBegan());
        play_->rest();
        const std::vector<playtest::Swap> legal = playtest::legalSwaps(play_->board());
        ASSERT_FALSE(legal.empty());
        const int movesBefore = level().movesLeft;
        play_->swap(legal.front().from, legal.front().to);
        if (level().levelType.mode == LevelMode::Moves) {
            EXPECT_EQ(level().movesLeft, movesBefore - 1);
        }
    }

    std::optional<Play> play_;
};

// A level won or out of time puts an open pick away, and bought time finds the bar as it was. The last of
// the moves leaves nothing to pick with, so there the tap picks nothing.
TEST_F(PickAtLevelEnd, APickOpenWhenTheLevelEndsIsPutAwayUnpaid) {
    struct Case {
        const char* name;
        Drawing drawing;
        bool picks;
        int dialog;
        // The button of the offer, when there is one.
        const char* then;
    };
    const Case cases[] = {
        {"won", wonByTheLine(), true, dialogTag::kWin, nullptr},
        {"out of time, more bought", timed(2), true, dialogTag::kContinue, "btn_add_moves"},
        {"out of time, given up", timed(2), true, dialogTag::kContinue, "btn_end"},
        {"out of moves, more bought", lastMove(), false, dialogTag::kContinue, "btn_add_moves"},
        {"out of moves, given up", lastMove(), false, dialogTag::kContinue, "btn_end"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        user().SetUserGold(1000);
        start(row.drawing);
        const int stock = user().GetPropCnt(kMallet);
        lineUpAndTap(kMallet);
        EXPECT_EQ(playScene().isPropTouchBegan(), row.picks);
        waitForDialog(row.dialog);
        expectNothingLeft();
        EXPECT_EQ(user().GetPropCnt(kMallet), stock) << "the stock";
        if (!row.then) continue;
        tap(named(row.then));
        wait(1);
        expectNothingLeft();
        if (row.then == std::string("btn_end")) {
            EXPECT_NE(scene().findChild(dialogTag::kLose), nullptr);
        } else {
            expectPlayGoesOn(stock);
        }
    }
}

// What was fired has its whole effect, the bottle's pieces included, before time is up and more is offered.
TEST_F(PickAtLevelEnd, ABoosterAtWorkWhenTimeRunsOutFinishesFirst) {
    struct Case {
        int booster;
        Place aim;
        // Time runs out once the pieces are inside the bottle, rather than at once.
        bool whileInside;
    };
    const Case cases[] = {
        {kMallet, {1, 2}, false}, {kWand, {1, 2}, false}, {kBottle, {2, 2}, false}, {kBottle, {2, 2}, true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::PrintToString(row.booster) + (row.whileInside ? " inside" : ""));
        user().SetUserGold(1000);
        start(timed(60));
        play_->swap({0, 2}, {0, 3});
        const int stock = user().GetPropCnt(row.booster);
        const WeakPtr<qova_GameObj> aimed = play_->at(row.aim);
        tap(slot(row.booster));
        tap(cell(row.aim));
        if (row.whileInside) {
            ASSERT_TRUE(waitUntil([&] { return !rules().shuffleList.empty(); }, 5));
        }
        level().timeLeft = 1;
        waitForDialog(dialogTag::kContinue);
        expectNothingLeft();
        EXPECT_FALSE(user().getIsPropUsed());
        EXPECT_EQ(user().GetPropCnt(row.booster), stock - 1);
        if (row.booster != kBottle) {
            EXPECT_TRUE(!aimed || !aimed->isOnBoard()) << "the blow landed";
        }
        tap(named("btn_add_moves"));
        wait(1);
        expectNothingLeft();
        expectPlayGoesOn(user().GetPropCnt(kMallet));
    }
}

TEST_F(PickAtLevelEnd, ThePauseDialogOpenedWhilePickedGivesThePickBack) {
    start(lineOfA());
    tap(slot(kMallet));
    ASSERT_TRUE(playScene().isPropTouchBegan());
    tap(named("PauseBtn"));
    wait(0.5f);
    ASSERT_NE(playScene().findChild("pausePanel"), nullptr);
    tap(named("btn_resume"));
    wait(1);
    EXPECT_TRUE(playScene().isTouchEnabled());
    EXPECT_TRUE(playScene().isPropTouchBegan()) << "still picked";
    tap(slot(kMallet));
    expectNothingLeft();
    expectPlayGoesOn(user().GetPropCnt(kMallet));
}

}  // namespace
}  // namespace test
