/*
 * Launches the application at several screen shapes and goes from the title to the map and a
 * dialog, checking at each stop that the picture reaches the corners and takes fewer than 40 draw
 * calls.
 */
#include <cmath>

#include "Classes/app/AppDelegate.h"
#include "Classes/data/UserData.h"
#include "Classes/menus/qova_LevelScene.h"
#include "engine/core/Notifications.h"
#include "tests/support/DrawnStage.h"

namespace {

using namespace engine;

struct MenuScreensTest : test::DrawnStage, testing::WithParamInterface<Size> {
    void expectFilledCheaply(const char* what) {
        const Image image = screenshot();
        EXPECT_LT(renderer().drawCalls(), 40) << what;
        // A screen that is too narrow or too short for the shape would leave the backdrop showing
        // in at least one corner.
        for (const int x : {0, image.width() - 1}) {
            for (const int y : {0, image.height() - 1}) EXPECT_NE(image.at(x, y), backdrop) << what;
        }
    }

    // Runs whole frames without drawing them, rounded up so that no less than the given time
    // passes.
    void pass(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / test::kFrame));
        for (int frame = 0; frame < frames; ++frame) director().tick(test::kFrame, Draw::No);
    }

    const Pixel backdrop{kBackdrop.r, kBackdrop.g, kBackdrop.b, 255};
    AppDelegate application;
};

TEST_P(MenuScreensTest, FillTheScreenInFewDrawCalls) {
    director().view().setFrameSize(GetParam());
    restartRenderer();
    UserData::sharedUserData()->SetUnlockLevel(11);
    ASSERT_TRUE(application.onLaunch());
    pass(2.5f);
    expectFilledCheaply("title");

    director().replaceScene(qova_LevelScene::scene(0, false, false));
    pass(1);
    expectFilledCheaply("map");

    notifications().post("notify_play", 1);
    pass(1);
    expectFilledCheaply("dialog");
}

// The shapes are 9:16, the taller 9:20 and the wider 3:4.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreensTest,
                         testing::Values(Size{720, 1280}, Size{720, 1600}, Size{960, 1280}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
