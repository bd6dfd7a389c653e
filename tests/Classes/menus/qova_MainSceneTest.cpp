/*
 * Checks the title screen from loading to leaving it. Loading runs in timed steps that fill the
 * progress bar and register armatures, and only afterwards does the play button work. Play leads a
 * new player straight into level one and others to the map, and coming back from there skips the
 * loading. The tests follow this through the screen's name, the covers, the calls made to the Java
 * side and the analytics lines in the log.
 */
#include "Classes/menus/qova_MainScene.h"

#include "Classes/app/UIUtil.h"
#include "Classes/app/qova_SettingLayer.h"
#include "Classes/economy/qova_PromotionData.h"
#include "engine/ui/LoadingBar.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct TitleTest : test::MenuStage {
    // Two seconds outlast the loading. The Java calls made meanwhile are thrown away, so that a
    // test sees only those it causes itself.
    void openTitle() {
        director().replaceScene(qova_MainScene::scene());
        wait(2);
        java.takeCalls();
    }

    // Analytics calls are read back from the log: each is a note with this prefix, and the rest of
    // the line is the call, in the order made.
    std::vector<std::string> analytics() const {
        constexpr std::string_view kPrefix = "analytics: ";
        std::vector<std::string> calls;
        for (const std::string& line : log.notes) {
            if (line.starts_with(kPrefix)) calls.push_back(line.substr(kPrefix.size()));
        }
        return calls;
    }

    test::LogCapture log;
};

TEST_F(TitleTest, LoadsInEightStepsAndThenOffersPlay) {
    director().replaceScene(qova_MainScene::scene());
    wait(0.45f);
    EXPECT_EQ(store().getText("LAST_PUSH_TIME1"), std::to_string(clock.seconds()));
    const auto& bar = named<LoadingBar>("main_progress_bar");
    // The bar starts at 4, and eight steps a tenth of a second apart take it to 100. An armature
    // counts as missing until its step is reached, so berry appears at 15, level_btn at 60 and
    // mallet at 85. The label shows only between the two ends.
    for (const float percent : {4, 15, 30, 45, 60, 70, 77, 85, 100}) {
        EXPECT_EQ(bar.percent(), percent);
        EXPECT_EQ(named("BitmapLabel_12").isShown(), percent > 4 && percent < 100) << percent;
        EXPECT_EQ(armatures().find("berry") != nullptr, percent >= 15) << percent;
        EXPECT_EQ(armatures().find("level_btn") != nullptr, percent >= 60) << percent;
        EXPECT_EQ(armatures().find("mallet") != nullptr, percent >= 85) << percent;
        wait(0.1f);
    }
    EXPECT_THAT(java.takeCalls(), Contains("showLaunchAd()").Times(8));
    // A full bar is not yet enough: a tap at this moment starts nothing, and the music is still
    // silent.
    tap(named("btn_play"));
    EXPECT_EQ(covers(), 0);
    EXPECT_EQ(speaker.audibleMusic(), "");

    wait(0.4f);
    EXPECT_TRUE(named("btn_play").isShown());
    EXPECT_TRUE(named("img_bg").isShown());
    EXPECT_FALSE(scene().findNode("main_progress_bar") || scene().findNode("img_progress"));
    EXPECT_NE(speaker.audibleMusic(), "");
    EXPECT_EQ(user().GetSelectLevel(), 0);
    EXPECT_THAT(analytics(), ElementsAre("startLevel(02)", "event(100)", "startLevel(0)", "startLevel(03)"));
}

TEST_F(TitleTest, ANewPlayerGoesStraightIntoLevelOneForFree) {
    openTitle();
    user().setSelectPetIndex(1001);
    tap(named("btn_play"));
    EXPECT_TRUE(sounded("btnClick"));
    wait(kSettle);
    EXPECT_EQ(screen(), "play");
    EXPECT_EQ(user().GetSelectLevel(), 1);
    // The pet chosen before must not be carried into the first level, and no life is taken for it.
    EXPECT_EQ(user().getSelectPetIndex(), 0);
    EXPECT_EQ(user().GetUserLives(), 100);
    EXPECT_THAT(analytics(), Contains("setUserLevel(1)"));
}

// The title only asks whether the level can be read; the level's dialog tells why not, each time it opens.
TEST_F(TitleTest, ANewPlayerWhoseFirstLevelIsRefusedGoesToTheMapWhereItsDialogSaysWhy) {
    refuseLevel(1);
    openTitle();
    tap(named("btn_play"));
    wait(kSettle);
    EXPECT_EQ(screen(), "map");
    EXPECT_THAT(log.problems, IsEmpty());

    const std::string refusal = "Level/1.json: board.visibleSize.width: missing";
    tapLevel(1);
    wait(kSettle);
    EXPECT_TRUE(named("goal_none").isShown());
    EXPECT_THAT(log.problems, ElementsAre(refusal));
    tap(named("common_btn_close"));
    wait(kSettle);
    tapLevel(1);
    wait(kSettle);
    // Each opening reports the refusal anew, so the second one adds a second line.
    EXPECT_THAT(log.problems, ElementsAre(refusal, refusal));
}

TEST_F(TitleTest, EveryoneElseGoesToTheMapOnceAndComesBackWithoutLoading) {
    keepShippedTutorialsOut(*this, {1, 2});
    user().SetUnlockLevel(2);
    openTitle();
    tap(named("btn_play"));
    // The second tap and the back key come while the first tap is already leaving. They must add
    // no cover, and the key must not reach the activity.
    tap(named("btn_play"));
    pressKey(Key::Back);
    EXPECT_EQ(covers(), 1);
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    wait(2 * kSettle);
    EXPECT_EQ(screen(), "map");
    EXPECT_TRUE(qova_PromotionData::SharedPromotionData()->isShowFaceBookLoginAwardLayer());

    java.takeCalls();
    tap(named("back"));
    // Stops at the frame where the title takes over, while the cover still hides it, to see that
    // the play button is there before the cover goes. The limit of 60 frames keeps a failed return
    // from looping forever.
    for (int frame = 0; frame < 60 && screen() != "title"; ++frame) tick();
    tick();
    EXPECT_EQ(covers(), 1);
    EXPECT_FALSE(scene().findNode("main_progress_bar"));
    EXPECT_TRUE(named("btn_play").isShown());
    wait(2);
    EXPECT_EQ(covers(), 0);
    // Loading shows launch ads, so a silent Java side also proves that no loading ran.
    EXPECT_THAT(java.takeCalls(), IsEmpty());

    tap(named("btn_play"));
    wait(kSettle);
    EXPECT_EQ(screen(), "map");
}

TEST_F(TitleTest, PlaySpringsBackWhenTheFingerSlidesOff) {
    openTitle();
    press(named("btn_play").worldPosition());
    EXPECT_EQ(named("btn_play").scale(), Vec2(0.8f));
    moveFinger({10, 1000});
    lift();
    EXPECT_EQ(named("btn_play").scale(), Vec2(1));
    EXPECT_EQ(covers(), 0);
}

TEST_F(TitleTest, TheBackKeyGoesToTheActivityUnlessADialogIsOpen) {
    openTitle();
    pressKey(Key{7});
    // While the back layer is up the key stays with the game; once it is hidden the same key is
    // passed on.
    UIUtil::sharedUIUtil()->showBackLayer(&scene(), true);
    pressKey(Key::Back);
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    UIUtil::sharedUIUtil()->hideBackLayer(&scene());
    pressKey(Key::Back);
    EXPECT_THAT(java.takeCalls(), ElementsAre("callOnBackPressed()"));
}

TEST_F(TitleTest, TheHandlersWithoutAButtonActOnTheEndOfATouch) {
    openTitle();
    qova_MainScene& title = *all<qova_MainScene>().at(0);
    auto& sender = named<Widget>("btn_play");
    // Hidden first, so that onReplay has something to bring back and its effect can be seen.
    title.hideBtns();
    // Began comes first because the effects last: after Ended the login, the sound and the
    // settings layer would already be there, and nothing could show that Began does nothing.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const auto handler :
             {&qova_MainScene::onReplay, &qova_MainScene::onSetting, &qova_MainScene::onFaceBook})
            (title.*handler)(sender, phase);
        wait(kSettle);
        const bool acted = phase == TouchPhase::Ended;
        EXPECT_EQ(sender.isShown(), acted);
        EXPECT_EQ(sounded("swipe_in_out"), acted);
        EXPECT_EQ(plugin.loggedIn, acted);
        const auto settings = all<qova_SettingLayer>();
        EXPECT_EQ(settings.size(), acted ? 1 : 0);
        if (acted) {
            EXPECT_EQ(settings[0]->parent(), &title);
            EXPECT_EQ(settings[0]->z(), 300);
        }
    }
}

}  // namespace
