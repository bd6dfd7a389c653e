/*
 * Picks a booster through its icon more often than it is owned, and follows the label, the stored
 * count, the gold and the notifications.
 */
#include "Classes/economy/qova_PropsSprite.h"

#include "tests/Classes/support/GameStage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BoosterIcon = test::GameStage;

constexpr int kBottle = 3;

TEST_F(BoosterIcon, PickingSpendsOneOwnedBoosterAndOnceNoneIsLeftCostsNothing) {
    user().SetPropCnt(kBottle, 2);
    user().SetUserGold(40);
    listenFor({"notify_gold_modify", "notify_open_shop"});
    qova_PropsSprite& icon = *add(qova_PropsSprite::create(kBottle));
    EXPECT_EQ(icon.countLabel().text(), "2");

    // Two owned and three picks: the third finds none left, yet the icon can still be selected and
    // the label stays at 0 instead of going below it.
    for (const auto* left : {"1", "0", "0"}) {
        ASSERT_TRUE(icon.canSelect());
        icon.updatePropCnt(kBottle);
        EXPECT_EQ(icon.countLabel().text(), left);
    }
    EXPECT_EQ(user().GetPropCnt(kBottle), 0);
    EXPECT_EQ(user().GetUserGold(), 40);
    EXPECT_THAT(takeHeard(), ElementsAre("notify_gold_modify"));

    // A booster outside the four is left alone, and a locked icon cannot be picked at all.
    icon.updatePropCnt(5);
    icon.setLocked(true);
    EXPECT_FALSE(icon.canSelect());
    EXPECT_THAT(takeHeard(), IsEmpty());
}

}  // namespace
