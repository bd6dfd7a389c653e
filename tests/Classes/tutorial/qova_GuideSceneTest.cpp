// The bird's demonstration, opened from the help button while the bird waits for its pieces: two birds fly in
// over a board of its own, take the two pieces that the player picks and swap them, and then the level goes
// on exactly as it was. However the demonstration ends, early or late, nothing of it stays behind.
#include "Classes/tutorial/qova_GuideScene.h"

#include "Classes/app/Tags.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/core/Director.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using namespace engine;

// Opens the bird's demonstration on a real play screen, drives or interrupts it, and checks that
// the level underneath comes back unchanged. The usual path is start, letTheBirdWait, a copy of
// the level's state, openDemo, the two picks, and a wait until demo() is null. While it is open,
// the demonstration replaces the shared level data, moves the level's board aside, sets help flags
// in the user data and uses the one tutorial manager, so the closing checks read all of these.
// Anything that hangs on demo() must be fetched while it is open.
constexpr int kBird = 1004;
constexpr int kFirstBirdTag = qova_GuideScene::kFirstBirdTag;
// On the demonstration's own board: the middle row lacks its third piece, which lies far below.
constexpr Place kGap{2, 2};
// Places are row first, then column: the bottom row, fourth piece.
constexpr Place kFetched{4, 3};

Drawing quietBoard() {
    // Nothing is in line at first, but the B at {2, 3} moved to {2, 2} makes three Bs in row 2.
    // That move keeps the board from being dealt anew, so the pieces can be compared before and
    // after.
    return {.board = {"A ? ? A ?", "? ? A ? ?", "B B ? B ?", "? ? ? ? A", "? ? ? ? ?"}};
}

auto levelFields(const LevelContent& level) {
    // The tuple holds references into the level, so the level must outlive the comparison.
    return std::tie(level.cols, level.rows, level.tiles, level.pieces, level.attachments, level.starScores,
                    level.spawnWeights, level.ranges, level.actionWeights, level.pieceTargets,
                    level.objective.targetScore);
}

class GuideScene : public GameStage {
protected:
    Play& start(const Drawing& drawing = quietBoard()) {
        // The bird is unlocked, given a level and selected before the play screen is built on that
        // data.
        user().SetUnlockLevel(7, true);
        user().setPetLevel(kBird, 1);
        user().setLastSelectedPetIndex(kBird);
        user().setSelectPetIndex(kBird);
        // A second call destroys the earlier play screen before it builds the next, so loops can
        // start afresh, but references taken from the earlier one are dead.
        play_.emplace(*this, drawing, Play::Host::PlayScene);
        return *play_;
    }
    qova_GameLayer& level() { return play_->level(); }
    qova_GameScene& playScene() { return *play_->board().gameScene; }
    qova_GamePropObj& pet() { return *level().getPetProp(); }
    qova_GuideScene* demo() { return level().findChild<qova_GuideScene>(qova_GuideScene::kTag); }
    // For the level's own board. While the demonstration is open that board stands a screen's
    // width to the right, so use demoCell then.
    Vec2 cell(Place at) { return play_->board().toWorld(play_->board().positionOfItem(at)); }
    Vec2 demoCell(Place at) {
        qova_MapLayer& board = *demo()->board();
        return board.toWorld(board.positionOfItem(at));
    }

    // Charged, released on the bar, and waiting for its pieces.
    void letTheBirdWait() {
        while (!pet().isPetPropAble()) pet().UpProgress(true);
        tap(pet().armature()->worldBounds().centre());
        // A failed ASSERT leaves only this helper, and the test itself runs on.
        ASSERT_TRUE(waitUntil([] { return user().getpropBirdSelected(); }, 2));
        wait(1);
    }
    void openDemo() {
        Node* help = scene().findNode("bird_help");
        ASSERT_NE(help, nullptr);
        tap(*help);
        // The demonstration is there as soon as the tap is over; the short wait after it only lets
        // it get going.
        ASSERT_NE(demo(), nullptr);
        wait(0.2f);
    }
    // Taps through whatever the demonstration says, as a player would.
    void tapThroughTalk() {
        // The limit of ten taps keeps a step that does not close from holding the test here for
        // ever. With no step open, this does nothing.
        for (int i = 0; i < 10 && scene().findChild(dialogTag::kTutorial); ++i) {
            tap(director().visibleSize().centre());
            wait(0.3f);
        }
    }
    void pickBoth() {
        // Talk goes first, because an open tap step would take the taps meant for the pieces. The
        // order of the two picks also matters: the first bird goes to the first one.
        tapThroughTalk();
        tap(demoCell(kGap));
        tap(demoCell(kFetched));
    }
    // The level goes on, and the bird with it.
    void expectLevelAsBefore(const Rows& pieces, int movesLeft, const LevelContent& data) {
        EXPECT_EQ(demo(), nullptr);
        EXPECT_EQ(play_->pieces(), pieces);
        EXPECT_THAT(play_->board().position(), IsNear(Vec2{})) << "the level's board is back";
        EXPECT_EQ(level().movesLeft, movesLeft);
        EXPECT_TRUE(levelFields(qova_LevelData::getInstance()->content()) == levelFields(data))
            << "the level's weights, limits and stars";
        EXPECT_TRUE(playScene().takesMoves());
        expectNothingLeft();
    }
    void expectNothingLeft() {
        EXPECT_EQ(user().getHelpGuide(), 0);
        EXPECT_FALSE(user().getBirdHelpGuide());
        EXPECT_TRUE(user().getbirdHelpSelectedObjPos().empty());
        qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
        EXPECT_TRUE(tutorial.isTutorialEnd());
        EXPECT_EQ(tutorial.getguideScene(), nullptr);
        // The manager may hold a board again once the level is its host. Only while the
        // demonstration is still named as host must the board be null.
        if (tutorial.getHost() == qova_TutorialManager::kGuideHost) {
            EXPECT_EQ(tutorial.getqova_MapLayer(), nullptr);
        }
        EXPECT_EQ(scene().findChild(dialogTag::kTutorial), nullptr) << "a tap step";
    }
    // Until the tutorials' panels and masks are built, each of their steps is refused, and the demonstration
    // must go on without them.
    void claimRefusedSteps() {
        // Only refused steps are accepted here; a miss of another kind still fails the test.
        for (const std::string& miss : claimMisses()) EXPECT_THAT(miss, testing::StartsWith("tutorial step"));
    }
    void writeIndex(const std::string& levels) {
        // The ids go into the list as they are written, such as "9999, 9998", and an empty text
        // lists none. The manager is dropped afterwards so that the next one reads this index.
        resources.write("JSON/tutorial.json",
                        R"({"tutorialLevelID": [)" + levels + R"(], "dialogLevelID": []})");
        qova_TutorialManager::destroyInstance();
    }

    std::optional<Play> play_;
};

TEST_F(GuideScene, TheHelpButtonShowsTheBirdsSwappingTwoPiecesAndTheLevelGoesOnAsItWas) {
    enum class After { UseTheBird, CallItOff };
    for (const After after : {After::UseTheBird, After::CallItOff}) {
        SCOPED_TRACE(static_cast<int>(after));
        start();
        letTheBirdWait();
        const Rows pieces = play_->pieces();
        const int movesLeft = level().movesLeft;
        // A copy, since the demonstration puts its own level into the same shared object while it
        // is open.
        const LevelContent data = qova_LevelData::getInstance()->content();
        // Kept to show at the end that the very same board came back, rather than a new one with
        // equal pieces.
        qova_MapLayer* levelBoard = &play_->board();

        openDemo();
        const Size screen = director().visibleSize();
        EXPECT_EQ(user().getHelpGuide(), 1);
        EXPECT_TRUE(user().getBirdHelpGuide());
        EXPECT_EQ(qova_LevelData::getInstance()->content().cols, 5) << "the demonstration's own level";
        // Moved aside by exactly one screen width, not removed.
        EXPECT_THAT(levelBoard->position(), IsNear(Vec2{screen.width, 0})) << "out of view";
        EXPECT_FALSE(playScene().takesMoves());
        Node* first = demo()->findChild(kFirstBirdTag);
        Node* second = demo()->findChild(kFirstBirdTag + 1);
        ASSERT_TRUE(first && second);
        EXPECT_THAT(first->position(), IsNear(Vec2{screen.width - 200, screen.height - 200}));
        EXPECT_THAT(second->position(), IsNear(Vec2{screen.width - 300, screen.height - 200}));

        qova_MapLayer& board = *demo()->board();
        // Held by reference count, so that both pieces can still be asked for their places after
        // the swap has moved them.
        const RefPtr<qova_GameObj> a = board.objMatrix[kGap], b = board.objMatrix[kFetched];
        tapThroughTalk();
        // The perch is 30 to the right of the piece and 10 below it, in the demonstration's own
        // coordinates, as the bird's position is.
        const Vec2 perch = demo()->toLocal(a->worldPosition()) + Vec2(30, -10);
        // The bird covers 300 units a second, so a distance of 600 takes 2 seconds. This is worked
        // out before the pick, while the bird is still at its starting place.
        const float flight = glm::distance(first->position(), perch) / 300;
        tap(demoCell(kGap));
        // Picks for the demonstration go into a list of their own, as indexes on its board. The
        // level's bird is still waiting, so a pick in its list would count as a choice for it.
        EXPECT_EQ(user().getbirdHelpSelectedObjPos(), std::vector{board.indexOf(kGap)});
        EXPECT_TRUE(user().getbirdSelectedObjPos().empty()) << "the level's own bird has chosen nothing";
        wait(flight);
        EXPECT_THAT(first->position(), IsNear(perch)) << "the first bird flies to the first pick";
        // The second bird holds its place until the second pick.
        EXPECT_THAT(second->position(), IsNear(Vec2{screen.width - 300, screen.height - 200}));

        tap(demoCell(kFetched));
        ASSERT_TRUE(waitUntil([&] { return board.objMatrix[kGap] == b.get(); }, 4)) << "the swap";
        EXPECT_EQ(board.objMatrix[kFetched], a.get());
        // The board's matrix and each piece's own place are two records of the same thing, and the
        // swap must change both.
        EXPECT_EQ(a->place(), kFetched);
        EXPECT_EQ(b->place(), kGap);
        ASSERT_TRUE(
            waitUntil([&] { return demo() == nullptr || scene().findChild(dialogTag::kTutorial); }, 4));
        tapThroughTalk();
        ASSERT_TRUE(waitUntil([&] { return demo() == nullptr; }, 2)) << "closed after its last words";
        EXPECT_THAT(claimMisses(), testing::IsEmpty()) << "the shipped scripts guide every step";
        expectLevelAsBefore(pieces, movesLeft, data);
        EXPECT_EQ(&play_->board(), levelBoard);
        EXPECT_TRUE(user().getpropBirdSelected()) << "the bird still waits";

        if (after == After::UseTheBird) {
            // Weak, so that the assertion below can tell whether the piece lived through the
            // bird's swap before its place is read.
            const WeakPtr<qova_GameObj> chosen = play_->at({0, 0});
            tap(cell({0, 0}));
            tap(cell({4, 2}));
            ASSERT_TRUE(waitUntil([] { return !user().getpropBirdSelected(); }, 6));
            play_->rest();
            ASSERT_TRUE(chosen);
            EXPECT_EQ(chosen->place(), (Place{4, 2}));
            // Using the bird empties its charge, while calling it off keeps it. Neither costs a
            // move, as the count below shows for both.
            EXPECT_EQ(pet().getEnergy(), 0);
        } else {
            tap(*scene().findNode("bird_close"));
            play_->rest();
            EXPECT_FALSE(user().getpropBirdSelected());
            EXPECT_TRUE(pet().isPetPropAble()) << "the charge is kept";
        }
        EXPECT_EQ(level().movesLeft, movesLeft);
        EXPECT_TRUE(playScene().takesMoves());
    }
}

// A resource set without the demonstration's scripts, or with a broken one, still lets it end.
TEST_F(GuideScene, WithoutItsScriptsTheDemonstrationStillTakesThePicksAndCloses) {
    struct Case {
        const char* name;
        std::string listed;
        const char* closingScript;  // written over the shipped one when not null, so it comes last
    };
    // A script counts only if the index lists it: "9998" alone leaves out the first script, and
    // "9999" alone the closing one. The last case lists both but overwrites the closing one with
    // JSON that is cut short.
    const Case cases[] = {
        {"no first script", "9998", nullptr},
        {"no closing script", "9999", nullptr},
        {"neither", "", nullptr},
        {"a broken closing script", "9999, 9998", "{\"steps\": ["},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The index and any broken script must be in place before start, which builds the screen
        // whose tutorials read them.
        writeIndex(each.listed);
        if (each.closingScript) resources.write("JSON/tutorial_9998.json", each.closingScript);
        start();
        letTheBirdWait();
        const Rows pieces = play_->pieces();
        const LevelContent data = qova_LevelData::getInstance()->content();
        openDemo();
        qova_MapLayer& board = *demo()->board();
        const RefPtr<qova_GameObj> a = board.objMatrix[kGap];
        pickBoth();
        ASSERT_TRUE(waitUntil([&] { return a->place() == kFetched; }, 4));
        ASSERT_TRUE(
            waitUntil([&] { return demo() == nullptr || scene().findChild(dialogTag::kTutorial); }, 4));
        tapThroughTalk();
        ASSERT_TRUE(waitUntil([&] { return demo() == nullptr; }, 2));
        // The misses are claimed in every case, but only the broken script has to be among them.
        std::vector<std::string> misses = claimMisses();
        if (each.closingScript) {
            EXPECT_THAT(misses, testing::Contains(testing::StartsWith("tutorial script"))) << "reported";
        }
        expectLevelAsBefore(pieces, level().movesLeft, data);
    }
}

TEST_F(GuideScene, ALevelLeftOrLostInTheMiddleOfTheDemonstrationKeepsNothingOfIt) {
    enum class Leave { Quit, TimeRunsOut, ClosingWords };
    for (const Leave leave : {Leave::Quit, Leave::TimeRunsOut, Leave::ClosingWords}) {
        SCOPED_TRACE(static_cast<int>(leave));
        Drawing drawing = quietBoard();
        if (leave == Leave::TimeRunsOut) {
            drawing.mode = LevelMode::Time;
            // Short enough to run out while the demonstration is open; the wait for the continue
            // dialog below allows 15 seconds for it.
            drawing.limit = 8;
        }
        start(drawing);
        const LevelContent data = qova_LevelData::getInstance()->content();
        if (leave == Leave::TimeRunsOut) play_->swap({2, 3}, {2, 2});  // the clock starts with the first move
        letTheBirdWait();
        openDemo();
        // Kept only as an address to compare with at the end, since the board itself may be gone
        // by then.
        const qova_MapLayer* demoBoard = demo()->board();
        if (leave == Leave::ClosingWords) {
            // Both picks and a further 1.5 seconds bring the demonstration on towards its end,
            // while the other two ways out leave it after the first pick, with the second still
            // due.
            pickBoth();
            wait(1.5f);
        } else {
            tap(demoCell(kGap));
        }

        if (leave == Leave::TimeRunsOut) {
            ASSERT_TRUE(waitUntil([&] { return scene().findChild(dialogTag::kContinue) != nullptr; }, 15));
            // Running out of time closes the demonstration by itself and brings the level's board
            // back, without any tap.
            EXPECT_EQ(demo(), nullptr);
            EXPECT_THAT(play_->board().position(), IsNear(Vec2{}));
        } else {
            // An empty scene takes the place of the level, and the two frames let the change go
            // through before anything is checked.
            director().replaceScene(Scene::create());
            tick();
            tick();
        }
        claimRefusedSteps();
        // The shared level data outlives the scene, so it must hold the level's own content again
        // even when the level has gone.
        EXPECT_TRUE(levelFields(qova_LevelData::getInstance()->content()) == levelFields(data));
        expectNothingLeft();
        // A level still on the screen is the manager's board again; one that has gone leaves none.
        const qova_MapLayer* board = qova_TutorialManager::getInstance()->getqova_MapLayer();
        EXPECT_NE(board, demoBoard);
        if (leave != Leave::TimeRunsOut) {
            EXPECT_EQ(board, nullptr);
        }
    }
}

}  // namespace
}  // namespace test
