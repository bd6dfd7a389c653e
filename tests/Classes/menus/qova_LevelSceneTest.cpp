/*
 * Checks the level map: where the buttons stand, which place it opens on, its heading and
 * backdrops, and how dialogs open and the map is left. The tests set the number of levels, the
 * unlocked level and the selected one before opening the map, because the starting offset follows
 * from them. They then tap, drag, press the back key or post notifications, and count dialogs and
 * covers. A dialog asked for by a notification hangs on the map and one from a tap on the scene,
 * so both routes are tried against each other.
 */
#include <set>

#include "Classes/app/Tags.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/social/qova_FaceBookAwardLayer.h"
#include "engine/animation/ArmatureLibrary.h"
#include "tests/Classes/support/MenuStage.h"

namespace {

using namespace engine;
using test::IsNear;
using testing::ElementsAre;

struct MapTest : test::MenuStage {
    float offset() { return named<ScrollView>("levels").offset().y; }
    std::size_t dialogs() { return all<qova_PlayLayer>().size(); }
};

TEST_F(MapTest, LevelsStandThreeToARowReadingFromTheTopAndOnlyUnlockedOnesOpen) {
    configure("max_level,75");
    user().SetUnlockLevel(2);
    openMap();
    EXPECT_EQ(all<qova_LevelSprite>().size(), 75);
    // Columns are 230 apart and rows 220, with y falling as levels rise: level 12 ends the fourth
    // row, at 970 - 3 * 220 = 310.
    for (const auto& [level, place] : {std::pair(1, Vec2(130, 970)),
                                       {2, {360, 970}},
                                       {3, {590, 970}},
                                       {4, {130, 750}},
                                       {6, {590, 750}},
                                       {7, {130, 530}},
                                       {12, {590, 310}}})
        EXPECT_THAT(button(level).worldPosition(), IsNear(place)) << level;
    EXPECT_NE(speaker.audibleMusic(), "");
    EXPECT_EQ(covers(), 0);

    tapLevel(3);
    EXPECT_EQ(dialogs(), 0);
    tapLevel(2);
    EXPECT_TRUE(scene().findChild(dialogTag::kPreLevel));
    EXPECT_EQ(user().GetSelectLevel(), 2);
    EXPECT_TRUE(sounded("btnClick2"));
    // The dialog is there at once, but its swipe is heard only later, within the next 0.35
    // seconds.
    EXPECT_FALSE(sounded("swipe_in_out"));
    wait(0.35f);
    EXPECT_TRUE(sounded("swipe_in_out"));
}

// A count that is not a multiple of three leaves the top row short, and still every level has a place.
TEST_F(MapTest, EveryOneOfSeventySixLevelsHasItsOwnPlaceAndATapThereOpensThatLevel) {
    configure("max_level,76");
    writeLevel(76);
    user().SetUnlockLevel(76);
    openMap();
    const std::vector<qova_LevelSprite*> buttons = all<qova_LevelSprite>();
    ASSERT_EQ(buttons.size(), 76);
    for (std::size_t one = 0; one < buttons.size(); ++one) {
        for (std::size_t other = one + 1; other < buttons.size(); ++other) {
            const Rect a = buttons[one]->bounds();
            const Rect b = buttons[other]->bounds();
            // Two buttons are apart if a gap, even one of zero width, lies between them along
            // either axis. Touching edges therefore pass.
            const bool apart = a.right() <= b.left() || b.right() <= a.left() || a.top() <= b.bottom() ||
                               b.top() <= a.bottom();
            EXPECT_TRUE(apart) << one + 1 << " and " << other + 1;
        }
    }

    ScrollView& levels = named<ScrollView>("levels");
    for (int level = 1; level <= 76; ++level) {
        // Brought as near the middle of the window as a drag could bring it.
        levels.setOffset({0, levels.size().height / 2 - button(level).position().y});
        levels.setOffset(levels.restingOffset());
        tapLevel(level);
        ASSERT_EQ(dialogs(), 1) << level;
        EXPECT_EQ(text("label_level"), std::to_string(level));
        EXPECT_EQ(user().GetSelectLevel(), level);
        tap(named("common_btn_close"));
        wait(kSettle);
    }
}

TEST_F(MapTest, OpensOnTheNewestLevelOrOnOneSelectedWellBeforeIt) {
    configure("");
    // 99 levels make 33 rows of 220, or 7260, and the window takes 880, so -6380 is the top and 0
    // the bottom. The expected values follow level / 3 - 2 rows down from the top, kept within
    // those ends: 40 gives 13 - 2 = 11 rows, and -6380 + 2420 = -3960. With 38 selected the newest
    // level still decides; with 30 the selected one does, giving 8 rows and -4620.
    for (const auto& [unlocked, selected, expected] : {std::tuple(2, 2, -6380),
                                                       {5, 0, -6380},
                                                       {9, 0, -6160},
                                                       {40, 38, -3960},
                                                       {40, 30, -4620},
                                                       {91, 0, -220},
                                                       {95, 94, 0}}) {
        user().SetUnlockLevel(unlocked);
        user().SetSelectLevel(selected);
        openMap();
        EXPECT_EQ(offset(), expected) << unlocked << " " << selected;
    }
    EXPECT_EQ(all<qova_LevelSprite>().size(), 99);
}

// However many levels there are, and whatever the size of the screen.
struct MapWindowTest : test::MenuStage, testing::WithParamInterface<int> {
    // A button stands on its centre.
    Rect shown(int level) {
        const Size size = button(level).size();
        return {button(level).worldPosition() - Vec2(size.width, size.height) / 2.0f, size};
    }
};

TEST_P(MapWindowTest, OpensWithTheNewestLevelWhollyInTheWindow) {
    const int levels = GetParam();
    configure(fmt::format("max_level,{}", levels));
    for (const Size screen : {Size{720, 1280}, Size{1080, 1920}}) {
        director().view().setFrameSize(screen);
        // The set drops repeated levels, and the check below drops those a short map lacks: with
        // one level, only 1 is left of 0, 1, 2 and 3.
        for (const int newest : std::set{1, 2, 3, levels / 2, levels - 1, levels}) {
            if (newest < 1 || newest > levels) continue;
            user().SetUnlockLevel(newest, true);
            // A selected level left from before could decide the offset in place of the newest.
            user().SetSelectLevel(0);
            openMap();
            const Rect window = named<ScrollView>("levels").worldBounds();
            const Rect button = shown(newest);
            EXPECT_TRUE(window.contains(button.origin) && window.contains({button.right(), button.top()}))
                << "level " << newest << " of " << levels << " on " << screen.width << "x" << screen.height
                << ": " << button.bottom() << " to " << button.top() << ", the window " << window.bottom()
                << " to " << window.top();
        }
    }
}

// The counts leave each remainder by three, so the odd row holds one, two or three buttons. At 220
// a row, up to 5 levels do not fill a window 880 high, and 10 fill it exactly. The suffix may hold
// only letters, digits and underscores, hence Levels76.
INSTANTIATE_TEST_SUITE_P(, MapWindowTest, testing::Values(1, 2, 4, 5, 10, 74, 75, 76, 77, 78, 99),
                         [](const auto& info) { return fmt::format("Levels{}", info.param); });

TEST_F(MapTest, TheHeadingNamesTheChapterInTheMiddleOfTheWindowAndItsBackdropFadesOverTheLast) {
    configure("max_level,75");
    user().SetUnlockLevel(2);
    openMap();
    const auto heading = [&] { return named<Text>("chapter_name").text(); };
    const auto backdrops = [&] { return named<Node>("backdrops").children().size(); };
    ASSERT_EQ(offset(), -4620);
    EXPECT_EQ(heading(), "Lantern Wood");
    EXPECT_EQ(backdrops(), 1);

    // Levels 16 to 18 in the middle of the window.
    named<ScrollView>("levels").setOffset({0, -3740});
    // Soon after the change the old backdrop is still there under the new one; it must be gone
    // once the fade is over.
    wait(0.1f);
    EXPECT_EQ(heading(), "The Meadows");
    EXPECT_EQ(backdrops(), 2);
    wait(1);
    EXPECT_EQ(backdrops(), 1);

    named<ScrollView>("levels").setOffset({0, 0});
    wait(1);
    EXPECT_EQ(heading(), "The Old Wood");
    EXPECT_EQ(backdrops(), 1);
}

TEST_F(MapTest, ADragScrollsAndTapsNothingAndNorDoesATouchOutsideTheWindow) {
    user().SetUnlockLevel(30);
    user().SetSelectLevel(1);
    openMap();
    const float before = offset();
    const Vec2 start = button(8).worldPosition();
    drag(start, start + Vec2(0, 20));
    EXPECT_GT(offset(), before);
    wait(3);

    // One row further down the map, level 2 moves from 970 to 1190, above the window's top edge,
    // where a touch must not reach it.
    named<ScrollView>("levels").setOffset({0, before + 220});
    ASSERT_GT(button(2).worldPosition().y, 1080);
    tapLevel(2);
    EXPECT_EQ(dialogs(), 0);
    // Twelve units sideways still count as a tap, while the 20 upwards before scrolled.
    drag(button(8).worldPosition(), button(8).worldPosition() + Vec2(12, 0));
    EXPECT_EQ(dialogs(), 1);
}

TEST_F(MapTest, AutoSelectOpensOneDialogOnTheMapWhetherOrNotALevelIsLocked) {
    configure("max_level,6");
    writeLevel(2);
    keepShippedTutorialsOut(*this, {1, 2});
    // With 2 some of the six levels are locked, with 6 none is.
    for (const int unlocked : {2, 6}) {
        user().SetUnlockLevel(unlocked);
        user().SetSelectLevel(2);
        openMap(qova_LevelScene::autoSelectScene());
        EXPECT_EQ(dialogs(), 1);
        EXPECT_TRUE(map().findChild(dialogTag::kPreLevel));
        EXPECT_EQ(text("label_level"), "2");
        EXPECT_EQ(user().openDialogStack.size(), 1);

        tap(named("common_btn_close"));
        wait(kSettle);
        tapLevel(1);
        EXPECT_EQ(text("label_level"), "1");
    }
}

TEST_F(MapTest, ThereIsNeverASecondDialogOnTheMapOrOnTheScene) {
    openMap();
    for (const bool onMapFirst : {true, false}) {
        // The notification puts the first dialog on the map, the tap puts it on the scene. Both
        // routes are then tried again, since a check that looked in one place only would let a
        // second dialog through.
        onMapFirst ? notifications().post("notify_play", 1) : tapLevel(1);
        // Hidden, so that it keeps no touch from the buttons.
        notifications().post("notify_pet_opened");
        tapLevel(1);
        notifications().post("notify_play", 1);
        EXPECT_EQ(dialogs(), 1);

        // A hidden dialog leaves the back key to what lies over it.
        notifications().post("notify_pet_closed");
        pressKey(Key::Back);
        // No cover means that the key closed the dialog and did not also leave the map.
        EXPECT_EQ(covers(), 0);
        wait(kSettle);
        EXPECT_EQ(dialogs(), 0);
        EXPECT_TRUE(user().openDialogStack.empty());
    }
}

TEST_F(MapTest, LeavesOnceAndOpensNothingOnItsWayOut) {
    openMap();
    // While the guard is set, neither the button nor the key may leave.
    map().setClickGuard(1);
    tap(named("back"));
    pressKey(Key::Back);
    EXPECT_EQ(covers(), 0);
    map().setClickGuard(0);

    // The finger goes down on a level before the key starts the way out and lifts after it, so the
    // finished tap must open nothing. The later key, button and notification must add no second
    // cover.
    press(button(1).worldPosition());
    pressKey(Key::Back);
    lift();
    pressKey(Key::Back);
    tap(named("back"));
    notifications().post("notify_play", 1);
    EXPECT_EQ(covers(), 1);
    EXPECT_EQ(dialogs(), 0);
    wait(kSettle);
    EXPECT_EQ(screen(), "title");
}

TEST_F(MapTest, VisitsLeaveNothingBehind) {
    const int before = Node::liveCount();
    openMap(qova_LevelScene::autoSelectScene());
    EXPECT_EQ(qova_LevelScene::GetInstance(), &map());
    director().replaceScene(Scene::create());
    tick(2);

    // With the map gone, GetInstance still gives a usable object, but one without a parent. Its
    // methods must work off screen, and it must not outlive the next tick, or the count of nodes
    // would stay above the one taken at the start.
    qova_LevelScene* unseen = qova_LevelScene::GetInstance();
    EXPECT_FALSE(unseen->parent());
    unseen->lifeModify();
    unseen->showUnlimitedLives();
    tick();
    EXPECT_EQ(Node::liveCount(), before);
    EXPECT_TRUE(user().openDialogStack.empty());
}

TEST_F(MapTest, TheUnboundOpenerWaitsWhileTheMapIsBusy) {
    configure("max_level,3");
    openMap();
    map().onPlay(1);
    EXPECT_EQ(dialogs(), 0);

    // All three levels are unlocked now, and the same call that did nothing before opens the
    // dialog.
    user().SetUnlockLevel(3);
    openMap();
    map().onPlay(1);
    EXPECT_TRUE(map().findChild(dialogTag::kPreLevel));
}

TEST_F(MapTest, TheCoversEndEventOpensTheRewardForConnectingOnlyWhenItIsDue) {
    openMap();
    armatures().load("UI/MainUI/qova_transform/qova_transform.ExportJson");
    Armature* leaves = add(Armature::create("qova_transform"));
    const auto popups = [&] { return all<qova_FaceBookAwardLayer>().size(); };
    // The popup needs both the due flag and the event out_end. The case that opens it comes last,
    // because an open popup would be counted in the cases after it.
    for (const auto& [due, event, opened] :
         {std::tuple(false, "out_end", 0), {true, "in_end", 0}, {true, "out_end", 1}}) {
        qova_PromotionData::SharedPromotionData()->setShowFaceBookLoginAwardLayer(due);
        map().onFrameEvent(*leaves, event);
        wait(1);
        EXPECT_EQ(popups(), opened) << due << " " << event;
    }
}

TEST_F(MapTest, ALevelsPageChangesPlacesWithThePageBeforeIt) {
    openMap();
    // No pages are set yet, so this must pass without effect.
    notifications().post("change_map_zorder", 16);
    Node* pages = add(Node::create());
    pages->addChild(Node::create(), 9, 51);
    pages->addChild(Node::create(), 8, 52);
    map().setPageBackground(pages);
    // Level 1 has no page before it and level 16 has. The two pages must have changed places once:
    // a second change would bring back 9 and 8.
    for (const int level : {1, 16}) notifications().post("change_map_zorder", level);
    EXPECT_THAT((std::array{pages->findChild(51)->z(), pages->findChild(52)->z()}), ElementsAre(8, 9));
}

}  // namespace
