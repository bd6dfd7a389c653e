/*
 * Drives scroll views and lists with simulated fingers and wheel notches and checks where the
 * content comes to rest. A drag moves the content directly, lifting the finger may leave it
 * coasting, and further ticks slow it down or bring it back inside its limits. That is why the
 * tests let time pass before they read the final offset.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Panel.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using test::IsNear;

// A window from y = 200 to y = 600 on content that is 2000 high, scrolled to the middle.
struct ScrollViewTest : test::Stage {
    ScrollViewTest() : view(add(ScrollView::create(), {0, 200})) {
        view->setSize({720, 400});
        view->content().setSize({720, 2000});
        // The offset is the content's place in the window: 0 shows its bottom and 400 - 2000 =
        // -1600 its top.
        view->setOffset({0, -800});
    }

    void turnWheel(Vec2 location, float notches) {
        director().input().wheel(location, notches);
        tick();
    }

    ScrollView* view;
};

TEST_F(ScrollViewTest, FollowsADragAlongItsDirectionAndStaysWhereTheFingerRested) {
    // A movement of 5 units is too short to count as a drag.
    drag({300, 300}, {303, 304});
    wait(1);
    EXPECT_THAT(view->offset(), IsNear(Vec2(0, -800)));

    press({300, 300});
    moveFinger({400, 450});
    // Resting the finger before lifting it uses up its speed, so the content does not coast on.
    wait(0.3f);
    lift();
    wait(1);
    EXPECT_NEAR(view->offset().y, -650, 1);
    EXPECT_EQ(view->offset().x, 0);
}

TEST_F(ScrollViewTest, CoastsAfterAFlickUntilItSlowsDownOrIsCaught) {
    drag({300, 300}, {300, 400});
    wait(3);
    // The drag itself accounts for -700, so whatever lies beyond that comes from coasting.
    EXPECT_THAT(view->offset().y, testing::AllOf(testing::Gt(-550), testing::Lt(-300)));
    EXPECT_FALSE(view->isMoving());

    drag({300, 400}, {300, 300});
    tick(3);
    press({300, 300});
    const Vec2 caught = view->offset();
    lift();
    wait(1);
    EXPECT_THAT(view->offset(), IsNear(caught));
}

TEST_F(ScrollViewTest, GivesWayAtItsEndsOnlyWhenItBouncesAndAlwaysComesBack) {
    for (const bool bounces : {true, false}) {
        view->setBounces(bounces);
        view->setOffset({0, -100});
        drag({300, 210}, {300, 290}, 2);
        float furthest = -100;
        // Samples each frame before ticking on, because the overshoot past 0 is gone again by the
        // time the content rests.
        for (int frame = 0; frame < 120; ++frame, tick()) furthest = std::max(furthest, view->offset().y);
        EXPECT_EQ(furthest > 5, bounces);
        EXPECT_LE(furthest, 80);
        EXPECT_EQ(view->offset(), Vec2(0, 0));
        EXPECT_FALSE(view->isMoving());
    }
}

TEST_F(ScrollViewTest, ContentThatFitsComesBackToTheTop) {
    view->content().setSize({720, 100});
    view->setOffset({0, 300});
    drag({300, 500}, {300, 250});
    wait(2);
    // Content of 100 in a window of 400 rests at 400 - 100 = 300, against the upper edge.
    EXPECT_EQ(view->offset(), Vec2(0, 300));
}

TEST_F(ScrollViewTest, ContentTakesNoTouchOutsideTheWindow) {
    int touches = 0;
    view->content().listenToTouches({.began = [&](const Touch&) { return ++touches; }});
    // The content reaches from y = -600 to 1400, so it lies under all three taps, and it is the
    // window that has to refuse the outer two.
    tap({300, 190});
    tap({300, 610});
    EXPECT_EQ(touches, 0);
    tap({300, 590});
    EXPECT_EQ(touches, 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsToTheEndAndNoFurtherUnlessADialogIsInTheWay) {
    // A menu inside the content must not keep the wheel from reaching the view.
    view->content().addChild(Menu::create());
    for (int notch = 0; notch < 20; ++notch) turnWheel({300, 300}, 1);
    wait(1);
    EXPECT_EQ(view->offset(), Vec2(0, -1600));

    Panel* dialog = Panel::create();
    dialog->setSize({720, 1280});
    dialog->setTouchEnabled(true);
    Layer* blocker = Layer::create();
    blocker->handleTouches(Swallow::Yes);
    // The references keep both covers alive while they are outside the scene, as the second one is
    // during the first round's ticks.
    for (const RefPtr<Node>& cover : {RefPtr<Node>(dialog), RefPtr<Node>(blocker)}) {
        add(cover.get());
        turnWheel({300, 300}, -1);
        wait(1);
        EXPECT_EQ(view->offset(), Vec2(0, -1600));
        cover->removeFromParent();
    }
}

TEST_F(ScrollViewTest, AListStacksItsRowsFromTheTopAndScrollsUnlessItIsDisabled) {
    ListView* list = add(ListView::create(), {0, 200});
    list->setSize({200, 150});
    list->setSpacing(10);
    Node* rows[] = {Node::create(), Node::create()};
    for (Node* row : rows) {
        row->setSize({100, 100});
        row->setAnchor(kCentre);
        list->addRow(row);
    }
    // The first row fills y 250 to 350, right under the top edge, and is centred across the width.
    EXPECT_THAT(rows[0]->worldPosition(), IsNear(Vec2(100, 300)));
    drag({100, 210}, {100, 340});
    wait(2);
    // Rows and spacing take 210 of a window of 150, so the list can scroll by 60, from 190 to 250,
    // although the finger moved 130.
    EXPECT_THAT(rows[1]->worldPosition(), IsNear(Vec2(100, 250)));
    // The scroll view behind the list must not move along with it.
    EXPECT_THAT(view->offset(), IsNear(Vec2(0, -800)));

    list->setEnabled(false);
    drag({100, 340}, {100, 210});
    EXPECT_THAT(rows[1]->worldPosition(), IsNear(Vec2(100, 250)));
}

}  // namespace
