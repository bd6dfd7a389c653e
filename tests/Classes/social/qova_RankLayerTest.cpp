// The leaderboard pop-up: a sign-in panel until the games service connects, and then one that posts the
// furthest level unlocked.
#include "Classes/social/qova_RankLayer.h"

#include "Classes/app/ReleaseSettings.h"
#include "Classes/app/UIUtil.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Menu.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/support/LogCapture.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct RankLayerTest : GameStage {
    std::vector<Node*> shownPanels() {
        std::vector<Node*> shown;
        for (Node* panel : rank->children()) {
            if (panel->isVisible()) shown.push_back(panel);
        }
        return shown;
    }
    // Looks exactly two levels down, from panel to menu to item, and returns the first MenuItem
    // there or null. The test dereferences the result at once, so each panel needs an item at that
    // depth.
    static MenuItem* findItem(Node& panel) {
        for (Node* menu : panel.children()) {
            for (Node* item : menu->children()) {
                if (auto* found = dynamic_cast<MenuItem*>(item)) return found;
            }
        }
        return nullptr;
    }

    qova_RankLayer* rank = add(qova_RankLayer::create());
    LogCapture log;
};

TEST_F(RankLayerTest, SignsInFromTheFirstPanelAndPostsTheLevelFromTheSecondOnceConnected) {
    tick();
    // An assert, because the next two lines index children 0 and 1 and must not run on a shorter
    // list.
    ASSERT_EQ(rank->children().size(), 2);
    Node& signIn = *rank->children()[0];
    Node& post = *rank->children()[1];
    EXPECT_THAT(shownPanels(), ElementsAre(&signIn));
    EXPECT_THAT(signIn.worldBounds().centre(), IsNear(director().visibleSize().centre()));
    EXPECT_FALSE(rank->findChild(UIUtil::kDimTag));

    // This tap logs the attempt but leaves the same panel up and makes no Java call; the switch
    // waits for the notification below.
    tap(*findItem(signIn));
    EXPECT_THAT(log.notes, ElementsAre("leaderboard: signing in to the games service"));
    EXPECT_THAT(shownPanels(), ElementsAre(&signIn));
    EXPECT_THAT(java.takeCalls(), IsEmpty());

    notifications().post("notify_conn_succ");
    EXPECT_THAT(shownPanels(), ElementsAre(&post));
    // Drops the sign-in note, so that the list checked below holds just the two posts.
    log.notes.clear();
    tap(*findItem(post));
    // The level is read at each tap, not when the panel appears: the same item posts 1 before this
    // call and 12 after it.
    user().SetUnlockLevel(12, true);
    tap(*findItem(post));
    EXPECT_THAT(log.notes, ElementsAre(fmt::format("leaderboard {}: posting level 1", RANK_LEADERBOARD_ID),
                                       fmt::format("leaderboard {}: posting level 12", RANK_LEADERBOARD_ID)));
    EXPECT_THAT(shownPanels(), ElementsAre(&post)) << "nothing switches back";
    EXPECT_TRUE(user().openDialogStack.empty());
}

}  // namespace
}  // namespace test
