// The connect prompt, on a layout of its own that has what the prompt asks of the connection dialog's.
#include "Classes/social/qova_ConnectFacebook.h"

#include "tests/Classes/support/MenuStage.h"

namespace test {
namespace {

using namespace engine;

struct ConnectFacebookTest : MenuStage {
    void SetUp() override {
        user().SetUserRate(2);
        resources.write("UI/Export/json/connect_layout.json", R"({
          "root": {"type": "panel", "size": "screen", "touch": true, "children": [
            {"type": "button", "name": "btn_ok", "picture": "UI/Common/button_green.png", "pin": [0.5, 0.5]}]},
          "clips": {"layout_in": {"length": 12}, "layout_out": {"length": 12}}
        })");
        user().SetUnlockLevel(10, true);
        openMap();
    }
};

TEST_F(ConnectFacebookTest, ItsButtonClosesItAndNoKeyDoes) {
    map().addChild(qova_ConnectFacebook::create(), 20);
    wait(kSettle);
    EXPECT_EQ(user().openDialogStack.size(), 1);
    pressKey(static_cast<Key>(82));
    wait(kSettle);
    ASSERT_EQ(all<qova_ConnectFacebook>().size(), 1);

    tap(named("btn_ok"));
    EXPECT_TRUE(sounded("btnClick"));
    EXPECT_EQ(all<qova_ConnectFacebook>().size(), 1) << "while it goes";
    wait(kSettle);
    EXPECT_TRUE(all<qova_ConnectFacebook>().empty());
    EXPECT_TRUE(user().openDialogStack.empty());
}

}  // namespace
}  // namespace test
