// The connect prompt, on the connection dialog's layout, over the map.
#include "Classes/social/qova_ConnectFacebook.h"

#include "tests/Classes/support/MenuStage.h"

namespace test {
namespace {

using namespace engine;

struct ConnectFacebookTest : MenuStage {
    void SetUp() override {
        user().SetUserRate(2);
        user().SetUnlockLevel(10, true);
        openMap();
    }
};

TEST_F(ConnectFacebookTest, ItsButtonClosesItAndNoKeyDoes) {
    map().addChild(qova_ConnectFacebook::create(), 20);
    wait(kSettle);
    EXPECT_EQ(user().openDialogStack.size(), 1);
    // The menu key, given by its number. After the time that a closing would take, the prompt must
    // still be there.
    pressKey(static_cast<Key>(82));
    wait(kSettle);
    ASSERT_EQ(all<qova_ConnectFacebook>().size(), 1);

    tap(named("btn_ok"));
    EXPECT_TRUE(sounded("btnClick"));
    // The tap only starts the closing. The prompt and its entry on the dialog stack are checked
    // for being gone after the wait.
    EXPECT_EQ(all<qova_ConnectFacebook>().size(), 1) << "while it goes";
    wait(kSettle);
    EXPECT_TRUE(all<qova_ConnectFacebook>().empty());
    EXPECT_TRUE(user().openDialogStack.empty());
}

}  // namespace
}  // namespace test
