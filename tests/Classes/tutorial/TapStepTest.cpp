// A tutorial's tap step over the play screen: texts paged by taps, the lit areas, the hint, and a step that
// waits for a booster slot.
#include "Classes/app/Tags.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/tutorial/qova_OverlayLayer.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace {

using namespace engine;
using test::Drawing;
using test::IsNear;
using test::Play;
using testing::ElementsAre;

// Plays tap steps from scripts written by each test over a real play screen, and reads back what
// the overlay shows. A test calls start, which writes the index and the script, drops the tutorial
// manager so that the next one reads them, and only then builds the screen. The helpers search the
// overlay's direct children by type on each call, so they show its state after the latest tap.
// Except for overlay and hint, those lookups need an overlay to be there.
const Drawing kBoard{.board = {"?????", "?????", "?????", "?????", "?????"}};

// Hears the touches that the overlay lets through to the screen below it.
struct Spy : Layer {
    bool onTouchBegan(const Touch& touch) override {
        heard.push_back(touch.location);
        // Returning false leaves the touch unclaimed, so the spy listens without changing who gets
        // it.
        return false;
    }
    std::vector<Vec2> heard;
};

struct TapStepTest : test::GameStage {
    // The steps of level 1's script, as JSON objects separated by commas.
    std::unique_ptr<Play> start(const std::string& steps) {
        resources.write("JSON/tutorial.json", R"({"tutorialLevelID": [1], "dialogLevelID": []})");
        resources.write("JSON/tutorial_0001.json", R"({"steps": [)" + steps + "]}");
        qova_TutorialManager::destroyInstance();
        user().SetSelectLevel(1);
        return std::make_unique<Play>(*this, kBoard, Play::Host::PlayScene);
    }

    static std::string tapStep(const std::string& texts, const std::string& more = "") {
        // The extra fields are spliced in after panelSize, inside tapLayer, so they must start
        // with a comma. With no texts the list is empty, which serves as a broken step below.
        return R"({"tapLayer": {"tapToContinue": true, "tutorialText": [)" + texts +
               R"(], "panelPos": {"posX": 360, "posY": 900}, "panelSize": {"width": 560, "height": 150})" +
               more + "}}";
    }

    qova_OverlayLayer* overlay() { return scene().findChild<qova_OverlayLayer>(dialogTag::kTutorial); }
    std::string shownText() {
        for (Node* child : overlay()->children()) {
            if (auto* panel = dynamic_cast<NineSlice*>(child)) {
                for (Node* inner : panel->children()) {
                    if (auto* label = dynamic_cast<Label*>(inner)) return label->text();
                }
            }
        }
        return "no text";
    }
    // Null means either no hint yet or no overlay at all.
    Node* hint() { return overlay() ? overlay()->findChild(qova_OverlayLayer::kHintTag) : nullptr; }
    // The lit rectangles' lower left corners, and the arrows' places and turns.
    std::vector<Vec2> holes() {
        std::vector<Vec2> found;
        for (Node* child : overlay()->children()) {
            if (auto* darkness = dynamic_cast<ClippingNode*>(child)) {
                // Each lit area is one child of the stencil, in the order in which the step names
                // them.
                for (Node* hole : darkness->stencil()->children()) found.push_back(hole->position());
            }
        }
        return found;
    }
    std::vector<std::pair<Vec2, float>> arrows() {
        std::vector<std::pair<Vec2, float>> found;
        for (Node* child : overlay()->children()) {
            // The type alone does not tell an arrow from another sprite, so the z order of 200
            // does.
            if (dynamic_cast<Sprite*>(child) && child->z() == 200)
                found.emplace_back(child->position(), child->rotation());
        }
        return found;
    }
    static qova_TutorialManager& manager() { return *qova_TutorialManager::getInstance(); }
    static std::string line(std::string_view key) { return UINameUtil::sharedUINameUtil()->getUIName(key); }
};

TEST_F(TapStepTest, EachTapShowsTheNextTextAndTheTapAfterTheLastGoesOnToTheNextStep) {
    const auto play =
        start(tapStep(R"("story.1.1", "story.1.2", "story.1.3")") + "," + tapStep(R"("story.1.4")"));
    ASSERT_TRUE(overlay());
    EXPECT_EQ(shownText(), line("story.1.1"));
    for (const char* next : {"story.1.2", "story.1.3"}) {
        tap({360, 700});
        EXPECT_EQ(shownText(), line(next));
    }
    // The third tap finds no fourth text, and the next step is up within that same tap, with no
    // wait between.
    tap({360, 700});
    ASSERT_TRUE(overlay());
    EXPECT_EQ(shownText(), line("story.1.4"));
    EXPECT_FALSE(manager().isTutorialEnd());
    tap({360, 700});
    EXPECT_FALSE(overlay());
    EXPECT_TRUE(manager().isTutorialEnd());
}

TEST_F(TapStepTest, TheHintComesAfterTwoSecondsGoesOnATapAndComesBackHigherForABoosterSlot) {
    // Without a setting of its own, as the shipped one asks sooner.
    configure("");
    // The lift is measured from the bottom height in the user data: 10 above it on a plain step,
    // 400 above it on a booster's step.
    for (const auto& [more, lift] :
         {std::pair<std::string, float>("", 10), {R"(, "tutorialAreaType": "Prop", "propIndex": 2)", 400}}) {
        const auto play = start(tapStep(R"("story.1.1", "story.1.2", "story.1.3")", more));
        // The two waits bracket the two seconds: nothing at 1.9, the hint by 2.1.
        wait(1.9f);
        EXPECT_FALSE(hint());
        wait(0.2f);
        ASSERT_TRUE(hint());
        EXPECT_NEAR(hint()->position().y, user().getbottomHeight() + lift, 0.5f);
        // The tap also starts the count again from zero. Three texts are given so that the step is
        // still open after it.
        tap({360, 700});
        EXPECT_FALSE(hint());
        wait(1.9f);
        EXPECT_FALSE(hint());
        wait(0.2f);
        EXPECT_TRUE(hint());
    }
}

TEST_F(TapStepTest, AStepOnABoosterSlotEndsOnlyOnItAndLetsOtherTapsThrough) {
    const auto play = start(tapStep(R"("story.1.1")", R"(, "tutorialAreaType": "Prop", "propIndex": 2)"));
    Spy* spy = make<Spy>();
    spy->handleTouches(Swallow::No);
    scene().addChild(spy, 10);
    // The script counts boosters from 1 and the list of rectangles from 0, so propIndex 2 is entry
    // 1. The rectangle is copied here, before the step ends.
    const Rect slot = manager().getPropsRect().at(1);

    tap({600, 900});
    EXPECT_THAT(spy->heard, ElementsAre(IsNear(Vec2(600, 900))));
    // The lower left quarter is the overlay's own, and nothing happens there.
    tap({60, 600});
    EXPECT_EQ(spy->heard.size(), 1);
    ASSERT_TRUE(overlay());

    tap(slot.centre());
    EXPECT_FALSE(overlay());
    EXPECT_TRUE(manager().isTutorialEnd());
    // The tap on the slot ended the step and was kept by the overlay; the one touch heard is still
    // the first.
    EXPECT_EQ(spy->heard.size(), 1);
}

TEST_F(TapStepTest, TheNamedAreasAreLitWithTheirArrows) {
    struct Case {
        std::string areas;
        int holes;
        std::vector<float> turns;
    };
    // Move and Target give a hole and an arrow turned by -90 each, Bomb gives neither, and a name
    // that is not known is passed over while the booster's slot beside it is still lit, its arrow
    // turned by 90.
    for (const auto& [areas, holeCount, turns] :
         {Case{"Move,Target", 2, {-90, -90}}, Case{"Bomb", 0, {}}, Case{"Prop,Nowhere", 1, {90}}}) {
        const auto play =
            start(tapStep(R"("story.1.1")", R"(, "propIndex": 1, "tutorialAreaType": ")" + areas + "\""));
        ASSERT_TRUE(overlay()) << areas;
        EXPECT_EQ(holes().size(), holeCount) << areas;
        std::vector<float> found;
        for (const auto& [at, turn] : arrows()) found.push_back(turn);
        EXPECT_EQ(found, turns) << areas;
    }
    // These are copies, so they outlast the manager that start replaces below. Comparing them with
    // the new screen relies on both being laid out alike.
    const Rect moves = manager().getMoveAreaRect();
    const Rect target = manager().getTargetAreaRect();
    const auto play = start(tapStep(R"("story.1.1")", R"(, "tutorialAreaType": "Move,Target")"));
    EXPECT_THAT(holes(), ElementsAre(IsNear(moves.origin), IsNear(target.origin)));
    // An arrow stands 32 below the bottom edge of its area, centred across it, and the arrows keep
    // the order of the names.
    EXPECT_THAT(arrows()[0].first, IsNear(Vec2(moves.centre().x, moves.bottom() - 32)));
    EXPECT_THAT(arrows()[1].first, IsNear(Vec2(target.centre().x, target.bottom() - 32)));
}

TEST_F(TapStepTest, AStepThatCannotBeShownIsReportedAndSkipped) {
    // The three broken steps are one without texts, one whose booster number is past the four that
    // exist, and one whose touch area names booster 0 although the numbers start at 1.
    for (const std::string& broken :
         {tapStep(""), tapStep(R"("story.1.1")", R"(, "tutorialAreaType": "Prop", "propIndex": 5)"),
          tapStep(R"("story.1.1")", R"(, "srcTouchArea": {"AreaType": "Prop", "propIndex": 0})")}) {
        // A good step follows the broken one, so that skipping can be told from ending the whole
        // tutorial.
        const auto play = start(broken + "," + tapStep(R"("story.1.4")"));
        ASSERT_TRUE(overlay()) << broken;
        EXPECT_EQ(shownText(), line("story.1.4")) << broken;
        EXPECT_EQ(claimMisses().size(), 1) << broken;
    }
}

}  // namespace
