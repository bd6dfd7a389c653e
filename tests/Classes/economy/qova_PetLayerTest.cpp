// The pet screen, opened over the map as its pet button would, and played through real touches: pets are
// unlocked for hazelnuts or gold and raised for stars, the selector keeps one pet picked, and on level 2 the
// screen teaches the first unlock and hands over to the Play button of the dialog before the level.
#include "Classes/economy/qova_PetLayer.h"

#include "Classes/economy/qova_PetSkillLayer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The last digit of an id is the number of the pet's check box, so 1004 belongs to ckb_pet_4. The
// helpers below convert in both directions by that rule.
constexpr int kSquirrel = 1001;
constexpr int kRabbit = 1002;
constexpr int kBird = 1004;

struct PetScreenTest : test::MenuStage {
    void openPets() {
        map().addChild(qova_PetLayer::create(), 20);
        wait(kSettle);
    }
    // Null once the screen has closed, which is how the tests tell that it is gone.
    qova_PetLayer* pets() {
        const auto found = all<qova_PetLayer>();
        return found.empty() ? nullptr : found.front();
    }
    bool shows(std::string_view name) { return named(name).isShown(); }
    // A button can be on show and still be disabled, as the unlock button is when the price is not
    // met, so both are asked.
    bool usable(std::string_view name) { return shows(name) && named<Widget>(name).isEnabled(); }
    // Gives the ids of the ticked boxes in order, so a match on one id also proves that the other
    // three are clear.
    std::vector<int> ticked() {
        std::vector<int> pets;
        for (int n = 1; n <= 4; ++n)
            if (named<CheckBox>(fmt::format("ckb_pet_{}", n)).isSelected()) pets.push_back(1000 + n);
        return pets;
    }
    // The movement of the small armature on a pet's check box, or an empty string when there is
    // none. The tests see "dot" when the pet can be unlocked and "arrows" when it can be raised.
    std::string sign(int pet) {
        const auto* shown = named(fmt::format("ckb_pet_{}", pet % 10)).findChild<Armature>(100);
        return shown ? shown->movement() : "";
    }
    // Needs an open screen with a pet in its demo panel, as the armature is used without a null
    // check.
    std::string petMovement() {
        return named("panel_skill_demo").findChild<Armature>(qova_PetSkillLayer::kPetTag)->movement();
    }
    // Closes the screen with the back key, and then the map takes it again.
    void expectBackKeyCloses() {
        pressKey(Key::Back);
        wait(kSettle);
        EXPECT_EQ(pets(), nullptr);
        EXPECT_THAT(user().openDialogStack, IsEmpty());
    }
};

// One save is carried from level 0 to level 3, so each stage depends on the hazelnuts and stars
// left by the one before.
TEST_F(PetScreenTest, HazelnutsUnlockTheSquirrelAndStarsRaiseItTillItIsFullyGrown) {
    openMap();
    user().setLootItemCnt(1, 1);
    user().SetUnlockLevel(9, true);
    for (int level = 1; level <= 8; ++level) user().SetLevelStarNum(level, 3);
    openPets();
    EXPECT_EQ(user().openDialogStack.size(), 1u);
    EXPECT_EQ(pets()->currentPet(), kSquirrel);
    EXPECT_EQ(text("pet_item_num2"), "1");
    EXPECT_EQ(text("pet_item_num1"), "/2");
    EXPECT_EQ(text("pet_label_1_2"), "Lv.0 :");
    EXPECT_EQ(text("pet_label_2_2"), "Lv.1 :");
    EXPECT_EQ(petMovement(), "squirrel_Static");
    EXPECT_EQ(sign(kSquirrel), "");
    // One hazelnut short: the button takes no touch.
    EXPECT_TRUE(shows("pet_btn_unlock"));
    EXPECT_FALSE(usable("pet_btn_unlock"));
    tap(named("pet_btn_unlock"));
    EXPECT_EQ(user().getPetLevel(kSquirrel), 0);
    EXPECT_EQ(user().getLootItemCnt(1), 1);
    pressKey(Key::Back);
    wait(kSettle);

    // Five against a price of two: if the second tap below were paid for as well, 1 would be left
    // instead of 3.
    user().setLootItemCnt(1, 5);
    openPets();
    EXPECT_EQ(sign(kSquirrel), "dot");
    listenFor({"notify_unlock_skill", "unlock_anim_end", "notify_gold_modify"});
    tap(named("pet_btn_unlock"));
    tap(named("pet_btn_unlock"));
    EXPECT_EQ(user().getPetLevel(kSquirrel), 1);
    EXPECT_EQ(user().getLootItemCnt(1), 3);
    EXPECT_EQ(user().GetUserGold(), 50);
    EXPECT_EQ(petMovement(), "squirrel_Unlock");
    EXPECT_TRUE(sounded("unlockPet"));
    wait(1.5f);
    // The gold notification was listened for too, so its absence here shows that a hazelnut unlock
    // does not touch the gold.
    EXPECT_THAT(takeHeard(), ElementsAre("notify_unlock_skill:1001", "unlock_anim_end:1001"));
    EXPECT_EQ(petMovement(), "squirrel_Standby");
    EXPECT_TRUE(user().getIsPetSceneDialog());
    EXPECT_EQ(user().getSelectPetIndex(), 0) << "the screen chooses no pet for play";
    // 24 stars, none spent: level 2 costs 10 and level 3 costs 20, which is then more than is left.
    EXPECT_EQ(sign(kSquirrel), "arrows");
    EXPECT_EQ(text("label_cur_stars"), "24");
    EXPECT_EQ(text("upgrade_stars_num"), "/10");
    tap(named("pet_btn_upgrade"));
    EXPECT_EQ(petMovement(), "squirrel_Upgrade");
    EXPECT_TRUE(sounded("uplvl"));
    wait(1.5f);
    EXPECT_EQ(user().getPetLevel(kSquirrel), 2);
    EXPECT_EQ(user().getUsedStars(), 10);
    EXPECT_EQ(text("label_cur_stars"), "14");
    EXPECT_EQ(text("upgrade_stars_num"), "/20");
    EXPECT_EQ(text("pet_label_1_2"), "Lv.1 :");
    EXPECT_FALSE(usable("pet_btn_upgrade"));
    EXPECT_EQ(sign(kSquirrel), "");
    tap(named("pet_btn_upgrade"));
    EXPECT_EQ(user().getPetLevel(kSquirrel), 2);

    user().SetUnlockLevel(11, true);
    // Six more stars on top of the 14 left make exactly the 20 that level 3 costs, which tests the
    // price at its limit.
    for (const int level : {9, 10}) user().SetLevelStarNum(level, 3);
    // The stars changed while the screen was open. This notification makes it read them again and
    // enable the button.
    notifications().post("notify_update_pet_info", kSquirrel);
    tap(named("pet_btn_upgrade"));
    wait(1.5f);
    EXPECT_EQ(user().getPetLevel(kSquirrel), 3);
    EXPECT_EQ(user().getUsedStars(), 30);
    EXPECT_TRUE(shows("img_max_level"));
    EXPECT_FALSE(shows("pet_btn_upgrade"));
    EXPECT_FALSE(shows("panel_pet_upgrade_stars"));
    EXPECT_EQ(text("pet_label_1_2"), "Lv.2 :");
    EXPECT_EQ(text("pet_label_2_2"), "Lv.Max");
    EXPECT_EQ(text("pet_label_2_1"), "");
    expectBackKeyCloses();
}

TEST_F(PetScreenTest, TheBirdsCostGoldOnceAndTheAnalyticsHearOfIt) {
    openMap();
    // One gold short of the price of 275.
    user().SetUserGold(274);
    openPets();
    tap(named("ckb_pet_4"));
    EXPECT_EQ(pets()->currentPet(), kBird);
    EXPECT_TRUE(shows("panel_pet_unlock_gold"));
    EXPECT_FALSE(shows("panel_pet_item_grid_1"));
    EXPECT_EQ(text("unlock_gold_num"), ";275");
    EXPECT_FALSE(usable("pet_btn_unlock"));
    pressKey(Key::Back);
    wait(kSettle);

    // Enough for one purchase with 5 left over. The second tap must neither charge again nor send
    // a second notification.
    user().SetUserGold(280);
    user().setLastSelectedPetIndex(kBird);
    openPets();
    EXPECT_EQ(pets()->currentPet(), kBird);
    EXPECT_THAT(ticked(), ElementsAre(kBird));
    // Capture starts before the taps, since the analytics notes are written during the purchase.
    const test::LogCapture log;
    listenFor({"notify_gold_modify"});
    tap(named("pet_btn_unlock"));
    tap(named("pet_btn_unlock"));
    EXPECT_THAT(takeHeard(), ElementsAre("notify_gold_modify"));
    EXPECT_EQ(user().GetUserGold(), 5);
    EXPECT_EQ(user().getPetLevel(kBird), 1);
    EXPECT_THAT(log.notes, testing::Contains("analytics: use(7, 1, 275)"));
    EXPECT_THAT(log.notes, testing::Contains("analytics: event(7)"));
    // Its unlock is no tutorial step.
    EXPECT_EQ(pets()->findChild(qova_PetLayer::kCloseMaskTag), nullptr);
    wait(1.5f);
    expectBackKeyCloses();
}

TEST_F(PetScreenTest, TheSelectorKeepsExactlyOnePetPickedAndOnlyAnUnlockedOneJoinsTheLevel) {
    openMap();
    user().setPetLevel(kRabbit, 1);
    openPets();
    EXPECT_THAT(ticked(), ElementsAre(kSquirrel));
    listenFor({"notify_update_pet_info"});
    // A tap on the box already ticked must not clear it. It also sends nothing: the list heard
    // further down starts with 1003.
    tap(named("ckb_pet_1"));
    EXPECT_THAT(ticked(), ElementsAre(kSquirrel));
    tap(named("ckb_pet_3"));
    EXPECT_THAT(ticked(), ElementsAre(1003));
    EXPECT_EQ(pets()->currentPet(), 1003);
    EXPECT_EQ(petMovement(), "horse_Static");
    EXPECT_EQ(text("pet_item_num1"), "/100");
    EXPECT_EQ(user().getSelectPetIndex(), 0);
    tap(named("ckb_pet_2"));
    EXPECT_THAT(ticked(), ElementsAre(kRabbit));
    EXPECT_EQ(petMovement(), "rabbit_Standby");
    // Three pets have been shown by now, and a single child means that the earlier demos were
    // removed.
    EXPECT_EQ(named("panel_skill_demo").findChild(qova_PetSkillLayer::kDemoTag)->children().size(), 1u);
    EXPECT_FALSE(shows("pet_btn_unlock"));
    EXPECT_TRUE(shows("pet_btn_upgrade"));
    EXPECT_THAT(takeHeard(), ElementsAre("notify_update_pet_info:1003", "notify_update_pet_info:1002"));
    EXPECT_EQ(user().getSelectPetIndex(), 0) << "a pick is only looked at";
    EXPECT_EQ(user().getLastSelectedPetIndex(), 0);
    tap(named("common_btn_close"));
    wait(kSettle);
    EXPECT_EQ(pets(), nullptr);
    EXPECT_THAT(user().openDialogStack, IsEmpty());
    EXPECT_TRUE(sounded("btnClick"));
}

TEST_F(PetScreenTest, OnLevelTwoItTeachesTheFirstUnlockAndHandsOverToPlay) {
    writeLevel(2);
    user().SetUnlockLevel(3);
    // Exactly the price of the squirrel, so the unlock leaves 0.
    user().setLootItemCnt(1, 2);
    openMap();
    tapLevel(2);
    wait(kSettle);
    ASSERT_TRUE(qova_PlayLayer::isOnScreen());
    openPets();
    // The dialog before the level gives way while the pet screen is up, so the stack holds one
    // entry rather than two. Its Play button is back once the pets are closed.
    EXPECT_FALSE(named("btn_play").isShown());
    EXPECT_EQ(user().openDialogStack.size(), 1u);
    EXPECT_TRUE(store().getBool("PET_TUTORIAL"));

    // Only the unlock button can be pressed, and the back key waits.
    tap(named("ckb_pet_2"));
    tap(named("common_btn_close"));
    pressKey(Key::Back);
    wait(kSettle);
    ASSERT_NE(pets(), nullptr);
    EXPECT_THAT(ticked(), ElementsAre(kSquirrel));
    tap(named("pet_btn_unlock"));
    EXPECT_EQ(user().getPetLevel(kSquirrel), 1);
    EXPECT_EQ(user().getLootItemCnt(1), 0);
    EXPECT_TRUE(store().getBool("pet_tutorial_last_step"));
    // Read with a default of true, so a false proves that the value was stored: a missing key
    // would give true and fail. The later checks of the tutorial flags work the same way.
    EXPECT_FALSE(store().getBool("PLAY_TUTORIAL", true));
    ASSERT_NE(pets()->findChild(qova_PetLayer::kCloseMaskTag), nullptr);
    // Lets the unlock animation run out before the second half of the lesson is tried.
    wait(1.5f);

    // Then only the close button, and the dialog before the level points at Play.
    tap(named("ckb_pet_3"));
    pressKey(Key::Back);
    wait(kSettle);
    ASSERT_NE(pets(), nullptr);
    EXPECT_THAT(ticked(), ElementsAre(kSquirrel));
    tap(named("common_btn_close"));
    wait(kSettle);
    EXPECT_EQ(pets(), nullptr);
    EXPECT_FALSE(store().getBool("PET_TUTORIAL", true));
    EXPECT_FALSE(store().getBool("pet_tutorial_last_step", true));
    EXPECT_TRUE(named("btn_play").isShown());
    EXPECT_EQ(user().openDialogStack.size(), 1u);
    // The pointer at Play sits on the scene under this tag. While it is there the back key and the
    // close button leave the dialog open, and the tap on Play removes it.
    ASSERT_NE(scene().findChild(99999), nullptr);
    pressKey(Key::Back);
    tap(named("common_btn_close"));
    wait(kSettle);
    EXPECT_TRUE(qova_PlayLayer::isOnScreen());
    tap(named("btn_play"));
    EXPECT_EQ(scene().findChild(99999), nullptr);
    wait(2);
    EXPECT_EQ(screen(), "play");
    EXPECT_THAT(user().openDialogStack, IsEmpty());

    // Taught once.
    openMap();
    // Chooses level 2 directly, without its dialog, so the level is the same as in the lesson and
    // the stored flags alone keep the mask away.
    user().SetSelectLevel(2);
    openPets();
    EXPECT_EQ(pets()->findChild(qova_PetLayer::kCloseMaskTag), nullptr);
    expectBackKeyCloses();
}

// Another pet remembered from before: the lesson is on the squirrel, so the screen opens on it, and on the
// remembered pet again once the lesson is over.
TEST_F(PetScreenTest, OnLevelTwoTheLessonShowsTheSquirrelWhicheverPetWasShownLast) {
    // The rabbit is both unlocked and remembered, so without the lesson the screen would open on
    // it, as the second half shows.
    writeLevel(2);
    user().SetUnlockLevel(3);
    user().setLootItemCnt(1, 2);
    user().setPetLevel(kRabbit, 1);
    user().setLastSelectedPetIndex(kRabbit);
    openMap();
    tapLevel(2);
    wait(kSettle);
    openPets();
    EXPECT_THAT(ticked(), ElementsAre(kSquirrel));
    EXPECT_EQ(pets()->currentPet(), kSquirrel);
    // Asserted before the tap, since a lesson opened on the rabbit would offer no unlock button
    // and the rest could not be played.
    ASSERT_TRUE(usable("pet_btn_unlock"));
    tap(named("pet_btn_unlock"));
    EXPECT_EQ(user().getPetLevel(kSquirrel), 1);
    wait(1.5f);
    tap(named("common_btn_close"));
    wait(kSettle);
    EXPECT_EQ(pets(), nullptr);
    EXPECT_FALSE(store().getBool("PET_TUTORIAL", true));

    // Opens a fresh map with the lesson done. The remembered pet must have survived the lesson on
    // the squirrel.
    openMap();
    user().SetSelectLevel(2);
    openPets();
    EXPECT_THAT(ticked(), ElementsAre(kRabbit));
    EXPECT_EQ(pets()->currentPet(), kRabbit);
    expectBackKeyCloses();
}

}  // namespace

namespace {

// The compact selector, which no screen shows: it picks only unlocked pets, for play, and its button asks the
// map for the pet screen on the pet picked.
TEST_F(PetScreenTest, TheCompactSelectorChoosesAnUnlockedPetForPlayAndOpensThePetScreenOnIt) {
    user().SetUnlockLevel(6, true);
    openMap();
    // Pets 2 and 3 are unlocked while 1 and 4 stay locked, so the first unlocked pet is not simply
    // the first box.
    user().setPetLevel(kRabbit, 1);
    user().setPetLevel(1003, 1);
    auto* selector = qova_PetSkillLayer2::create();
    ASSERT_NE(selector, nullptr);
    selector->setPosition(director().visibleSize().centre());
    map().addChild(selector, 20);
    wait(kSettle);
    EXPECT_THAT(ticked(), ElementsAre(kRabbit)) << "the first unlocked pet";
    // Unlike the full screen, this selector writes its choice for play as soon as it opens, before
    // any touch.
    EXPECT_EQ(user().getSelectPetIndex(), kRabbit);
    EXPECT_EQ(user().getLastSelectedPetIndex(), kRabbit);
    EXPECT_FALSE(named<Widget>("ckb_pet_1").isEnabled());
    EXPECT_FALSE(named<Widget>("ckb_pet_4").isEnabled());

    tap(named("ckb_pet_4"));
    EXPECT_THAT(ticked(), ElementsAre(kRabbit)) << "a locked pet cannot be picked";
    tap(named("ckb_pet_3"));
    EXPECT_THAT(ticked(), ElementsAre(1003));
    EXPECT_EQ(user().getSelectPetIndex(), 1003);
    // The selection frames are numbered one behind the boxes: Panel_22 goes with pet 3 and
    // Panel_21 with pet 2. The old frame has to go out as the new one lights.
    EXPECT_TRUE(named("Panel_22").findNode("img_selected")->isVisible());
    EXPECT_FALSE(named("Panel_21").findNode("img_selected")->isVisible());

    tap(named("btn_pet"));
    wait(kSettle);
    ASSERT_NE(pets(), nullptr);
    // The full screen would open on the squirrel by default, so 1003 shows that the pick was
    // carried over.
    EXPECT_EQ(pets()->currentPet(), 1003);
    EXPECT_TRUE(sounded("btnClick"));
}

}  // namespace
