/*
 * Follows an advertising plan from the online configuration into the user data and on to the
 * banner. A test writes the configuration and asks for an update; the pump scheduled on the scene
 * then delivers the answer, whose callback notes the result and has the plan read.
 */
#include "Classes/app/qova_ADMgr.h"

#include "analytics/MobClickCpp.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using umeng::MobClickCpp;

struct AdPlanTest : test::GameStage, umeng::MobClickOnlineConfigUpdateDelegate {
    AdPlanTest() { scene().schedule("pump", 0, MobClickCpp::mainloop); }

    void onUpdateFinished(bool succeeded, void*) override {
        answers.push_back(succeeded);
        qova_ADMgr::initData();
    }

    void receive(const std::string& config) {
        resources.write("JSON/online_config.json", config);
        MobClickCpp::updateOnlineConfig(this);
        tick();
    }

    std::vector<bool> answers;
};

TEST_F(AdPlanTest, TheConfigurationArrivesOnceInALaterFrameEvenWhenItIsBroken) {
    MobClickCpp::updateOnlineConfig(this);
    // Pumping by hand within the frame of the request must not bring the answer yet.
    MobClickCpp::mainloop(0);
    EXPECT_THAT(answers, IsEmpty());
    tick(5);
    test::LogCapture log;
    receive("{broken");
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_THAT(log.problems, ElementsAre(testing::HasSubstr("online_config.json")));
}

TEST_F(AdPlanTest, StoresTheWellFormedPairs) {
    // The later of two launch pairs wins, text outside braces is skipped, " 2x" reads as 2, and a
    // pair without a value gives 0. An identifier is split at its asterisk.
    receive(R"({"node": "{launch=9}{launch=3}junk{win= 2x}{fail=1}{pause}", "popup": "{admob=4}{cb=5}",
                "myid": "{admob=ab*cd}{cb=ef*gh}"})");
    EXPECT_THAT((std::vector{user().getLaunchNum(), user().getwintNum(), user().getFailNum(),
                             user().getPauseNum(), user().getAdmobNum(), user().getCBNum()}),
                ElementsAre(3, 2, 1, 0, 4, 5));

    // Without braces there is no pair, so launch falls back to 0, while an identifier without an
    // asterisk leaves the stored ones alone.
    receive(R"({"node": "launch=3", "myid": "{admob=abcd}"})");
    EXPECT_EQ(user().getLaunchNum(), 0);
    EXPECT_THAT((std::vector{user().getAdmobBanner(), user().getAdmob(), user().getCB(), user().getCBKey()}),
                ElementsAre("ab", "cd", "ef", "gh"));
}

TEST_F(AdPlanTest, TheBannerNeedsThePlanTheStripAndLevelEleven) {
    const struct {
        int count;
        bool strip;
        int level;
        bool shown;
    } cases[] = {{1, true, 11, true}, {0, true, 11, false}, {1, false, 11, false}, {1, true, 10, false}};
    for (const auto& [count, strip, level, shown] : cases) {
        user().SetUnlockLevel(level, true);
        user().setIsBottomAds(strip);
        java.takeCalls();
        receive(fmt::format(R"({{"banner": "{{admob={}}}"}})", count));
        // The flag serves as the number of copies: true expects one call, false an empty list.
        EXPECT_EQ(java.takeCalls(), std::vector<std::string>(shown, "showBanner()"));
    }
}

}  // namespace
