/*
 * Plays the shared UI helper against a test stage: the dim behind dialogs, level buttons, a menu
 * inside a scroll view, and the text table. Level buttons built by the fixture append their number
 * to a list when they fire, so a test reads from it which button fired and how often. The count of
 * open dialogs lives in the user data, and fades advance as the test lets time pass.
 */
#include "Classes/app/UIUtil.h"

#include "Classes/app/MenuEx.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/app/qova_TouchSwallowLayer.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/support/GameStage.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct UIUtilTest : test::GameStage {
    MenuItem* levelButton(int level, int stars, Vec2 position = {}) {
        // Called once for each look, so the two looks are separate sprites and can carry their own
        // stars and number.
        const auto picture = [] { return Sprite::create("UI/LevelUI/level_unlock.png"); };
        MenuItem* item = ui.createMenuItemSprite(
            picture(), picture(), [this, level](MenuItem&) { chosen.push_back(level); }, stars, level);
        item->setPosition(position);
        return item;
    }

    // Such as "**. 12", from left to right.
    static std::string faceOf(const Node& look) {
        std::string face;
        for (Node* child : look.children()) {
            if (auto* number = dynamic_cast<Label*>(child)) {
                face += " " + number->text();
            } else {
                // The cast to a reference throws for a child that is neither a label nor a sprite,
                // so an unexpected child fails the test instead of being read as an empty star.
                face +=
                    dynamic_cast<Sprite&>(*child).picture() == pictures().get("UI/LevelUI/level_star1.png")
                        ? '*'
                        : '.';
            }
        }
        return face;
    }

    UIUtil& ui = *UIUtil::sharedUIUtil();
    std::vector<int> chosen;
};

TEST_F(UIUtilTest, DialogsShareOneDimAndAreCounted) {
    ui.showBackLayer(&scene(), false);
    Node& dim = *scene().findChild(1234567);
    EXPECT_EQ(dim.opacity(), 150);
    wait(0.3f);
    EXPECT_EQ(dim.opacity(), 200);

    ui.showBackLayer(&scene(), true);
    // A second dialog adds no second dim to the scene; it just pushes the next number on the
    // stack.
    EXPECT_THAT(scene().children(), ElementsAre(&dim));
    EXPECT_THAT(user().openDialogStack, ElementsAre(1, 2));
    ui.hideBackLayer(&scene());
    // The dim goes dark at once although the first dialog is still counted.
    EXPECT_EQ(dim.opacity(), 0);
    EXPECT_THAT(user().openDialogStack, ElementsAre(1));

    // A parent that has no dim is accepted too, and after these two calls nothing is left on the
    // stack.
    ui.hideBackLayer(Node::create());
    ui.hideBackLayer(&scene());
    EXPECT_THAT(user().openDialogStack, IsEmpty());
}

TEST_F(UIUtilTest, ADimThatIsUndoneWhileItFadesInStaysAway) {
    ui.showBackLayer(&scene(), false);
    // The fade takes up to 0.3 seconds, so it is still running here. Hiding has to stop it, or it
    // would bring the opacity back during the second that follows.
    wait(0.1f);
    ui.hideBackLayer(&scene());
    wait(1);
    EXPECT_EQ(scene().findChild(1234567)->opacity(), 0);
}

TEST_F(UIUtilTest, ALevelButtonShowsItsStarsAndNumberOnBothLooks) {
    // Five stars lie outside what three marks can show, so that button has the number alone.
    for (const auto& [level, stars, face] : {std::tuple(7, 0, "... 7"), {120, 2, "**. 120"}, {9, 5, " 9"}}) {
        const MenuItem* button = levelButton(level, stars);
        EXPECT_EQ(faceOf(*button->normalLook()), face);
        EXPECT_EQ(faceOf(*button->pressedLook()), face);
        EXPECT_THAT(button->pressedLook()->bounds().centre(), test::IsNear(button->size().centre()));
    }
}

// A little right of the middle, on the lantern's glass, and in the same place of both looks.
TEST_F(UIUtilTest, ALevelButtonsNumberStandsFivePointsRightOfTheMiddle) {
    const MenuItem* button = levelButton(12, 3);
    const Size lantern = button->normalLook()->size();
    for (const Node* look : {button->normalLook(), button->pressedLook()}) {
        std::vector<Vec2> numbers;
        for (const Node* child : look->children())
            if (dynamic_cast<const Label*>(child)) numbers.push_back(child->position());
        ASSERT_EQ(numbers.size(), 1);
        EXPECT_THAT(numbers[0], test::IsNear(Vec2(lantern.width / 2 + 5, 0.63f * lantern.height)));
    }
}

TEST_F(UIUtilTest, AMenuInAScrollViewFiresForAShortTapAndScrollsForADrag) {
    ScrollView* view = add(ScrollView::create());
    view->content().setSize({720, 5000});
    MenuEx* menu = MenuEx::create();
    menu->setPosition({});
    view->content().addChild(menu);
    MenuItem* first = levelButton(1, 0, {200, 600});
    const float edge = first->bounds().right();
    menu->addChild(first);
    menu->addChild(levelButton(2, 0, {edge + first->size().width / 2, 600}));
    add(qova_TouchSwallowLayer::create());

    // The finger moves 19.9 across and 5 down, about 20.5 in a straight line, and still counts as
    // a tap, so the limit of 20 holds for each axis by itself. It ends over the second button, yet
    // the first fires, where the touch began.
    drag({edge - 5, 600}, {edge + 14.9f, 595});
    EXPECT_THAT(std::exchange(chosen, {}), ElementsAre(1));

    drag({200, 600}, {220, 600});
    press({200, 600});
    director().input().touch(TouchPhase::Cancelled, {200, 600});
    // Twenty points down is a drag: the content scrolls and the button is let go without firing.
    drag({200, 600}, {200, 580});
    EXPECT_THAT(chosen, IsEmpty());
    EXPECT_FALSE(first->isSelected());
    EXPECT_LE(view->offset().y, -19.9f);

    tap(*first);
    EXPECT_THAT(chosen, ElementsAre(1));
}

TEST_F(UIUtilTest, TextsHaveNoHeaderRowAndTheFirstOfAKeyWins) {
    resources.write("CSV/Text.csv", "hint.on,\"On, please\"\nhint.on,Later\nbare\n");
    UINameUtil& texts = *UINameUtil::sharedUINameUtil();
    // Writing the file loads nothing; the table is filled by initData.
    EXPECT_EQ(texts.getUIName("hint.on"), "");
    texts.initData();
    EXPECT_EQ(texts.getUIName("hint.on"), "On, please");
    // A key without a value and an unknown key both read as empty, as the joined text shows.
    EXPECT_EQ(texts.getUIName("bare") + texts.getUIName("missing"), "");
}

}  // namespace
