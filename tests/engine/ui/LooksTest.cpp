/*
 * Checks what widgets and armatures look like on the screen in their various states. The fixture
 * supplies plain bars of 40 by 10 and a dot one cell wide, and the tests place them so that each
 * bar fills one row of the sampled grid.
 */
#include "engine/animation/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "tests/support/DrawnStage.h"

namespace {

using namespace engine;
using test::Pattern;

struct LooksTest : test::DrawnStage {
    LooksTest() {
        for (const char colour : {'R', 'G', 'B'}) {
            test::writePicture(resources, std::string(1, colour) + ".png", {40, 10}, colour);
        }
        test::writePicture(resources, "dot.png", {10, 10}, 'Y');
    }

    Node& show(const std::string& nodes) {
        // The nodes become children of an otherwise plain root. Each call overwrites the same file
        // before loading it.
        resources.write("layout.json", R"({"root": {"children": [)" + nodes + "]}}");
        return *add(loadLayout("layout.json"));
    }
};

TEST_F(LooksTest, WidgetsShowTheirState) {
    Node& root = show(R"(
        {"type": "button", "name": "button", "picture": "R.png", "pressed": "G.png", "disabled": "B.png", "position": [20, 35]},
        {"type": "checkBox", "name": "box", "picture": "R.png", "tick": "dot.png", "position": [25, 25]},
        {"type": "slider", "name": "slider", "track": "R.png", "fill": "G.png", "percent": 25, "position": [20, 15]},
        {"type": "loadingBar", "picture": "B.png", "percent": 75, "position": [20, 5]})");
    // Widened to 50, the box has its middle at x = 25, so the tick falls squarely into the third
    // cell.
    widget(root, "box").setSize({50, 10});
    EXPECT_EQ(patternAt({}, 4, 4), (Pattern{"RRRR", "RRRR", "GRRR", "BBB."}));

    tap(widget(root, "box"));
    // 30 along a track of 40 sets the slider to 75 percent, which fills three cells.
    tap({30, 15});
    press({20, 35});
    EXPECT_EQ(patternAt({}, 4, 4), (Pattern{"GGGG", "RRYR", "GGGR", "BBB."}));
    lift();
    widget<Button>(root, "button").setBright(false);
    EXPECT_EQ(patternAt({0, 30}, 4, 1), Pattern{"BBBB"});
}

TEST_F(LooksTest, AListCutsOffWhatLiesOutsideItsWindow) {
    show(R"({"type": "list", "size": [20, 20], "position": [10, 10], "children": [
        {"type": "image", "picture": "R.png"}, {"type": "image", "picture": "G.png"}, {"type": "image", "picture": "B.png"}]})");
    // The window spans 10 to 30 both ways, so it trims the rows at both sides and hides the third,
    // which would lie below it.
    EXPECT_EQ(patternAt({}, 4, 4), (Pattern{"....", ".RR.", ".GG.", "...."}));
}

TEST_F(LooksTest, BonesCarryTheirChildrenAndChangePicture) {
    // The anchor is 5 in from the end of a bar 40 long, which makes the arm turn about the middle
    // of its first cell. The hand, 30 further on, lands in the fourth.
    resources.write("arm.ExportJson", R"({"armatures": {"arm": {
        "bones": [{"name": "arm", "picture": "R.png", "anchor": [0.125, 0.5]},
                  {"name": "hand", "parent": "arm", "picture": "dot.png", "position": [30, 0]}],
        "movements": {"raise": {"length": 6, "tracks": {"arm": {
            "rotation": [[0, 0], [6, -90]], "picture": [[0, "R.png"], [6, "G.png"]]}}}}}}})");
    armatures().load("arm.ExportJson");
    Armature* arm = add(Armature::create("arm"), {5, 5});
    EXPECT_EQ(patternAt({}, 4, 4), (Pattern{"....", "....", "....", "RRRY"}));
    arm->play("raise");
    wait(1);
    // A negative angle turns the arm anticlockwise, the hand goes up with it, and the last frame
    // stays after the movement has ended.
    EXPECT_EQ(patternAt({}, 4, 4), (Pattern{"Y...", "G...", "G...", "G..."}));
}

}  // namespace
