// The play screen from the target's intro to the dialog that ends the level, played through real touches.
#include "Classes/app/Tags.h"
#include "Classes/app/Transition.h"
#include "Classes/rules/Busy.h"
#include "Classes/tutorial/qova_ContinueLayer.h"
#include "Classes/tutorial/qova_LoseLayer.h"
#include "Classes/tutorial/qova_PauseLayer.h"
#include "Classes/tutorial/qova_WinLayer.h"
#include "engine/ui/CheckBox.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"
#include "tests/support/AudioRecorder.h"
#include "tests/support/SaveLog.h"
#include "tools/playtest/Bot.h"

namespace test {
namespace {

using namespace engine;
using ::testing::Contains;
using ::testing::Not;

// A swap of (0, 2) with (0, 3) lines up three of A in the top row. Below, "?" lines up with nothing, and the
// Bs keep a move on the board whatever falls into the top row, so that nothing is shuffled.
Drawing lineOfA(Rows lowerRows = {"? ? ? ? ?", "B B ? B ?", "? ? ? ? ?", "? ? ? ? ?"}) {
    Rows board{"A A ? A ?"};
    board.insert(board.end(), lowerRows.begin(), lowerRows.end());
    return {.board = board};
}

// Two dandelions that are out of moves after the first one.
Drawing withCountdowns(Drawing drawing) {
    drawing.board.back() = "Kb ? ? ? Kb";
    drawing.ranges = {{"K", {1, 1}}};
    return drawing;
}

// A snail in the top row, which has nowhere to climb after the first move.
Drawing withClimber(Drawing drawing) {
    drawing.board.front() = "A A ? A Ia";
    return drawing;
}

Drawing withTarget(Drawing drawing, TargetType type, std::string target) {
    drawing.targetType = type;
    drawing.target = std::move(target);
    return drawing;
}

Drawing timed(Drawing drawing, int seconds) {
    drawing.mode = LevelMode::Time;
    drawing.limit = seconds;
    return drawing;
}

Drawing withMoves(Drawing drawing, int moves) {
    drawing.limit = moves;
    return drawing;
}

class PlayScreen : public GameStage {
protected:
    static constexpr float kSettle = 0.6f;

    Play& start(const Drawing& drawing) {
        play_.emplace(*this, drawing, Play::Host::PlayScene);
        return *play_;
    }
    qova_GameLayer& level() { return play_->level(); }
    qova_GameScene& playScene() { return *play_->board().gameScene; }
    void lineUp() { play_->drag({0, 2}, {0, 3}); }

    // A play scene of its own whose board is built, its intro under way; null when it does not get there.
    qova_GameScene* enterLevelOne(const Drawing& drawing = lineOfA()) {
        loadGame();
        resources.write("Level/1.json", drawing.toJson());
        keepShippedTutorialsOut(*this, {1});
        director().replaceScene(qova_GameScene::scene());
        const bool built =
            waitUntil([] { return playtest::playScene() && playtest::playScene()->getMapLayer(); }, 5);
        return built ? playtest::playScene() : nullptr;
    }

    template <class T>
    int count() {
        int found = 0;
        countIn<T>(scene(), found);
        return found;
    }
    template <class T = Node>
    T& named(std::string_view name) {
        if (T* found = scene().findNode<T>(name)) return *found;
        throw std::runtime_error("nothing in the scene is named " + std::string(name));
    }
    std::string text(std::string_view name) { return named<Text>(name).text(); }
    // What the counter shows, wherever it shows it.
    std::string counter() {
        const Text& low = named<Text>("colddown_label");
        return low.isVisible() ? low.text() : text("game_counter_label");
    }
    std::vector<bool> starMarks() {
        std::vector<bool> lit;
        for (int star = 1; star <= 3; ++star)
            lit.push_back(named<CheckBox>(fmt::format("game_score_star_{}", star)).isSelected());
        return lit;
    }
    // As the board would report a removed piece.
    void report(int points) {
        qova_GameObj& piece = *play_->at({2, 2});
        const int own = piece.getScore();
        piece.setScore(points);
        play_->board().MapLayerRemoveObj(&piece);
        piece.setScore(own);
    }
    void waitForDialog(int tag, float seconds = 20) {
        ASSERT_TRUE(waitUntil([&] { return scene().findChild(tag) != nullptr; }, seconds)) << tag;
        wait(kSettle);
    }

    std::optional<Play> play_;

private:
    template <class T>
    static void countIn(Node& node, int& found) {
        found += dynamic_cast<T*>(&node) != nullptr;
        for (Node* child : node.children()) countIn<T>(*child, found);
    }
};

TEST_F(PlayScreen, AMoveIsCountedAndScored) {
    start(lineOfA());
    EXPECT_EQ(counter(), "20");
    lineUp();
    play_->rest();
    EXPECT_EQ(level().movesLeft, 19);
    EXPECT_EQ(counter(), "19");
    EXPECT_GT(level().score, 0);
    EXPECT_EQ(text("game_score_label"), std::to_string(level().score));
}

TEST_F(PlayScreen, TakesNoTouchBeforeTheIntroIsOverNorInTheTopBand) {
    qova_GameScene* entering = enterLevelOne();
    ASSERT_NE(entering, nullptr);
    qova_GameScene& entered = *entering;
    const Vec2 onTheBoard =
        entered.getMapLayer()->positionOfItem(2, 2) + Vec2(director().visibleSize().width, 0);
    EXPECT_FALSE(entered.onTouchBegan(Touch{onTheBoard}));
    EXPECT_FALSE(entered.takesMoves());
    ASSERT_TRUE(waitUntil([&] { return entered.takesMoves(); }, 10));

    const float top = director().visibleSize().height;
    const float band = user().gettopHeight();
    ASSERT_GT(band, 0);
    for (const float y : {top - 1, top - band + 1}) EXPECT_FALSE(entered.onTouchBegan(Touch{{360, y}})) << y;
    tick();
    const Vec2 topPiece = entered.getMapLayer()->toWorld(entered.getMapLayer()->positionOfItem(0, 2));
    EXPECT_TRUE(entered.onTouchBegan(Touch{topPiece}));
    entered.onTouchEnded(Touch{topPiece});
}

TEST_F(PlayScreen, TheCoversFrameEventOpensTheLevelAsTheEndOfItsMovementDoes) {
    qova_GameScene* entering = enterLevelOne();
    ASSERT_NE(entering, nullptr);
    qova_GameScene& entered = *entering;
    auto* cover = entered.findChild<Armature>(transition::kOpeningTag);
    ASSERT_NE(cover, nullptr);
    entered.onFrameEvent(*cover, "out_start");
    EXPECT_NE(entered.findChild(transition::kOpeningTag), nullptr);
    entered.onFrameEvent(*cover, "out_end");
    EXPECT_EQ(entered.findChild(transition::kOpeningTag), nullptr);
    ASSERT_TRUE(waitUntil([&] { return entered.takesMoves(); }, 10));
    EXPECT_EQ(entered.getMapLayer()->position(), Vec2());
}

TEST_F(PlayScreen, AStarLightsOnlyWhileTheScoreIsInItsBand) {
    struct Case {
        std::vector<int> reports;
        int stars;
        std::vector<bool> marks;
    };
    // The stars are at 1000, 2000 and 3000.
    const Case cases[] = {
        {{0}, 0, {false, false, false}},   {{848}, 0, {false, false, false}},
        {{849}, 1, {true, false, false}},  {{1000, 561}, 1, {true, false, false}},
        {{1562}, 2, {false, true, false}}, {{600, 1000}, 2, {false, true, false}},
        {{2343}, 3, {false, false, true}}, {{900, 1000, 1000}, 3, {true, true, true}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::PrintToString(row.reports));
        start(lineOfA());
        int total = 0;
        for (const int points : row.reports) {
            report(points);
            total += points;
        }
        EXPECT_EQ(level().score, total);
        EXPECT_EQ(text("game_score_label"), std::to_string(total));
        EXPECT_EQ(level().stars, row.stars);
        EXPECT_EQ(starMarks(), row.marks);
    }
}

TEST_F(PlayScreen, ARemovalWithoutPointsShowsNoPopup) {
    start(lineOfA());
    report(0);
    EXPECT_EQ(level().findChild(100), nullptr);
    report(40);
    EXPECT_NE(level().findChild(100), nullptr);
}

TEST_F(PlayScreen, PiecesCountForTheirTargetAsTheySetOutAndShowWhenTheyLand) {
    struct Case {
        int wanted;
        int sent;
        bool isWon;
    };
    for (const Case row : {Case{2, 2, true}, Case{3, 3, true}, Case{4, 3, false}}) {
        SCOPED_TRACE(row.wanted);
        start(withTarget(lineOfA(), TargetType::Pieces, fmt::format(R"({{"A":{}}})", row.wanted)));
        const qova_GameObj& icon = *level().GetTargetObjList().at(0);
        lineUp();
        ASSERT_TRUE(waitUntil([&] { return icon.gettargetNowNum2() == row.sent; }, 2));
        EXPECT_FALSE(level().ObjIsComplete("A") && row.isWon);
        EXPECT_TRUE(level().ObjIsComplete("B"));
        ASSERT_TRUE(waitUntil([&] { return icon.gettargetNowNum() == row.sent; }, 3));
        EXPECT_EQ(icon.findChild(200)->isVisible(), row.isWon);
        EXPECT_EQ(icon.findChild(100)->isVisible(), !row.isWon);
        if (!row.isWon) {
            EXPECT_EQ(icon.findChild<Label>(100)->text(), "1");
        }
        wait(1);
        EXPECT_EQ(level().isCompleted, row.isWon);
        EXPECT_EQ(icon.gettargetNowNum2(), row.sent);
    }
}

TEST_F(PlayScreen, TheIntroLinesUpTheTargetsInTheMiddle) {
    struct Case {
        TargetType type;
        const char* target;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {TargetType::Score, "500", {}},
        {TargetType::Pieces, R"({"A":1})", {350}},
        {TargetType::Pieces, R"({"A":1,"B":2})", {290, 420}},
        {TargetType::Pieces, R"({"A":1,"B":2,"C":3})", {230, 360, 490}},
        {TargetType::Pieces, R"({"A":1,"B":2,"C":3,"D":4})", {230, 360, 490, 620}},
        {TargetType::Cells, R"({"M":2,"C":1})", {290, 420}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.target);
        start(withTarget(lineOfA(), row.type, row.target));
        level().showTarget();
        const Node* holder = nullptr;
        for (const Node* child : level().children()) {
            if (dynamic_cast<const Armature*>(child) && child->findChild(100)) holder = child->findChild(100);
        }
        ASSERT_NE(holder, nullptr);
        std::vector<float> xs;
        for (const Node* icon : holder->children()) {
            xs.push_back(icon->position().x);
            EXPECT_FLOAT_EQ(icon->position().y, 300 * 0.62f);
            EXPECT_FLOAT_EQ(icon->scale().x, 1.3f);
        }
        EXPECT_EQ(xs, row.xs);
    }
}

// No screen lands an intro's icon as its last. One landed so, while the banner is still up, takes the banner
// down, shows, bumps and sounds as the others do, and play starts once the icon has settled, without waiting
// for the banner's end; the banner's own end, when it comes, starts nothing a second time.
TEST_F(PlayScreen, AnIconLandedAsTheIntrosLastTakesTheBannerDownAndStartsPlay) {
    AudioRecorder speaker;
    qova_GameScene* entering = enterLevelOne(withTarget(lineOfA(), TargetType::Pieces, R"({"A":3})"));
    ASSERT_NE(entering, nullptr);
    qova_GameLayer& layer = *entering->getGameLayer();
    const auto banner = [&]() -> Armature* {
        for (Node* child : layer.children()) {
            if (auto* armature = dynamic_cast<Armature*>(child);
                armature && armature->movement() == "qova_target")
                return armature;
        }
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return banner() && banner()->findChild(100); }, 5));
    Node& holder = *banner()->findChild(100);
    ASSERT_EQ(holder.children().size(), 1);
    Node& flyer = *holder.children().front();
    Collectable& icon = *layer.targets().at(0);
    ASSERT_FALSE(icon.isVisible());
    ASSERT_FALSE(entering->takesMoves());
    speaker.effects.clear();

    layer.targetMove2(flyer, icon);
    EXPECT_FALSE(banner()->isVisible());
    EXPECT_EQ(banner()->findChild(100), nullptr);
    EXPECT_TRUE(flyer.wasRemoved());
    EXPECT_TRUE(icon.isVisible());
    EXPECT_THAT(speaker.effects, Contains("Sound/collect.ogg"));
    wait(0.1f);
    EXPECT_GT(icon.scale().x, icon.getScaleFactor()) << "bumped";
    EXPECT_FALSE(entering->takesMoves());
    // The bump takes 0.2 s, and play starts 0.3 s after it; the banner would have ended much later.
    wait(0.45f);
    EXPECT_FLOAT_EQ(icon.scale().x, icon.getScaleFactor());
    EXPECT_TRUE(entering->takesMoves());

    // Paused before the banner has played out, the level stays paused through the banner's end: the play
    // scene takes no touches until the dialog goes.
    ASSERT_TRUE(banner()->isPlaying());
    tap(named("PauseBtn"));
    ASSERT_TRUE(waitUntil([&] { return !banner()->isPlaying(); }, 10));
    wait(kSettle);
    EXPECT_EQ(count<qova_PauseLayer>(), 1);
    EXPECT_FALSE(entering->isTouchEnabled());
    EXPECT_FALSE(entering->takesMoves());
}

// The banner goes down with the icons that are still on their way, and those land at once: no target is left
// out of the panel for the rest of the level.
TEST_F(PlayScreen, AnIconLandedAsTheLastWhileAnotherFliesStillShowsEveryTarget) {
    qova_GameScene* entering = enterLevelOne(withTarget(lineOfA(), TargetType::Pieces, R"({"A":3,"B":2})"));
    ASSERT_NE(entering, nullptr);
    qova_GameLayer& layer = *entering->getGameLayer();
    Node* holder = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (Node* child : layer.children()) {
                if (dynamic_cast<Armature*>(child) && child->findChild(100)) holder = child->findChild(100);
            }
            return holder && holder->children().size() == 2 && holder->children().front()->hasAction(732);
        },
        8));
    wait(0.05f);
    Node& second = *holder->children().back();
    Collectable& last = *layer.targets().back();
    ASSERT_FALSE(layer.targets().front()->isVisible()) << "the first is still on its way";

    layer.targetMove2(second, last);
    for (const Collectable* icon : layer.targets()) EXPECT_TRUE(icon->isVisible());
    ASSERT_TRUE(waitUntil([&] { return entering->takesMoves(); }, 1));
    wait(4);
    for (const Collectable* icon : layer.targets()) {
        EXPECT_TRUE(icon->isVisible());
        EXPECT_FLOAT_EQ(icon->scale().x, icon->getScaleFactor());
    }
}

TEST_F(PlayScreen, TheLastMoveOffersMoreAfterHalfASecondAndADeclineLosesOnce) {
    start(withMoves(lineOfA(), 1));
    lineUp();
    ASSERT_TRUE(waitUntil([&] { return level().isLimitReached; }, 2));
    EXPECT_FALSE(playScene().takesMoves());
    EXPECT_EQ(counter(), "0");
    waitForDialog(dialogTag::kContinue);
    EXPECT_EQ(count<qova_ContinueLayer>(), 1);

    tap(named("btn_end"));
    waitForDialog(dialogTag::kLose);
    EXPECT_EQ(count<qova_ContinueLayer>(), 0);
    EXPECT_EQ(count<qova_LoseLayer>(), 1);
    EXPECT_EQ(user().getLevelLoseTimes(1), 1);
    EXPECT_EQ(user().GetLevelLoseCount(1), 1);
    EXPECT_EQ(user().GetLevelScore(1), level().score);
}

// Whatever ended the level, the board takes moves again once they are bought, and a loss comes only once more
// when they too have run out.
TEST_F(PlayScreen, BoughtMovesGiveABoardThatCanBePlayed) {
    struct Case {
        const char* name;
        Drawing drawing;
        int movesAfter;
        int secondsAfter;
    };
    const Case cases[] = {
        {"out of moves", withMoves(lineOfA(), 1), 5, 0},
        {"two countdowns", withCountdowns(lineOfA()), 24, 0},
        {"countdowns and out of moves", withCountdowns(withMoves(lineOfA(), 1)), 5, 0},
        {"out of time", timed(lineOfA(), 2), 0, 25},
        {"a snail at the top", withClimber(lineOfA()), 24, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        user().SetUserGold(1000);
        start(row.drawing);
        lineUp();
        waitForDialog(dialogTag::kContinue);
        EXPECT_EQ(count<qova_ContinueLayer>(), 1);
        EXPECT_FALSE(playScene().takesMoves());

        tap(named("btn_add_moves"));
        wait(1);
        EXPECT_EQ(count<qova_ContinueLayer>(), 0);
        EXPECT_TRUE(playScene().takesMoves());
        EXPECT_FALSE(level().isLimitReached);
        if (row.secondsAfter > 0) {
            EXPECT_LE(level().timeLeft, row.secondsAfter);
            EXPECT_GE(level().timeLeft, row.secondsAfter - 1);
            const int before = level().timeLeft;
            wait(3);
            EXPECT_EQ(level().timeLeft, before - 3) << "the clock runs again";
        } else {
            EXPECT_EQ(level().movesLeft, row.movesAfter);
            EXPECT_EQ(counter(), std::to_string(row.movesAfter));
        }
        play_->rest();
        const std::vector<playtest::Swap> legal = playtest::legalSwaps(play_->board());
        ASSERT_FALSE(legal.empty());
        const int movesBefore = level().movesLeft;
        play_->swap(legal.front().from, legal.front().to);
        if (row.secondsAfter == 0) {
            EXPECT_EQ(level().movesLeft, movesBefore - 1);
        }
        EXPECT_EQ(count<qova_ContinueLayer>(), 0);
        EXPECT_EQ(user().getLevelLoseTimes(1), 0);
    }
}

TEST_F(PlayScreen, SeveralCausesOfALossInOneMoveOfferOnceAndLoseOnce) {
    start(withCountdowns(withMoves(lineOfA(), 1)));
    lineUp();
    waitForDialog(dialogTag::kContinue);
    wait(2);
    EXPECT_EQ(count<qova_ContinueLayer>(), 1);
    tap(named("btn_end"));
    waitForDialog(dialogTag::kLose);
    wait(2);
    EXPECT_EQ(count<qova_ContinueLayer>(), 0);
    EXPECT_EQ(count<qova_LoseLayer>(), 1);
    EXPECT_EQ(user().getLevelLoseTimes(1), 1);
    EXPECT_EQ(user().GetLevelLoseCount(1), 1);
}

// A kill can come between any two commits: a win saved in pieces could hand out its loot again when the level
// is played once more, or lose the lives that its stars bring.
TEST_F(PlayScreen, TheResultOfALevelIsSavedInOneCommit) {
    struct Case {
        const char* what;
        Drawing drawing;
        bool (*isSaved)();
    };
    const Case cases[] = {
        {"won", withTarget(withMoves(lineOfA(), 1), TargetType::Pieces, R"({"A":3})"),
         [] { return user().GetUnlockLevel() == 2; }},
        {"lost", withTarget(withMoves(lineOfA(), 1), TargetType::Score, "1000000"),
         [] { return user().getLevelLoseTimes(1) == 1; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        user().SetUnlockLevel(1, true);
        start(row.drawing);
        ASSERT_TRUE(waitUntil([&] { return playScene().takesMoves(); }, 5));
        SaveLog log(saveFolder.path());
        lineUp();
        // Of the frame, or the tap, that saved the result.
        int commitsThen = 0;
        for (int frame = 0; frame < 3000 && !row.isSaved(); ++frame) {
            const bool isOffered = scene().findChild(dialogTag::kContinue) != nullptr;
            if (isOffered) wait(kSettle);
            log.takeCommits();
            isOffered ? tap(named("btn_end")) : tick();
            commitsThen = log.takeCommits();
        }
        ASSERT_TRUE(row.isSaved());
        EXPECT_EQ(commitsThen, 1);
    }
}

TEST_F(PlayScreen, ATargetMetByTheMoveThatPausedTheBoardIsWon) {
    const Drawing cases[] = {withCountdowns(withMoves(lineOfA(), 1)), withCountdowns(lineOfA()),
                             withClimber(lineOfA())};
    for (const Drawing& drawing : cases) {
        SCOPED_TRACE(::testing::PrintToString(drawing.board));
        start(withTarget(drawing, TargetType::Pieces, R"({"A":3})"));
        lineUp();
        waitForDialog(dialogTag::kWin, 30);
        EXPECT_EQ(count<qova_ContinueLayer>(), 0);
        EXPECT_EQ(user().GetUnlockLevel(), 2);
        EXPECT_EQ(play_->board().findChild(kEscapeDimTag), nullptr);
    }
}

// Each move that is left becomes a special worth 300, and so do the seconds by five from sixteen on.
TEST_F(PlayScreen, TheBonusTurnsWhatIsLeftIntoSpecials) {
    struct Case {
        Drawing drawing;
        int specials;
        std::vector<std::string> counted;
    };
    const Case cases[] = {
        {withMoves(lineOfA(), 1), 0, {"0"}},
        {withMoves(lineOfA(), 4), 3, {"3", "2", "1", "0"}},
        {timed(lineOfA(), 15), 0, {"15", "0"}},
        {timed(lineOfA(), 16), 3, {"16", "10", "5", "0"}},
        {timed(lineOfA(), 59), 11, {"59", "50", "45", "40", "35", "30", "25", "20", "15", "10", "5", "0"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.specials);
        start(withTarget(row.drawing, TargetType::Score, "10"));
        const bool isTimed = row.drawing.mode == LevelMode::Time;
        if (isTimed) {
            report(10);
        } else {
            lineUp();
        }
        ASSERT_TRUE(waitUntil([&] { return level().isCompleted; }, 3));
        ASSERT_TRUE(playtest::waitForRest(*this, play_->board()));
        const int earned = level().score;
        std::vector<std::string> counted{counter()};
        ASSERT_TRUE(waitUntil(
            [&] {
                if (counter() != counted.back()) counted.push_back(counter());
                return scene().findChild(dialogTag::kWin) != nullptr;
            },
            30));
        EXPECT_EQ(counted, row.counted);
        if (row.specials == 0) {
            EXPECT_EQ(level().score, earned);
        } else {
            EXPECT_GE(level().score, earned + 300 * row.specials);
        }
        EXPECT_EQ(user().GetLevelScore(1), level().score);
        EXPECT_EQ(user().GetUnlockLevel(), 2);
        EXPECT_TRUE(play_->board().objMatrix.any([](const qova_GameObj&) { return true; }));
        EXPECT_FALSE(
            play_->board().objMatrix.any([](const qova_GameObj& piece) { return piece.isSpecial(); }));
    }
}

// A board holds fewer pieces than the most moves or seconds that a level may have, and the bonus is over once
// each of them has been made a special; the rest are counted off at the win.
TEST_F(PlayScreen, TheBonusOfTheLongestLimitEndsWithThePiecesOnTheBoard) {
    for (const Drawing& drawing : {withMoves(lineOfA(), 999), timed(lineOfA(), 999)}) {
        SCOPED_TRACE(static_cast<int>(drawing.mode));
        start(withTarget(drawing, TargetType::Score, "10"));
        if (drawing.mode == LevelMode::Time) {
            report(10);
        } else {
            lineUp();
        }
        ASSERT_TRUE(waitUntil([&] { return level().isCompleted; }, 3));
        const int earned = level().score;
        ASSERT_TRUE(waitUntil([&] { return scene().findChild(dialogTag::kWin) != nullptr; }, 30));
        EXPECT_EQ(counter(), "0");
        EXPECT_GE(level().score, earned + 300 * 20);
    }
}

// Nine cells go across the play area's shorter side, and a board has no more on either side.
TEST_F(PlayScreen, TheLargestBoardLiesBetweenTheBarsOnEveryScreenAndTakesSwapsInItsCorners) {
    const Drawing largest{.board = {"A ? A A ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?",
                                    "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?",
                                    "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? A A ? A"}};
    // The design size, a tall phone, a tablet, and a window turned on its side.
    for (const Size screen : {Size{720, 1280}, Size{720, 1600}, Size{960, 1280}, Size{2276, 1280}}) {
        SCOPED_TRACE(::testing::PrintToString(screen));
        director().view().setFrameSize(screen);
        start(largest);
        const qova_MapLayer& board = play_->board();
        float barTop = named("Panel_prop_1").worldBounds().top();
        for (const int slot : qova_GameLayer::kSlotBoosters)
            barTop = std::max(barTop, named(fmt::format("Panel_game_cell_{}", slot)).worldBounds().top());
        const float stripBottom = named("game_strip").worldBounds().bottom();
        for (const Place at : board.places()) {
            const Vec2 centre = board.toWorld(board.gridMatrix[at]->position());
            const float half = board.cellSize / 2;
            EXPECT_GE(centre.x - half, 0) << ::testing::PrintToString(at);
            EXPECT_LE(centre.x + half, screen.width) << ::testing::PrintToString(at);
            EXPECT_LE(centre.y + half, stripBottom) << ::testing::PrintToString(at);
            EXPECT_GE(centre.y - half, barTop) << ::testing::PrintToString(at);
        }
        play_->swap({0, 0}, {0, 1});
        play_->swap({8, 8}, {8, 7});
        EXPECT_EQ(level().movesLeft, 18);
    }
}

TEST_F(PlayScreen, TheWinDialogCountsUpToAScoreOfOneToNine) {
    for (const int score : {1, 5, 9, 10, 45}) {
        SCOPED_TRACE(score);
        start(withTarget(timed(lineOfA(), 10), TargetType::Score, std::to_string(score)));
        report(score);
        waitForDialog(dialogTag::kWin, 30);
        wait(3);
        EXPECT_EQ(text("label_score"), std::to_string(score));
        EXPECT_EQ(user().GetLevelScore(1), score);
    }
}

// The bubble of a time bonus flies to the clock, and the two seconds come once, with one sound.
TEST_F(PlayScreen, ATimeBonusGivesTwoSecondsOnce) {
    AudioRecorder speaker;
    const auto secondsLeft = [&](const std::string& firstPiece) {
        Drawing drawing = timed(lineOfA(), 30);
        drawing.board.front() = firstPiece + " A ? A ?";
        start(drawing);
        speaker.effects.clear();
        lineUp();
        wait(3);
        return level().timeLeft;
    };
    const int plain = secondsLeft("A");
    EXPECT_THAT(speaker.effects, Not(Contains("Sound/addTime.ogg")));
    EXPECT_EQ(secondsLeft("A+"), plain + 2);
    EXPECT_EQ(std::ranges::count(speaker.effects, "Sound/addTime.ogg"), 1);
}

// The pause dialog holds the clock, and nothing ends the level under it; Resume goes on from there.
TEST_F(PlayScreen, TheClockStartsWithTheFirstMoveAndStandsStillWhilePaused) {
    start(timed(lineOfA(), 8));
    wait(3);
    EXPECT_EQ(level().timeLeft, 8);
    lineUp();
    wait(2);
    // Paused as a second begins, so that the clock is a whole second from counting it.
    const int counted = level().timeLeft;
    ASSERT_TRUE(waitUntil([&] { return level().timeLeft < counted; }, 2));
    const int left = level().timeLeft;
    ASSERT_GT(left, 2);
    ASSERT_LT(left, 8);

    tap(named("PauseBtn"));
    wait(kSettle);
    EXPECT_EQ(count<qova_PauseLayer>(), 1);
    EXPECT_FALSE(playScene().takesMoves());
    wait(10);
    EXPECT_EQ(level().timeLeft, left) << "paused for longer than the clock had";
    EXPECT_FALSE(level().isLimitReached);
    EXPECT_EQ(count<qova_ContinueLayer>(), 0);

    tap(named("btn_resume"));
    EXPECT_EQ(level().timeLeft, left);
    wait(1);
    EXPECT_EQ(level().timeLeft, left - 1) << "from the tap on, not from the end of the dialog's clip";
    EXPECT_EQ(count<qova_PauseLayer>(), 0);
    EXPECT_TRUE(playScene().takesMoves());
    waitForDialog(dialogTag::kContinue);
    EXPECT_EQ(level().timeLeft, 0);
}

// The last move's cascade plays on under the dialog, and whatever it brings about waits until the dialog has
// gone: the level is neither won nor lost under it.
TEST_F(PlayScreen, NothingEndsTheLevelUnderThePauseDialog) {
    struct Case {
        const char* name;
        Drawing drawing;
        int ending;
    };
    const Case cases[] = {
        {"the last move", withMoves(lineOfA(), 1), dialogTag::kContinue},
        {"a target that the cascade meets", withTarget(lineOfA(), TargetType::Pieces, R"({"A":3})"),
         dialogTag::kWin},
        {"dandelions that run out", withCountdowns(lineOfA()), dialogTag::kContinue},
        {"a snail that escapes", withClimber(lineOfA()), dialogTag::kContinue},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        start(row.drawing);
        lineUp();
        tap(named("PauseBtn"));
        wait(5);
        EXPECT_FALSE(level().isCompleted);
        EXPECT_EQ(scene().findChild(row.ending), nullptr);
        EXPECT_EQ(count<qova_PauseLayer>(), 1);

        tap(named("btn_resume"));
        waitForDialog(row.ending, 30);
        EXPECT_EQ(count<qova_PauseLayer>(), 0);
    }
}

// The end of the intro turns the touches on, also under a pause dialog opened during it; the board takes no
// move all the same until Resume.
TEST_F(PlayScreen, APauseDuringTheIntroHoldsTheBoardUntilResume) {
    qova_GameScene* play = enterLevelOne();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(waitUntil([this] { return scene().findNode("PauseBtn") != nullptr; }, 5));
    ASSERT_FALSE(play->isTouchEnabled()) << "the intro is over";
    tap(named("PauseBtn"));
    ASSERT_TRUE(waitUntil([play] { return play->isTouchEnabled(); }, 10));
    wait(kSettle);
    EXPECT_EQ(count<qova_PauseLayer>(), 1);
    EXPECT_FALSE(play->takesMoves());

    tap(named("btn_resume"));
    wait(kSettle);
    ASSERT_TRUE(play->takesMoves());
    const int moves = play->getGameLayer()->movesLeft;
    playtest::makeSwap(*this, *play->getMapLayer(), {{0, 2}, {0, 3}});
    EXPECT_EQ(play->getGameLayer()->movesLeft, moves - 1);
}

// However the dialog goes, it gives back the touches that it took, and once it has gone it holds the level no
// longer: the board takes a move and the clock runs again.
TEST_F(PlayScreen, EveryWayOutOfThePauseDialogGivesTheTouchesBack) {
    struct Case {
        const char* name;
        std::function<void(qova_PauseLayer&)> leave;
    };
    const Case cases[] = {
        {"resume", [this](qova_PauseLayer&) { tap(named("btn_resume")); }},
        {"a purchase", [](qova_PauseLayer& dialog) { dialog.doPurchase(0); }},
        {"closed", [](qova_PauseLayer& dialog) { dialog.doCloseLayout(); }},
    };
    start(timed(lineOfA(), 60));
    lineUp();
    play_->rest();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        tap(named("PauseBtn"));
        wait(kSettle);
        auto* dialog = playScene().findChild<qova_PauseLayer>("pausePanel");
        ASSERT_NE(dialog, nullptr);
        const int left = level().timeLeft;
        wait(3);
        ASSERT_EQ(level().timeLeft, left);

        row.leave(*dialog);
        wait(kSettle);
        EXPECT_EQ(count<qova_PauseLayer>(), 0);
        EXPECT_TRUE(playScene().takesMoves());
        wait(2);
        EXPECT_LT(level().timeLeft, left) << "the clock runs again";
        const std::vector<playtest::Swap> legal = playtest::legalSwaps(play_->board());
        ASSERT_FALSE(legal.empty());
        const int scored = level().score;
        play_->swap(legal.front().from, legal.front().to);
        EXPECT_GT(level().score, scored) << "the board took the move";
    }
}

}  // namespace
}  // namespace test
