/*
 * Launches the application on a test stage and checks what a player would find: the picture
 * covering the screen, the stored counters, the online settings, and music around a trip to the
 * background. Most tests go through a shared helper that launches and then ticks; those that look
 * at a failed launch, or at what happens before the first tick, call the launch themselves.
 */
#include "Classes/app/AppDelegate.h"

#include "Classes/app/qova_SoundController.h"
#include "tests/Classes/support/MenuStage.h"

namespace {

using namespace engine;

struct AppDelegateTest : test::MenuStage {
    void launch() {
        // A failure here returns from this helper only, and the test that called it goes on.
        ASSERT_TRUE(application.onLaunch());
        tick(2);
    }

    AppDelegate application;
};

TEST_F(AppDelegateTest, TheWholeDesignAreaIsInViewOnEveryScreen) {
    // The side that fits keeps its design length, 720 wide or 1280 high, and the other grows:
    // 1080x2400 gives 2400 * 720 / 1080 = 1600, and 1920x1200 gives 1920 * 1280 / 1200 = 2048.
    for (const auto& [frame, fit, visible] : {std::tuple(Size{1080, 1920}, Fit::Width, Size{720, 1280}),
                                              {{1080, 2400}, Fit::Width, {720, 1600}},
                                              {{1536, 2048}, Fit::Height, {960, 1280}},
                                              {{1920, 1200}, Fit::Height, {2048, 1280}}}) {
        director().view().setFrameSize(frame);
        launch();
        EXPECT_EQ(user().getResolutionType(), fit);
        EXPECT_EQ(director().visibleSize(), visible);
        const Rect picture = named("img_bg").worldBounds();
        EXPECT_TRUE(picture.contains({}) && picture.contains(visible.at({1, 1}))) << visible.width;
    }
}

TEST_F(AppDelegateTest, OnlyTheFirstRunWritesTheDailyCounters) {
    launch();
    EXPECT_EQ(store().getInt("TODAY", -1), 0);
    EXPECT_EQ(store().getInt("NUMBER", -1), 0);

    // Values other than the initial zeros, so that a second launch writing them again would show.
    store().setInt("TODAY", 73);
    store().setInt("NUMBER", 2);
    launch();
    EXPECT_EQ(store().getInt("TODAY"), 73);
    EXPECT_EQ(store().getInt("NUMBER"), 2);
}

TEST_F(AppDelegateTest, TheAdPlanArrivesEvenAfterTheFirstSceneHasGone) {
    resources.write("JSON/online_config.json", R"({"node": "{launch=7}"})");
    // Not launch(), which would tick: the first scene has to be replaced before any tick has
    // passed.
    ASSERT_TRUE(application.onLaunch());
    director().replaceScene(Scene::create());
    tick(2);
    EXPECT_EQ(user().getLaunchNum(), 7);
    EXPECT_EQ(Node::liveCount(), 1) << "just the scene";
}

TEST_F(AppDelegateTest, TheGameDoesNotStartWithoutItsTitle) {
    resources.write("UI/Export/json/main_layout.json", "{");
    EXPECT_FALSE(application.onLaunch());
    tick(2);
    EXPECT_THAT(claimMisses(), testing::SizeIs(1));
}

TEST_F(AppDelegateTest, TheBackgroundStopsTheGameAndOnlyMusicThatWasPlayingComesBack) {
    launch();
    application.onEnterBackground();
    wait(5);
    EXPECT_TRUE(user().getIsLoadRes());
    application.onEnterForeground();
    wait(2);
    // Without music playing at this point, the silence checked below would prove nothing.
    ASSERT_NE(speaker.audibleMusic(), "");

    for (const auto& [musicOn, playing] : {std::pair(true, true), {true, false}, {false, true}}) {
        user().SetIsMusicOn(musicOn);
        qova_SoundController::shareSoundController()->setPauseMusic(playing);
        application.onEnterBackground();
        EXPECT_EQ(speaker.audibleMusic(), "");
        application.onEnterForeground();
        // Music returns for the first pair alone; either flag being false keeps it silent.
        EXPECT_EQ(!speaker.audibleMusic().empty(), musicOn && playing);
    }
}

}  // namespace
