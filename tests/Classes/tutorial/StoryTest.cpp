// The story of a level just reached, on the map: shown once, paged by taps, its boxes rising as new ones
// arrive, and the map going on when it is read.
#include "Classes/app/Tags.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/tutorial/qova_OverlayLayer.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/scene/Label.h"
#include "tests/Classes/support/MenuStage.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Opens the map with a story due and pages through it with real taps, checking what shows and what
// the rest of the game is told. The fixture records the two dialog notifications in order, and its
// lookups search the current scene anew on each call, so they turn null once the story or a box
// has gone. A test sets the unlocked and selected levels before it opens the map, because the map
// decides on the story as it opens.
struct StoryTest : test::MenuStage {
    StoryTest() {
        for (const char* name : {"show_scene_dialog", "end_scene_dialog"}) {
            // The name is captured as a pointer to a string literal, so it outlives this loop.
            notifications().observe(*ear, name, [this, name](int) { heard.emplace_back(name); });
        }
    }

    qova_OverlayLayer* story() { return scene().findChild<qova_OverlayLayer>(qova_OverlayLayer::kStoryName); }
    Node* box(int index) {
        // Boxes are tagged from kBoxTag upwards in order of arrival. Null stands for a missing
        // story as well as a missing box, so assert the box before calling textOf, which uses it
        // unchecked.
        return story() ? story()->findChild(qova_OverlayLayer::kBoxTag + index) : nullptr;
    }
    // Of the box's panel.
    std::string textOf(int index) {
        for (Node* child : box(index)->findChild(1)->children()) {
            if (auto* label = dynamic_cast<Label*>(child)) return label->text();
        }
        return "no text";
    }
    static std::string line(std::string_view key) { return UINameUtil::sharedUINameUtil()->getUIName(key); }
    void tapAnywhere() { tap({360, 900}); }
    bool mapTakesTouches() { return !map().findChild("Nothing") && map().isTouchEnabled(); }

    RefPtr<Node> ear{Node::create()};
    std::vector<std::string> heard;
};

TEST_F(StoryTest, TheFirstVisitOnLevelTwoTellsTheStoryOnceAndThenOpensTheLevel) {
    user().SetUnlockLevel(2, true);
    user().SetSelectLevel(2);
    openMap(qova_LevelScene::autoSelectScene());
    ASSERT_TRUE(story());
    // The flag is already down while the story is still open: showing the story spends it, not
    // reading it to the end.
    EXPECT_FALSE(user().getBoolWithKey("LV_2_DIALOG", true));
    EXPECT_THAT(heard, ElementsAre("show_scene_dialog"));
    EXPECT_FALSE(mapTakesTouches());
    EXPECT_EQ(textOf(0), line("story.2.1"));

    wait(kSettle);
    tapAnywhere();
    ASSERT_TRUE(box(1));
    EXPECT_EQ(textOf(1), line("story.2.2"));
    const Vec2 second = box(1)->position();
    // While a box arrives, taps are lost.
    tapAnywhere();
    EXPECT_FALSE(box(2));
    wait(kSettle);
    tapAnywhere();
    ASSERT_TRUE(box(2));
    wait(kSettle);
    // The third box has pushed the second up by 200 and the first is gone, so two boxes remain.
    EXPECT_THAT(box(1)->position(), test::IsNear(second + Vec2(0, 200)));
    EXPECT_FALSE(box(0));
    EXPECT_EQ(box(2)->scale().x, 1);

    tapAnywhere();
    wait(kSettle);
    ASSERT_TRUE(box(3));
    // With the last box up, neither the closing notification nor the level's panel has come yet;
    // both need one more tap.
    EXPECT_TRUE(heard.size() == 1 && !scene().findChild(dialogTag::kPreLevel) &&
                !map().findChild(dialogTag::kPreLevel));
    tapAnywhere();
    wait(kSettle);
    EXPECT_FALSE(story());
    EXPECT_THAT(heard, ElementsAre("show_scene_dialog", "end_scene_dialog"));
    EXPECT_TRUE(map().findChild(dialogTag::kPreLevel));
    EXPECT_TRUE(mapTakesTouches());
    EXPECT_TRUE(qova_TutorialManager::getInstance()->isTutorialEnd());

    openMap(qova_LevelScene::autoSelectScene());
    EXPECT_FALSE(story());
    EXPECT_TRUE(map().findChild(dialogTag::kPreLevel));
}

TEST_F(StoryTest, AfterTheStoryAPlainMapTakesTouchesAndASecondVisitShowsNothing) {
    user().SetUnlockLevel(2, true);
    // No level is selected, yet the story still comes, because level 2 has been unlocked.
    user().SetSelectLevel(0);
    openMap();
    ASSERT_TRUE(story());
    // This tap lands while the story is open, so no play screen may come from it. The same tap
    // after the story opens one.
    tapLevel(1);
    EXPECT_EQ(all<qova_PlayLayer>().size(), 0);
    while (story()) {
        tapAnywhere();
        wait(kSettle);
    }
    EXPECT_TRUE(mapTakesTouches());
    tapLevel(1);
    EXPECT_EQ(all<qova_PlayLayer>().size(), 1);

    heard.clear();
    openMap();
    EXPECT_FALSE(story());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(mapTakesTouches());
}

TEST_F(StoryTest, AStoryThatCannotBeToldLeavesTheMapAsIfThereWereNone) {
    for (const auto& [file, miss] :
         {std::pair<std::string, std::string>("", "story JSON/dialog_0003.json"),
          {R"({"steps": [{"tapLayer": {"tutorialText": []}}]})", "story JSON/dialog_0003.json"}}) {
        resources.write("JSON/tutorial.json", R"({"tutorialLevelID": [], "dialogLevelID": [3]})");
        if (!file.empty()) resources.write("JSON/dialog_0003.json", file);
        // The manager is dropped after the index is written, so that the next one reads the new
        // lists.
        qova_TutorialManager::destroyInstance();
        user().SetUnlockLevel(3);
        user().SetSelectLevel(3);
        openMap();
        EXPECT_FALSE(story());
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_TRUE(mapTakesTouches());
        // A story that could not be told does not spend its flag.
        EXPECT_TRUE(user().getBoolWithKey("LV_3_DIALOG", true));
        EXPECT_THAT(claimMisses(), Contains(testing::StartsWith(miss)));
    }
}

}  // namespace
