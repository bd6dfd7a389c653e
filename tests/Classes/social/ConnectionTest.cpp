// The connection dialog, which the social manager opens wherever the network turns out to be out of reach.
#include "Classes/app/NativeEntries.h"
#include "Classes/app/Tags.h"
#include "Classes/app/UIUtil.h"
#include "Classes/social/qova_ConnectLayout.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "tests/Classes/support/MenuStage.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

struct ConnectionTest : MenuStage {
    void SetUp() override { loadGame(); }

    std::vector<qova_ConnectLayout*> dialogs() { return all<qova_ConnectLayout>(); }
    // Of label_try, label_fail and label_link, in the dialog on top.
    std::vector<bool> wordsShown() {
        // The last dialog found is taken as the one on top, so at least one must be open when this
        // is called. The answers come in the order of the labels in the loop.
        std::vector<bool> shown;
        for (const char* label : {"label_try", "label_fail", "label_link"})
            shown.push_back(dialogs().back()->findNode(label)->isVisible());
        return shown;
    }
    // Reads the dim layer straight from the scene, so that layer must already exist. It stays
    // there when the dialogs are gone, and an opacity of 0 means undimmed.
    int dimOpacity() { return scene().findChild(UIUtil::kDimTag)->opacity(); }
};

// Three ways to the same dialog, run one after another on one stage. Each round must therefore end
// with no dialog, an empty stack and the dim gone, or the next one would count what was left
// behind.
TEST_F(ConnectionTest, ALoginOfflineAsksToTryAgainAndThePluginsFailureSaysSo) {
    struct Case {
        const char* what;
        std::function<void()> reach;
        std::vector<bool> shown;
        Key key;
    };
    // The shown values follow the order of wordsShown: both logins light only label_try, and the
    // plugin's callback only label_fail.
    const Case cases[] = {
        {"login offline", [] { qova_FacebookMgr::GetInstance()->Login(); }, {true, false, false}, Key::Back},
        {"reward's login offline",
         [] { qova_FacebookMgr::GetInstance()->Login2(); },
         {true, false, false},
         static_cast<Key>(82)},
        {"plugin without a connection",
         [] { native::nativeCallback(1200000, nullptr); },
         {false, true, false},
         static_cast<Key>(4)},
    };
    activity.online = false;
    // Must come before the first reach(), as the notification goes out during that call.
    listenFor({"no_internet"});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.reach();
        // Exactly one notification for each attempt; a second one would fail the match.
        EXPECT_THAT(takeHeard(), ElementsAre("no_internet"));
        ASSERT_EQ(dialogs().size(), 1);
        EXPECT_EQ(scene().findChild(dialogTag::kConnect), dialogs()[0]);
        EXPECT_EQ(dialogs()[0]->z(), qova_ConnectLayout::kZ);
        EXPECT_EQ(wordsShown(), each.shown);
        EXPECT_EQ(user().openDialogStack.size(), 1);
        EXPECT_TRUE(sounded("btnClick2"));
        wait(0.2f);
        // The swipe belongs to the opening clip and is due between 0.2 and 0.4 seconds after the
        // dialog appears, hence the two short waits around it.
        EXPECT_FALSE(sounded("swipe_in_out"));
        wait(0.2f);
        EXPECT_TRUE(sounded("swipe_in_out"));
        wait(kSettle);

        // Any key closes it, as its button does, behind its closing clip.
        pressKey(each.key);
        EXPECT_TRUE(sounded("btnClick"));
        // The click sounds at once, but the dialog is still there in the same frame, since it goes
        // only when its clip has ended.
        EXPECT_EQ(dialogs().size(), 1);
        wait(kSettle);
        EXPECT_TRUE(dialogs().empty());
        EXPECT_TRUE(user().openDialogStack.empty());
        EXPECT_EQ(dimOpacity(), 0);
    }
    // None of the three rounds called out to Java: an offline login stops at the dialog.
    EXPECT_THAT(java.takeCalls(), testing::IsEmpty());
}

TEST_F(ConnectionTest, StackedDialogsEachCloseAndUndimOnce) {
    activity.online = false;
    qova_FacebookMgr::GetInstance()->Login();
    wait(kSettle);
    native::nativeCallback(1200000, nullptr);
    wait(kSettle);
    ASSERT_EQ(dialogs().size(), 2);
    EXPECT_EQ(user().openDialogStack.size(), 2);
    // The plugin's dialog came second and lies on top, so its words are the ones read.
    EXPECT_EQ(wordsShown(), (std::vector<bool>{false, true, false}));

    // The button of the one on top covers the one below.
    tap(*dialogs().back()->findNode("btn_ok"));
    wait(kSettle);
    ASSERT_EQ(dialogs().size(), 1);
    // The words of the first dialog show that the tap closed the upper one and left the lower one
    // open.
    EXPECT_EQ(wordsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(user().openDialogStack.size(), 1);
    tap(*dialogs().back()->findNode("btn_ok"));
    // A second tap while it goes does nothing more.
    tap(*dialogs().back()->findNode("btn_ok"));
    wait(kSettle);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(user().openDialogStack.empty());
    // The dim is fully gone only after the second dialog has closed as well.
    EXPECT_EQ(dimOpacity(), 0);
}

TEST_F(ConnectionTest, AnUnknownModeLeavesTheWordsAsTheyAre) {
    auto* dialog = add(qova_ConnectLayout::create());
    // Taken from the fresh dialog before any mode is set, so the test does not depend on which
    // labels the layout shows at first.
    const std::vector<bool> asLaidOut = wordsShown();
    dialog->TitShow(2);
    EXPECT_EQ(wordsShown(), asLaidOut);
    dialog->TitShow(qova_ConnectLayout::kFailed);
    // Tried again from a known state: the failure words must stay, which rules out that an unknown
    // mode resets the labels.
    dialog->TitShow(-1);
    EXPECT_EQ(wordsShown(), (std::vector<bool>{false, true, false}));

    // Closing it at once skips the clip.
    wait(kSettle);
    dialog->close();
    // One frame is enough here, where closing by key or button needs the whole settling time.
    tick();
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(user().openDialogStack.empty());
}

}  // namespace
}  // namespace test
