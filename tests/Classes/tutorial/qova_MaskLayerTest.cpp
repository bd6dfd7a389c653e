// The highlight mask, on the real play screen with real touches: a booster's tutorial that takes the player
// from the booster's slot to the cell it shows off, a gesture that the mask plays itself, a plain mask over a
// button, and the scripts that it cannot serve.
#include "Classes/tutorial/qova_MaskLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Tags.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"
#include "tools/playtest/Player.h"

namespace test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr int kMallet = 1;
constexpr int kBottle = 3;
constexpr int kWand = 4;

// No line anywhere, and a move of the Bs keeps the board from being dealt anew.
Drawing quietBoard() {
    return {.board = {"A ? ? A ?", "? ? A ? ?", "B B ? B ?", "? ? ? ? A", "? ? ? ? ?"}};
}

// A gesture step of a script, from one area to another.
std::string gesture(std::string_view from, std::string_view to, std::string_view more = "") {
    return fmt::format(R"({{"tapLayer": {{"enforceTutorial": {{"srcType": {}, "destType": {}{}}},
        "tutorialText": ["tutorial.mallet.use"], "panelPos": {{"posX": 430, "posY": 975}},
        "panelSize": {{"width": 540, "height": 140}}, "textColor": {{"R": 74, "G": 37, "B": 17}}}}}})",
                       from, to, more);
}

// The area of a booster's slot, by the booster's number.
std::string slotArea(int booster) {
    return fmt::format(R"({{"tutorialAreaType": "Prop", "propIndex": {}}})", booster);
}

std::string cellArea(Place at) {
    return fmt::format(R"({{"tutorialAreaType": "Grid", "GridCoord": [{}, {}]}})", at.row, at.col);
}

class MaskSteps : public GameStage {
protected:
    static qova_TutorialManager& tutorial() { return *qova_TutorialManager::getInstance(); }

    // In place of the booster's shipped tutorial.
    void script(int booster, std::string_view steps) {
        resources.write(fmt::format("JSON/prop_tutorial_{}.json", booster),
                        fmt::format(R"({{"steps": [{}]}})", steps));
    }
    Play& start(int level, const Drawing& drawing = quietBoard()) {
        user().SetUnlockLevel(level, true);
        user().SetSelectLevel(level);
        play_.emplace(*this, drawing, Play::Host::PlayScene);
        return *play_;
    }
    qova_GameLayer& level() { return play_->level(); }
    qova_GameScene& playScene() { return *play_->board().gameScene; }
    qova_MaskLayer* mask() { return level().findChild<qova_MaskLayer>(dialogTag::kTutorial); }
    Node& slot(int booster) { return *scene().findNode(fmt::format("Panel_game_cell_{}", booster)); }
    Vec2 cell(Place at) { return play_->board().toWorld(play_->board().positionOfItem(at)); }
    std::vector<Rect> holes() {
        std::vector<Rect> found;
        for (Node* child : mask()->children())
            if (auto* clip = dynamic_cast<ClippingNode*>(child))
                for (Node* hole : clip->stencil()->children()) found.push_back(hole->worldBounds());
        return found;
    }

    std::optional<Play> play_;
};

TEST_F(MaskSteps, TheMalletsStepPassesOnlyItsSlotAndEndsInTheTouchThatUsesTheMallet) {
    script(kMallet, gesture(slotArea(1), cellArea({2, 2})));
    Play& play = start(7);
    const WeakPtr<qova_MaskLayer> step = mask();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->tutorialPropId(), kMallet);
    EXPECT_TRUE(tutorial().getIsPropTutorial());
    EXPECT_THAT(tutorial().getPropTargetPos(), ElementsAre(12));

    // A swap on the board goes nowhere.
    const Rows before = play.pieces();
    drag(cell({2, 2}), cell({2, 3}));
    play.rest();
    EXPECT_EQ(play.pieces(), before);
    EXPECT_EQ(level().movesLeft, 20);

    tap(slot(kMallet));
    EXPECT_TRUE(playScene().isPropTouchBegan());
    EXPECT_FALSE(level().preTriggerProp(cell({0, 0}))) << "the preview holds to the tutorial's cell";
    EXPECT_TRUE(level().preTriggerProp(cell({2, 2})));
    // A touch that starts off the slot arms the step, but a cell outside the list takes no mallet.
    tap(cell({0, 0}));
    EXPECT_TRUE(step && !step->wasRemoved());
    EXPECT_EQ(user().GetPropCnt(kMallet), 3);
    EXPECT_TRUE(playScene().isPropTouchBegan());

    const WeakPtr<qova_GameObj> aimed = play.at({2, 2});
    press(cell({2, 2}));
    EXPECT_TRUE(user().getIsPropTutorial(kMallet));
    lift();
    EXPECT_TRUE(!step || step->wasRemoved());
    EXPECT_FALSE(user().getIsPropTutorial(kMallet));
    EXPECT_FALSE(user().getIsPropTutorialFinished());
    EXPECT_FALSE(tutorial().getIsPropTutorial());
    EXPECT_THAT(tutorial().getPropTargetPos(), IsEmpty());
    EXPECT_TRUE(tutorial().isTutorialEnd());
    ASSERT_TRUE(waitUntil([] { return !user().getIsPropUsed(); }, 6));
    play.rest();
    EXPECT_TRUE(!aimed || !aimed->isOnBoard());
    EXPECT_EQ(user().GetPropCnt(kMallet), 2);
}

TEST_F(MaskSteps, TheBarRefusesTheOtherSlotsWhileTheWandIsShown) {
    script(kWand, gesture(slotArea(kWand), cellArea({2, 2})));
    start(18);
    ASSERT_NE(mask(), nullptr);
    for (const int other : {kMallet, kBottle}) {
        tap(slot(other));
        EXPECT_FALSE(playScene().isPropTouchBegan()) << other;
    }
    tap(slot(kWand));
    EXPECT_EQ(level().selectedPropId, 3000 + kWand);
    tap(cell({2, 2}));
    EXPECT_EQ(mask(), nullptr);
    EXPECT_FALSE(user().getIsPropTutorial(kWand));
    EXPECT_TRUE(user().getIsPropTutorial(kMallet));
}

// The bar keeps a rectangle for each of the four boosters, the firecracker's too though it has no slot, and a
// step names its booster by number.
TEST_F(MaskSteps, AStepNamesItsBoosterByNumberAndTheBarHasARectangleForEachOfTheFour) {
    script(kWand, gesture(slotArea(kWand), cellArea({2, 2})));
    start(18);
    const std::vector<Rect> rects = tutorial().getPropsRect();
    ASSERT_EQ(rects.size(), 4u);
    for (const int booster : {kMallet, kBottle, kWand})
        EXPECT_THAT(rects[booster - 1].origin, IsNear(slot(booster).worldBounds().origin)) << booster;
    EXPECT_THAT(rects[1].origin, IsNear(scene().findNode("mask_prop_2")->worldBounds().origin));

    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(mask()->tutorialPropId(), kWand);
    EXPECT_THAT(mask()->touchRects()[0].origin, IsNear(slot(kWand).worldBounds().origin));
}

// A gesture between two cells, with no booster: only its end counts, wherever it began.
TEST_F(MaskSteps, AGestureEndsOnItsTargetFromWhereverItStarted) {
    struct Case {
        Place from;
        Place to;
        bool ends;
    };
    const Case cases[] = {{{0, 1}, {4, 4}, true}, {{3, 0}, {4, 4}, true}, {{0, 1}, {3, 0}, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::PrintToString(row.from) + " to " + ::testing::PrintToString(row.to));
        script(kMallet, gesture(cellArea({0, 1}), cellArea({4, 4})));
        start(7);
        ASSERT_NE(mask(), nullptr);
        EXPECT_EQ(mask()->tutorialPropId(), 0);
        drag(cell(row.from), cell(row.to));
        tick();
        EXPECT_EQ(mask() == nullptr, row.ends);
        EXPECT_EQ(tutorial().isTutorialEnd(), row.ends);
        // No booster was shown, so its tutorial is still to come.
        EXPECT_TRUE(user().getIsPropTutorial(kMallet));
    }
}

// The play-tester taps a gesture's start and then its end; one that starts where it ends is over, mask and
// all, with the first.
TEST_F(MaskSteps, APlayerFinishesAGestureOnOneCellWithOneTap) {
    script(kMallet, gesture(cellArea({2, 2}), cellArea({2, 2})));
    start(7);
    ASSERT_NE(mask(), nullptr);
    playtest::Player player(*this, 1);
    EXPECT_TRUE(player.followTutorial(playScene()));
    tick();
    EXPECT_EQ(mask(), nullptr);
    EXPECT_TRUE(tutorial().isTutorialEnd());
}

TEST_F(MaskSteps, TheTargetsSayWhichCellsTheBoosterMayTake) {
    struct Case {
        std::string target;
        std::vector<int> allowed;
        std::size_t holes;  // the slot's among them
    };
    const Case cases[] = {
        {cellArea({4, 3}), {39}, 2},
        {R"({"tutorialAreaType": "Grids", "ShowGrids": [1, 12, 200]})", {1, 12}, 3},
        {R"({"tutorialAreaType": "GridRow", "GridRowsIndex": [0, 2]})", {}, 19},
        {R"({"tutorialAreaType": "GridCol", "GridColsIndex": [1]})", {}, 7},
    };
    Drawing wide{.board = Rows(6, "? ? ? ? ? ? ? ? ?")};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.target);
        script(kMallet, gesture(slotArea(1), row.target));
        start(7, wide);
        ASSERT_NE(mask(), nullptr);
        EXPECT_THAT(tutorial().getPropTargetPos(), ElementsAreArray(row.allowed));
        EXPECT_EQ(holes().size(), row.holes);
        EXPECT_EQ(mask()->touchRects().size(), row.holes);
    }
}

// The booster's picture is held off the finger, so the finger is asked to end off the cell by as much.
TEST_F(MaskSteps, TheOffsetMovesTheTouchTargetsAndNotTheHoles) {
    configure("prop_selected_offset,0;40\nprop_tutorial_1,JSON/prop_tutorial_1.json\n");
    for (const bool isOneCell : {true, false}) {
        SCOPED_TRACE(isOneCell);
        script(kMallet,
               gesture(slotArea(1), isOneCell ? cellArea({4, 3})
                                              : R"({"tutorialAreaType": "GridRow", "GridRowsIndex": [4]})"));
        start(7, {.board = Rows(6, "? ? ? ? ? ? ? ? ?")});
        ASSERT_NE(mask(), nullptr);
        const Rect drawn = tutorial().getTutorialGridPos(4, 3);
        const Rect hole = holes()[isOneCell ? 1 : 4];
        const Rect touched = mask()->touchRects()[isOneCell ? 1 : 4];
        EXPECT_THAT(hole.origin, IsNear(drawn.origin));
        EXPECT_THAT(touched.origin, IsNear(drawn.origin - Vec2(0, isOneCell ? 40 : 0)));
        EXPECT_THAT(mask()->touchRects()[0].origin, IsNear(tutorial().getPropsRect()[0].origin));
    }
}

// Played by the mask: one drag move, a pause, and the end, 0.3 s after the step began; the bottle's drag
// goes to the middle of the screen whatever its target.
TEST_F(MaskSteps, APlayedGestureIgnoresThePlayerAndEndsByItself) {
    struct Case {
        int booster;
        int level;
        bool toTheMiddle;
    };
    for (const Case& row : {Case{kBottle, 12, true}, Case{kMallet, 7, false}}) {
        SCOPED_TRACE(row.booster);
        script(row.booster,
               gesture(slotArea(row.booster), cellArea({1, 1}), R"(, "isTutorialSimulate": true)"));
        start(row.level);
        const int begun = frames;
        ASSERT_NE(mask(), nullptr);
        tap(slot(row.booster));
        EXPECT_FALSE(playScene().isPropTouchBegan());

        const auto finger = [&] { return level().findChild(qova_MaskLayer::kFingerName); };
        ASSERT_NE(finger(), nullptr);
        const Vec2 end = row.toTheMiddle ? director().visibleSize().centre() : cell({1, 1});
        ASSERT_TRUE(waitUntil([&] { return glm::distance(finger()->worldPosition(), end) < 1; }, 0.2f));
        ASSERT_TRUE(waitUntil([&] { return mask() == nullptr; }, 1));
        EXPECT_NEAR((frames - begun) * kFrame, 0.3f, 2.5f * kFrame);
        EXPECT_EQ(finger(), nullptr);
        EXPECT_TRUE(tutorial().isTutorialEnd());
        EXPECT_TRUE(user().getIsPropTutorial(row.booster)) << "showing is not using";
    }
}

TEST_F(MaskSteps, APlainMaskLetsATapThroughItsHoleAndSwallowsTheRest) {
    int presses = 0;
    Button* button = Button::create();
    button->setSize({80, 80});
    button->setTouchHandler(
        {button, [&](Widget&, TouchPhase phase) { presses += phase == TouchPhase::Ended; }});
    add(button, {300, 300});
    qova_MaskLayer* mask = add(qova_MaskLayer::create());
    mask->setHightLightRect({button->worldBounds()});

    tap(button->worldBounds().centre());
    EXPECT_EQ(presses, 1);
    button->setPosition({500, 500});
    tap(button->worldBounds().centre());
    EXPECT_EQ(presses, 1) << "outside the hole";
    notifications().post(note::kEndUnlockTutorial);
    EXPECT_TRUE(mask->wasRemoved());
    tap(button->worldBounds().centre());
    EXPECT_EQ(presses, 2);
}

TEST_F(MaskSteps, AStepThatCannotBeServedIsSkippedAndLeavesNothing) {
    const std::string good = gesture(slotArea(1), cellArea({2, 2}));
    const std::string cases[] = {
        gesture(R"({"tutorialAreaType": "Nowhere"})", R"({"tutorialAreaType": "Anywhere"})"),
        gesture(slotArea(0), cellArea({2, 2})),
        gesture(slotArea(5), cellArea({2, 2})),
        gesture(slotArea(1), cellArea({9, 9})),
        R"({"tapLayer": {"enforceTutorial": {"srcType": {"tutorialAreaType": "Prop", "propIndex": 1}},
            "tutorialText": [], "panelPos": {"posX": 0, "posY": 0},
            "panelSize": {"width": 0, "height": 0}}})",
    };
    for (const std::string& broken : cases) {
        SCOPED_TRACE(broken);
        script(kMallet, broken);
        start(7);
        EXPECT_THAT(claimMisses(), ElementsAre("tutorial step JSON/prop_tutorial_1.json step 1"));
        EXPECT_EQ(mask(), nullptr);
        EXPECT_FALSE(tutorial().getIsPropTutorial());
        EXPECT_THAT(tutorial().getPropTargetPos(), IsEmpty());
        EXPECT_FALSE(user().getIsPropTutorialStart());

        script(kMallet, fmt::format("{},{}", broken, good));
        start(7);
        EXPECT_EQ(claimMisses().size(), 1u);
        ASSERT_NE(mask(), nullptr);
        EXPECT_THAT(tutorial().getPropTargetPos(), ElementsAre(12));
    }
}

// As on a tap step, a text that the table lacks leaves the panel empty, and the gesture is asked for all the
// same.
TEST_F(MaskSteps, AGestureWhoseTextTheTableLacksIsShownWithAnEmptyPanel) {
    std::string step = gesture(slotArea(1), cellArea({2, 2}));
    step.replace(step.find("tutorial.mallet.use"), std::string_view("tutorial.mallet.use").size(),
                 "no.such.text");
    script(kMallet, step);
    start(7);
    EXPECT_THAT(claimMisses(), IsEmpty());
    ASSERT_NE(mask(), nullptr);
    std::vector<std::string> texts;
    const std::function<void(Node&)> collect = [&](Node& node) {
        if (auto* label = dynamic_cast<Label*>(&node)) texts.push_back(label->text());
        for (Node* child : node.children()) collect(*child);
    };
    collect(*mask());
    EXPECT_THAT(texts, ElementsAre(""));

    tap(slot(kMallet));
    tap(cell({2, 2}));
    EXPECT_EQ(mask(), nullptr);
    EXPECT_FALSE(user().getIsPropTutorial(kMallet));
}

TEST_F(MaskSteps, ALevelLeftMidTutorialTakesItAllAndShowsItAgainNextTime) {
    script(kMallet, gesture(slotArea(1), cellArea({2, 2})));
    start(7);
    const WeakPtr<qova_MaskLayer> step = mask();
    tap(slot(kMallet));
    ASSERT_TRUE(playScene().isPropTouchBegan());

    play_.reset();
    director().replaceScene(Scene::create());
    tick(2);
    EXPECT_TRUE(!step || step->wasRemoved());
    EXPECT_FALSE(tutorial().getIsPropTutorial());
    EXPECT_THAT(tutorial().getPropTargetPos(), IsEmpty());
    EXPECT_FALSE(user().getIsPropTutorialStart());
    EXPECT_TRUE(user().getIsPropTutorial(kMallet));

    start(7);
    EXPECT_NE(mask(), nullptr);
}

// The shipped scripts, each on the level that brings its booster: the slot, then the cell.
TEST_F(MaskSteps, EachBoosterIsShownOnceAtItsOwnLevel) {
    struct Case {
        int booster;
        int level;
    };
    for (const Case& row : {Case{kMallet, 7}, Case{kBottle, 12}, Case{kWand, 18}}) {
        SCOPED_TRACE(row.booster);
        start(row.level);
        // Until the tap panels are there, their steps are skipped.
        for (const std::string& miss : claimMisses())
            EXPECT_EQ(miss, fmt::format("tutorial step JSON/prop_tutorial_{}.json step 1", row.booster));
        if (!mask()) tap(slot(row.booster));
        ASSERT_NE(mask(), nullptr);
        tap(slot(row.booster));
        tap(cell({3, 3}));
        EXPECT_EQ(mask(), nullptr);
        EXPECT_FALSE(user().getIsPropTutorial(row.booster));
        ASSERT_TRUE(waitUntil([] { return !user().getIsPropUsed(); }, 8));
        play_->rest();

        start(row.level);
        EXPECT_EQ(mask(), nullptr) << "once only";
        EXPECT_TRUE(tutorial().isTutorialEnd());
    }
}

}  // namespace
}  // namespace test
