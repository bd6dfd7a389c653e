/*
 * Loads layouts from files written into the test's resources and checks where their nodes stand,
 * how their clips play and what happens when something is absent or malformed. Loading builds a
 * node tree, whose timeline then moves nodes relative to their resting pose, while actions are
 * addressed by file name and clip name. Callbacks add to one shared list, so the tests can check
 * the order of events as well as their number.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using test::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

struct LayoutTest : test::Stage {
    LayoutTest() {
        // The position track holds offsets from the resting place and the scale track holds
        // factors, so both clips can act on the dialog at once. The inner file is named relative
        // to the outer one.
        resources.write("UI/pause.json", R"({
            "root": {"type": "panel", "size": "screen", "touch": true, "children": [
                {"type": "panel", "name": "dialog", "tag": 10006, "size": [400, 200], "anchor": [0.5, 0.5],
                 "pin": [0.5, 1], "position": [0, -300], "children": [
                    {"type": "button", "name": "ok", "size": [100, 50], "pin": [1, 0]},
                    {"type": "layout", "name": "prize", "file": "./prize.csb", "position": [7, 0]}]}]},
            "clips": {
                "in": {"length": 10, "events": [[5, "half"]],
                       "tracks": {"dialog": {"position": [[0, [0, 500]], [10, [0, 0]]]}}},
                "pulse": {"length": 4, "loop": true, "tracks": {"dialog": {"scale": [[0, 1], [4, 2]]}}}}})");
        resources.write("UI/prize.csb", R"({
            "root": {"children": [{"name": "gold"}]},
            "clips": {"kind": {"length": 4, "tracks": {"gold": {"visible": [[0, true], [1, false]]}}}}})");
    }

    Node* open() {
        Node* root = loadLayout("UI/pause.json");
        scene().addChild(root);
        return root;
    }

    auto note(const char* what) {
        // The callback refers to this fixture, so it must not run after the test has ended.
        return [this, what] { heard.emplace_back(what); };
    }

    std::vector<std::string> heard;
};

TEST_F(LayoutTest, PinsHoldOnEveryScreenShape) {
    for (const Size screen : {Size{720, 1280}, Size{720, 1600}, Size{960, 1280}}) {
        director().view().setFrameSize(screen);
        Node* root = open();
        EXPECT_EQ(root->size(), screen);
        EXPECT_EQ(root->findChild<Panel>(10006), &widget(*root, "dialog"));
        // The dialog's middle is 300 below the top centre. The button is pinned to the dialog's
        // lower right corner, a further 200 to the right and 100 down.
        EXPECT_THAT(widget<Button>(*root, "ok").worldPosition(),
                    IsNear(screen.at({0.5f, 1}) + Vec2(200, -400)));
    }
}

TEST_F(LayoutTest, ActionsPlaySideBySideFromTheRestingPose) {
    Node* root = open();
    Node& dialog = widget(*root, "dialog");
    Timeline::of(*root).setEventHandler([this](const std::string& event) { heard.push_back(event); });
    playLayoutAction("pause.json", "in", note("in"));
    playLayoutAction("pause.json", "pulse", note("round"));
    // The resting place is 1280 - 300 = 980 high, and the clip's first key lifts it by 500 as soon
    // as the action is played.
    EXPECT_THAT(dialog.position(), IsNear(Vec2(360, 1480)));
    tick(10);
    // A tick advances the clips by one frame here: the loop of 4 comes round at 4 and 8, the event
    // falls on 5 and the other clip ends at 10.
    EXPECT_THAT(heard, ElementsAre("round", "half", "round", "in"));
    EXPECT_EQ(dialog.position(), Vec2(360, 980));
    // Frame 10 is two frames into the third round, halfway between scale 1 and 2.
    EXPECT_THAT(dialog.scale(), IsNear(Vec2(1.5f)));

    // A place set from code becomes the new resting place, so the clip played again has to end
    // there and not at the old one.
    dialog.setPosition({100, 100});
    Timeline::of(*root).switchTo("in");
    wait(1);
    EXPECT_EQ(dialog.position(), Vec2(100, 100));
    EXPECT_FALSE(Timeline::of(*root).isPlaying("pulse"));

    dialog.setScale(0.5f);
    Timeline::of(*root).showFrame("pulse", 4);
    // The factor 2 of the last frame applies to the 0.5 just set. Wrapping round to frame 0 would
    // give 0.5 instead.
    EXPECT_EQ(dialog.scale(), Vec2(1));
}

TEST_F(LayoutTest, ActionsGoToTheNewestLiveInstance) {
    Node* older = open();
    Node* newer = open();
    playLayoutAction("pause.json", "in", note("newer"));
    EXPECT_FALSE(Timeline::of(*older).isPlaying("in"));
    // The first action is still under way, so its callback is dropped together with the layout.
    newer->removeFromParent();
    playLayoutAction("pause.json", "in", note("older"));
    wait(1);
    EXPECT_THAT(heard, ElementsAre("older"));
}

TEST_F(LayoutTest, StoppingSkipsTheEndAndTheEndMayRemoveTheLayout) {
    const WeakPtr<Node> root = open();
    playLayoutAction("pause.json", "in", note("stopped"));
    // One frame short of the end, so that stopping is what keeps the callback from running.
    tick(9);
    stopLayoutAction("pause.json", "in");
    playLayoutAction("pause.json", "pulse", [&] {
        heard.emplace_back("closed");
        // The callback destroys the layout whose clip is being advanced, and the later ticks and
        // the stop call must cope with its absence.
        root->removeFromParent();
    });
    tick(3, 0.2f);
    stopLayoutAction("pause.json", "pulse");
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_FALSE(root);
}

TEST_F(LayoutTest, AnInnerLayoutHasATimelineOfItsOwn) {
    Node& prize = widget(*open(), "prize");
    EXPECT_EQ(prize.position(), Vec2(7, 0));
    Timeline::of(prize).showFrame("kind", 2);
    EXPECT_FALSE(widget(prize, "gold").isVisible());
    Timeline::of(prize).showFrame("kind", 0);
    // Showing a frame must not set the clip going, or the node would be hidden again after frame
    // 1.
    wait(1);
    EXPECT_TRUE(widget(prize, "gold").isVisible());
}

TEST_F(LayoutTest, WhatIsMissingIsCountedAndNothingWaitsForIt) {
    Node* root = open();
    Text& standIn = widget<Text>(*root, "ok");
    playLayoutAction("pause.json", "out", note("no action"));
    playLayoutAction("shop.json", "out", note("no layout"));
    // The callbacks still come when there is nothing to play, but on the next tick and not from
    // within the call, and in no promised order.
    EXPECT_THAT(heard, ElementsAre());
    tick();
    EXPECT_THAT(heard, testing::UnorderedElementsAre("no action", "no layout"));

    standIn.setText("harmless");
    standIn.setVisible(true);
    EXPECT_FALSE(standIn.isShown());
    EXPECT_EQ(&widget<Text>(*root, "ok"), &standIn);
    EXPECT_EQ(root->findNode("optional"), nullptr);
    EXPECT_EQ(loadLayout("UI/shop.json"), nullptr);
    // The second request for the same widget adds no miss, and neither does the search by name,
    // which may come back empty.
    EXPECT_THAT(claimMisses(), ElementsAre("widget ok", "layout action pause.json/out",
                                           "layout action shop.json/out", "layout UI/shop.json"));
}

TEST_F(LayoutTest, ABrokenFileIsRefusedWholeWithOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty"},
        {"[]", "expected an object"},
        {"{}", "root: expected a node"},
        {R"({"root": {"type": "gizmo"}})", "root.type: \"gizmo\" is not known"},
        {R"({"root": {"children": [{"size": [1]}]}})", "root.children[0].size: expected a list of 2"},
        {R"({"root": {"type": "text", "font": 3}})", "root.font: expected a text"},
        {R"({"root": {"type": "sprite", "touch": true}})", "root.touch: unknown member"},
        {R"({"root": {"type": "layout", "file": "./bad.json"}})", "cannot hold itself"},
        {R"({"root": {}, "clips": {"in": {"length": 1, "tracks": {"ghost": {}}}}})", "tracks.ghost: no node"},
    };
    for (const auto& [content, reason] : cases) {
        test::LogCapture log;
        resources.write("bad.json", content);
        EXPECT_EQ(loadLayout("bad.json"), nullptr);
        // Exactly one line must name both the file and the place of the fault. The capture is made
        // anew for each case, so lines do not add up.
        EXPECT_THAT(log.problems, ElementsAre(AllOf(HasSubstr("bad.json"), HasSubstr(reason))));
        EXPECT_THAT(claimMisses(), ElementsAre("layout bad.json"));
    }
}

}  // namespace
