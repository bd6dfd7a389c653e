/*
 * Checks a single level button apart from the map: what it reports on creation, its star and
 * unlock animations, and the marker that walks to the newest level. The fixture sets up a level
 * just won and registers a small armature whose frame events drive the button's sounds and
 * notifications. Each test then makes buttons, calls their steps by hand and compares the
 * notifications heard, in order.
 */
#include "Classes/social/qova_FacebookMgr.h"
#include "engine/io/Files.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/Pictures.h"

namespace {

using namespace engine;
using test::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

struct LevelButtonTest : test::MenuStage {
    // Level 4 has just been won with three stars, which unlocked level 5.
    LevelButtonTest() {
        loadGame();
        user().SetLevelStarNum(4, 3);
        user().SetUnlockLevel(5);
        user().setAnimUnlockLevel(4);
        listenFor({"star_unlock_end", "star_rate_end", "unlcok_level_anim", "change_map_zorder"});
        resources.write("cheer.ExportJson",
                        R"({"armatures": {"cheer": {"bounds": [0, 0, 1, 1], "bones": [], "movements": {
            "star3": {"length": 10, "events": [[2, "music3"], [10, "star_end"]]},
            "unlock": {"length": 10, "events": [[10, "unlock_end"]]}}}}})");
        armatures().load("cheer.ExportJson");
    }

    // The button finds its animation by tag, so the armature must be attached before starRate or
    // unlockLevelAnim is called. Being created as unlocked, levels other than 120 report nothing
    // here that would mix with what a test listens for.
    qova_LevelSprite& animated(int level, Vec2 position = {}) {
        qova_LevelSprite* button = add(qova_LevelSprite::create(level, true), position);
        button->addChild(Armature::create("cheer"), 0, qova_LevelSprite::kAnimationTag);
        return *button;
    }
};

TEST_F(LevelButtonTest, OnlyLockedButtonsAndLevel120ReportAsTheyAreMade) {
    for (const auto& [level, unlocked, notes] : {std::tuple(5, true, 0), {6, false, 3}, {120, true, 3}}) {
        qova_LevelSprite::create(level, unlocked);
        EXPECT_EQ(takeHeard().size(), notes) << level;
    }
    // The fixture had set 4, so making the buttons has moved this on.
    EXPECT_EQ(user().getAnimUnlockLevel(), 5);
}

TEST_F(LevelButtonTest, OnlyTheLevelJustWonShowsItsStars) {
    for (const int level : {3, 4, 5, 6}) animated(level).starRate();
    wait(kSettle);
    EXPECT_TRUE(sounded("ui_winStar_3"));
    EXPECT_THAT(takeHeard(), ElementsAre("star_rate_end"));

    // Only level 4 was given stars, and it is no longer the level just won, so no star_rate_end
    // may come.
    user().setAnimUnlockLevel(5);
    for (const int level : {4, 5}) animated(level).starRate();
    wait(kSettle);
    EXPECT_THAT(takeHeard(), ElementsAre("star_unlock_end"));
}

TEST_F(LevelButtonTest, TheMarkerWalksFromItsLastPlaceToTheUnlockedLevel) {
    // lastPos is static and shared by all buttons, so it is set before createMe, which starts the
    // marker 70 above it: 294 + 70 = 364. The walk ends 70 above the button itself.
    qova_LevelSprite::lastPos = {577, 294};
    qova_LevelSprite& button = animated(5, {513, 412});
    button.createMe();
    const Node& marker = *button.findChild(qova_LevelSprite::kMarkerTag);
    EXPECT_THAT(marker.worldPosition(), IsNear(Vec2(577, 364)));

    button.unlockLevelAnim();
    EXPECT_TRUE(sounded("levelnext"));
    wait(1.5f);
    EXPECT_EQ(button.findChild<Armature>(qova_LevelSprite::kGlowTag)->movement(), "bowen2");
    EXPECT_THAT(takeHeard(), IsEmpty());
    wait(0.5f);
    EXPECT_LT(glm::distance(marker.position(), Vec2(0, 70)), 1);
    EXPECT_THAT(takeHeard(), ElementsAre("star_unlock_end", "star_rate_end", "unlcok_level_anim"));
}

TEST_F(LevelButtonTest, TheMarkerIsThePlayersPictureAndMayComeFromThePageBelow) {
    plugin.loggedIn = true;
    qova_FacebookMgr::GetInstance()->m_myselfInfo.m_llUserID = 42;
    test::writePicture(saveFolder, "42.jpg", {50, 50});
    qova_LevelSprite::lastPos = {100, 1200};
    qova_LevelSprite& button = animated(5, {100, 60});
    button.createMe();
    const Node& marker = *button.findChild(qova_LevelSprite::kMarkerTag);
    EXPECT_EQ(marker.size(), (Size{50, 50}));
    // The last place, at 1200, lies far above this button at 60. The marker then starts 70 below
    // the button instead of at the old place, and the pages are asked to change order.
    EXPECT_THAT(marker.position(), IsNear(Vec2(0, -70)));
    EXPECT_THAT(takeHeard(), ElementsAre("change_map_zorder:5"));
}

TEST_F(LevelButtonTest, APictureOfThePlayerThatWouldHoldTheGameWhileItDecodesIsNoMarker) {
    plugin.loggedIn = true;
    qova_FacebookMgr::GetInstance()->m_myselfInfo.m_llUserID = 42;
    // Left by an earlier version, which kept it.
    ASSERT_TRUE(files().save("42.jpg", test::greyJpeg(50, 50, true, 20000)));
    qova_LevelSprite& button = animated(5);
    button.createMe();
    EXPECT_EQ(button.findChild<Sprite>(qova_LevelSprite::kMarkerTag)->picture(),
              pictures().get("UI/LevelUI/me.png"));
}

}  // namespace
