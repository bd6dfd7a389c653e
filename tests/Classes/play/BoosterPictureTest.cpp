// The boosters as the player sees them: the bar with a booster picked over the dimmed screen, each booster at
// work on the board, and the shop. With PELLIWICK_PICTURES set to a folder the pictures are saved there.
#include <cstdlib>

#include "Classes/data/UserData.h"
#include "tests/Classes/support/Play.h"
#include "tests/support/DrawnStage.h"

namespace test {
namespace {

using namespace engine;

class BoosterPictureTest : public DrawnStage {
protected:
    // Without the variable nothing is written and the test goes on with its other checks. The
    // folder is made if needed, and a picture that cannot be saved fails the test.
    void save(const Image& picture, std::string_view name) {
        if (const char* folder = std::getenv("PELLIWICK_PICTURES")) {
            const std::filesystem::path to(folder);
            std::filesystem::create_directories(to);
            EXPECT_TRUE(picture.savePng(to / fmt::format("booster_{}.png", name)));
        }
    }
    // The name must belong to a node that is in the scene at that moment.
    Node& named(std::string_view name) { return *scene().findNode(name); }
    Vec2 cell(const Play& play, Place at) { return play.board().toWorld(play.board().positionOfItem(at)); }
    // The three channels are added up, so a tolerance of 40 is for all of them together.
    static int brightness(Pixel pixel) { return pixel.r + pixel.g + pixel.b; }
};

const Drawing kBoard{
    .board = {"A ? ? A ? ?", "? ? A ? ? ?", "B B ? B ? ?", "? ? ? ? A ?", "? ? ? ? ? ?", "? A ? ? ? ?"}};

TEST_F(BoosterPictureTest, APickedBoosterDimsAllButTheCells) {
    UserData::sharedUserData()->SetUnlockLevel(18, true);
    Play play(*this, kBoard, Play::Host::PlayScene);
    // One and a half cells from the centre of a corner cell is a whole cell beyond the board's
    // edge, where the dimming must show.
    const Vec2 aside = cell(play, {0, 0}) + Vec2(0, play.board().cellSize * 1.5f);
    const Vec2 onACell = cell(play, {2, 2});
    const int asideBefore = brightness(pixelAt(aside));
    const int cellBefore = brightness(pixelAt(onACell));
    save(screenshot(), "unpicked");

    tap(named("Panel_game_cell_1"));
    tick(20);
    const Image picked = screenshot();
    save(picked, "picked");
    // Outside the cells more than a quarter of the brightness must go, while a cell may change
    // only slightly. Tapping the same slot again puts the booster back, and the dimming must be
    // gone two ticks later.
    EXPECT_LT(brightness(pixelAt(aside)), asideBefore * 3 / 4);
    EXPECT_NEAR(brightness(pixelAt(onACell)), cellBefore, 40);

    tap(named("Panel_game_cell_1"));
    tick(2);
    EXPECT_NEAR(brightness(pixelAt(aside)), asideBefore, 20);
}

TEST_F(BoosterPictureTest, EachBoosterAtWork) {
    struct Case {
        int slot;
        const char* name;
        std::vector<float> times;
    };
    const Case cases[] = {
        {1, "mallet", {0.2f, 0.45f}}, {3, "bottle", {0.35f, 0.8f, 1.4f, 2.3f}}, {4, "wand", {0.3f}}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        UserData::sharedUserData()->SetUnlockLevel(18, true);
        Play play(*this, kBoard, Play::Host::PlayScene);
        tap(named(fmt::format("Panel_game_cell_{}", row.slot)));
        tap(cell(play, {1, 2}));
        float now = 0;
        for (const float time : row.times) {
            // Times count from the tap on the board, so only the difference is waited: the
            // bottle's 0.35 and 0.8 make waits of 0.35 and 0.45. The file name carries hundredths,
            // as in mallet_20.
            wait(time - now);
            now = time;
            save(screenshot(), fmt::format("{}_{}", row.name, static_cast<int>(time * 100)));
        }
        // The booster must have finished and the board come to rest before the next case builds a
        // new level.
        ASSERT_TRUE(waitUntil([] { return !UserData::sharedUserData()->getIsPropUsed(); }, 6));
        play.rest();
    }
}

TEST_F(BoosterPictureTest, TheFirecrackerBursts) {
    Play play(*this, kBoard, Play::Host::PlayScene);
    // The firecracker is made directly, not picked from the bar, so the test itself must give it
    // the board before triggering it.
    qova_GamePropObj* firecracker =
        qova_GamePropObj::create(qova_GamePropData::getInstance()->GetPropByKey("B"));
    firecracker->setMapLayer(&play.board());
    play.level().addChild(firecracker, 600);
    ASSERT_TRUE(firecracker->triggerPropSkill(cell(play, {2, 2})));
    for (const float time : {0.3f, 0.72f}) {
        // The second picture is due at 0.72, and 0.3 has already been waited, which leaves 0.42.
        wait(time - (time > 0.5f ? 0.3f : 0));
        save(screenshot(), fmt::format("firecracker_{}", static_cast<int>(time * 100)));
    }
    play.rest();
}

TEST_F(BoosterPictureTest, TheShop) {
    UserData::sharedUserData()->SetUnlockLevel(7, true);
    Play play(*this, kBoard, Play::Host::PlayScene);
    // With none left, tapping the slot opens the shop instead of picking the booster. The count is
    // changed behind the level's back, so the level has to be told to update its slots.
    UserData::sharedUserData()->SetPropCnt(1, 0);
    play.level().updatePropStatus();
    tap(named("Panel_game_cell_1"));
    wait(1);
    save(screenshot(), "shop");
    EXPECT_TRUE(named("btn_prop_purchase").isShown());

    // The pack stands out over the dimmed level, and then goes to its slot.
    const Vec2 middle = director().visibleSize().at({0.5f, 0.618f});
    const Vec2 slot = named("Panel_game_cell_1").worldBounds().centre();
    tap(named("btn_prop_purchase"));
    // Counted from the purchase, the readings and pictures fall at 0.2, 0.8, 1.7 and 2.7 seconds:
    // the slot before the pack arrives, the pack in the middle, in flight and landed.
    wait(0.2f);
    const int slotBefore = brightness(pixelAt(slot));
    wait(0.6f);
    save(screenshot(), "bought");
    const int shown = brightness(pixelAt(middle));
    EXPECT_GT(shown, 120);
    wait(0.9f);
    save(screenshot(), "bought_flying");
    wait(1);
    save(screenshot(), "bought_landed");
    // The middle must darken again once the pack has left, and the slot must look different,
    // whether brighter or darker.
    EXPECT_LT(brightness(pixelAt(middle)), shown);
    EXPECT_NE(brightness(pixelAt(slot)), slotBefore);
}

}  // namespace
}  // namespace test
