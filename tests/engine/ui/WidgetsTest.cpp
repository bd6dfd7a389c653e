/*
 * Checks how buttons, menus, check boxes and sliders turn touches into callbacks, and which
 * touches they leave to whatever lies behind them. The fixture first adds a listener that counts
 * the touches nobody in front has taken, and the widgets are added over it. Handlers record what
 * they hear, so a test can compare the exact sequence with the one it expects.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;

template <class Kind>
Kind* sized(Size size) {
    Kind* node = Kind::create();
    node->setSize(size);
    return node;
}

struct WidgetsTest : test::Stage {
    WidgetsTest() {
        // The count is never 0 after the increment, so the listener accepts each touch that gets
        // this far.
        add(Node::create())->listenToTouches({.began = [this](const Touch&) { return ++touchesBehind; }});
    }

    MenuItem* item(const char* name, Vec2 position) {
        // The looks are bare nodes, which is enough here since nothing is drawn. The first one
        // gives the item its size.
        MenuItem* item = MenuItem::create(sized<Node>({100, 100}), Node::create(),
                                          [this, name](MenuItem&) { activated.emplace_back(name); });
        item->setPosition(position);
        return item;
    }

    int touchesBehind = 0;
    std::vector<std::string> activated;
};

TEST_F(WidgetsTest, AButtonEndsOnlyWhereTheFingerLiftsOnIt) {
    using enum TouchPhase;
    Button* button = add(sized<Button>({100, 50}), {200, 200});
    std::vector<TouchPhase> heard;
    button->setTouchHandler([&](Widget&, TouchPhase phase) { heard.push_back(phase); });

    // Just inside the upper right corner, which is at (250, 225).
    tap({249, 224});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Began, Ended));

    press({200, 200});
    EXPECT_TRUE(button->isPressed());
    moveFinger({260, 200});
    EXPECT_FALSE(button->isPressed());
    lift();
    // Lifting outside ends in a cancellation, so a handler that acts on the end does nothing. The
    // exchange also empties the list for the next part.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Began, Moved, Cancelled));

    press({200, 200});
    // Disabling the button under the finger must cancel the press, so that lifting on it does not
    // count as a tap.
    button->setEnabled(false);
    lift();
    EXPECT_THAT(heard, ElementsAre(Began, Cancelled));
    EXPECT_EQ(touchesBehind, 0);
}

TEST_F(WidgetsTest, WidgetsAndMenusIgnoreTouchesWhileTheyOrAnAncestorAreHiddenOrDisabled) {
    const std::pair<void (*)(Panel&, Button&, Menu&), int> cases[] = {
        {[](Panel&, Button&, Menu&) {}, 2},
        {[](Panel& panel, Button&, Menu&) { panel.setVisible(false); }, 0},
        {[](Panel& panel, Button&, Menu&) { panel.setEnabled(false); }, 0},
        {[](Panel& panel, Button&, Menu&) { panel.setClipsChildren(true); }, 0},
        {[](Panel&, Button& button, Menu& menu) { button.setVisible(false), menu.setVisible(false); }, 0},
        {[](Panel&, Button& button, Menu& menu) { button.setEnabled(false), menu.setEnabled(false); }, 0},
    };
    for (const auto& [change, taken] : cases) {
        // The button and the menu item lie far outside this small panel. They can still be touched
        // there until the panel clips its children, as one of the cases makes it do.
        Panel* panel = add(sized<Panel>({10, 10}));
        Button* button = sized<Button>({100, 100});
        button->setPosition({100, 100});
        button->setTouchHandler([this](Widget&, TouchPhase phase) {
            if (phase == TouchPhase::Ended) activated.emplace_back("button");
        });
        Menu* menu = Menu::create({item("item", {300, 100})});
        panel->addChild(button);
        panel->addChild(menu);
        change(*panel, *button, *menu);

        tap({100, 100});
        tap({300, 100});
        EXPECT_EQ(std::ssize(std::exchange(activated, {})), taken);
        // A touch that is refused must pass through to the listener behind, so the two counts add
        // up to the two taps.
        EXPECT_EQ(std::exchange(touchesBehind, 0), 2 - taken);
        panel->removeFromParent();
    }
}

TEST_F(WidgetsTest, AMenusSelectionFollowsTheFinger) {
    MenuItem* left = item("left", {100, 100});
    MenuItem* right = item("right", {200, 100});
    add(Menu::create({left, right}));

    press({100, 100});
    EXPECT_TRUE(left->pressedLook()->isVisible() && !left->normalLook()->isVisible());
    // The finger slides onto the other item without lifting, and the selection moves with it, so
    // that lifting activates the item on the right.
    moveFinger({200, 100});
    EXPECT_FALSE(left->isSelected());
    lift();
    // Lifting away from both items activates neither, and the tap on a disabled item counts for
    // nothing either.
    drag({100, 100}, {100, 400});
    right->setEnabled(false);
    tap(*right);
    EXPECT_THAT(activated, ElementsAre("right"));
    EXPECT_TRUE(right->normalLook()->isVisible());
}

TEST_F(WidgetsTest, ACheckBoxReportsOnlyWhatThePlayerDoes) {
    CheckBox* box = add(sized<CheckBox>({50, 50}), {100, 100});
    std::vector<bool> heard;
    box->setToggleHandler([&](CheckBox&, bool selected) { heard.push_back(selected); });
    // Selecting from code changes the state without a report, so the first tap reports false. The
    // drag that ends off the box leaves the state alone.
    box->setSelected(true);
    tap(*box);
    drag({100, 100}, {300, 100});
    tap(*box);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerBeyondItsEndsAndCanBeHeldBack) {
    Slider* slider = add(sized<Slider>({200, 20}), {200, 100});
    std::vector<int> heard;
    slider->setChangeHandler([&](Slider& moved, int percent) {
        heard.push_back(percent);
        // Setting the value from within the handler must not call the handler again.
        moved.setPercent(std::max(percent, 10));
    });
    press({150, 100});
    moveFinger({700, 500});
    moveFinger({650, 500});
    moveFinger({0, 0});
    lift();
    // The slider runs from x = 100 to 300, so 150 gives 25 percent and 700 is held at 100. The
    // move to 650 changes nothing and is not reported.
    EXPECT_THAT(heard, ElementsAre(25, 100, 0));
    EXPECT_EQ(slider->percent(), 10);
}

TEST_F(WidgetsTest, AButtonThatShrinksFromUnderTheFingerStillGetsItsTap) {
    Button* button = add(sized<Button>({100, 100}), {200, 200});
    button->setTouchHandler([&](Widget& pressed, TouchPhase phase) {
        // The shrunken button ends at x = 240, short of the finger at 246. The lift still has to
        // count, because the finger has hardly moved.
        pressed.setScale(0.8f);
        if (phase == TouchPhase::Ended) activated.emplace_back("play");
    });
    drag({245, 200}, {246, 201});
    EXPECT_THAT(activated, ElementsAre("play"));
}

}  // namespace
