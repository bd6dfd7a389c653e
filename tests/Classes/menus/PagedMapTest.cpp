// The map laid out in pages: its scroll view, the pictures and decorations of its pages, and where it opens.
#include <numeric>

#include "Classes/menus/qova_LevelScrollView.h"
#include "engine/io/Store.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/support/MenuStage.h"
#include "tests/Classes/support/Play.h"

namespace {

using namespace engine;
using test::IsNear;
using testing::ElementsAre;

struct PagedMapTest : test::MenuStage {
    static constexpr float kPage = 1280;

    // The map tells the story of the newest level before it lets anyone scroll, so none is told here.
    void SetUp() override {
        std::vector<int> levels(75);
        std::iota(levels.begin(), levels.end(), 1);
        keepShippedTutorialsOut(*this, levels);
    }

    void openPaged(int unlocked, int selected = 0) {
        user().SetUnlockLevel(unlocked);
        user().SetSelectLevel(selected);
        // No rating prompt in the way, at the levels that ask for one.
        user().SetUserRate(2);
        openMap(qova_LevelScene::pagedScene());
    }
    qova_LevelScrollView& view() { return named<qova_LevelScrollView>("levels"); }
    Node& pages() { return *map().getPageBackground(); }
    // The pages whose pictures are there, from the bottom.
    std::vector<int> shownPages() {
        std::vector<int> shown;
        for (int page = 0; page <= 8; ++page) {
            if (pages().findChild(page + 50)) shown.push_back(page);
        }
        return shown;
    }
    // Each page's decorations as "page:movement", when they are playing.
    std::vector<std::string> decorations(int page) {
        std::vector<std::string> found;
        for (Node* child : pages().findChild(page + 50)->children()) {
            if (auto* armature = dynamic_cast<Armature*>(child); armature && armature->isPlaying())
                found.push_back(armature->movement());
        }
        return found;
    }
    // The pages reported since this was last asked, each with its sign.
    std::vector<int> reports() {
        std::vector<int> pages;
        // The life clock posts the same name with nothing.
        for (const std::string& heard : takeHeard()) {
            if (heard.find(':') != std::string::npos)
                pages.push_back(std::stoi(heard.substr(heard.find(':') + 1)));
        }
        return pages;
    }
};

TEST_F(PagedMapTest, OpensWithTheLevelInTheMiddleAndOnlyTheNearPagesDrawn) {
    for (const auto& [unlocked, selected, offset, drawn] : {std::tuple(20, 0, -1042.0f, std::vector{1, 2}),
                                                            {40, 33, -2132, {2, 3}},
                                                            {40, 1, 0, {1, 2}},
                                                            {75, 0, -5695, {5, 6}}}) {
        SCOPED_TRACE(unlocked);
        openPaged(unlocked, selected);
        EXPECT_EQ(all<qova_LevelSprite>().size(), 75);
        EXPECT_EQ(view().offset().y, offset);
        EXPECT_EQ(shownPages(), drawn);
        const int level = selected ? selected : unlocked;
        if (offset < 0) {
            EXPECT_NEAR(button(level).worldPosition().y, 640, 0.5f);
        }
    }
    // Level 20 sits on its page's road, 878 down from the top of page 2.
    openPaged(75, 20);
    EXPECT_THAT(button(20).worldPosition(), IsNear(Vec2(384, 640)));
    EXPECT_THAT(button(1).worldPosition(), IsNear(Vec2(171, -1042 + 64)));
}

TEST_F(PagedMapTest, DragsReportThePagesAsTheyComeAndTheirPicturesAndDecorationsFollow) {
    openPaged(20);
    EXPECT_THAT(decorations(1), ElementsAre("lamp_post_Glow", "firefly_swarm_Drift", "lamp_post_Glow"));
    EXPECT_EQ(decorations(2).size(), 4);
    listenFor({"adjust_scroll_view"});

    // Down the screen, so up the map: the content coasts on after the finger and stops inside the map.
    const Vec2 top{360, 1150};
    const Vec2 bottom{360, 250};
    drag(top, bottom, 10);
    std::vector<int> heard = reports();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), 1);
    EXPECT_EQ(heard.back(), 2);
    wait(2);
    heard = reports();
    ASSERT_FALSE(heard.empty()) << "the coast reports too";
    EXPECT_GT(heard.back(), 2);
    EXPECT_TRUE(std::ranges::is_sorted(heard));
    const int reached = heard.back();
    EXPECT_EQ(reached, static_cast<int>(-view().offset().y / kPage) + 1);
    EXPECT_EQ(shownPages().back(), reached + 1);
    EXPECT_EQ(decorations(reached).size(), reached == 3 ? 3 : 4);

    // And back: the pages come down with a minus.
    drag(bottom, top, 10);
    heard = reports();
    ASSERT_FALSE(heard.empty());
    EXPECT_LT(heard.back(), 0);
    wait(2);
    for (const int page : reports()) EXPECT_LT(page, 0);
    EXPECT_EQ(shownPages().size(), static_cast<std::size_t>(reached + 1));

    pressKey(Key::Back);
    EXPECT_EQ(covers(), 1);
}

TEST_F(PagedMapTest, TheCoastStopsAtTheEndsAndTheContentSpringsBackInside) {
    openPaged(75);
    for (int flick = 0; flick < 4; ++flick) drag({360, 1100}, {360, 300}, 4);
    wait(3);
    EXPECT_EQ(view().offset().y, view().offsetRange().origin.y);
    EXPECT_EQ(shownPages().back(), qova_LevelScrollView::lastPage());

    openPaged(75, 1);
    drag({360, 300}, {360, 900}, 4);
    wait(3);
    EXPECT_EQ(view().offset().y, 0);
}

TEST_F(PagedMapTest, TheScrollViewRefusesTheFirstTenthOfASecondAndSetsItsPages) {
    openPaged(20);
    qova_LevelScrollView* fresh = add(qova_LevelScrollView::create());
    fresh->setSize({720, 1280});
    const Touch touch{.location = {360, 640}};
    clock.advance(0.0995);
    EXPECT_FALSE(fresh->onTouchBegan(touch));
    clock.advance(0.001);
    EXPECT_TRUE(fresh->onTouchBegan(touch));
    fresh->onTouchEnded(touch);

    listenFor({"adjust_scroll_view"});
    for (const float y : {0.0f, -kPage, -kPage / 2, -3 * kPage - 1}) fresh->adjustScrollView(y);
    EXPECT_THAT(reports(), ElementsAre(-1, 2, -1, 4));

    fresh->SetPage(3);
    EXPECT_EQ(fresh->offset(), Vec2(0, -3 * kPage));
    EXPECT_EQ(fresh->GetCurPage(), 3);
    EXPECT_EQ(store().getInt("CarIndex"), 3);

    for (const auto& [level, offset] : {std::pair(0, 0.0f), {1, 0}, {20, -1042}, {33, -2132}, {999, -5695}}) {
        fresh->SetCurPage(level);
        EXPECT_EQ(fresh->offset().y, offset) << level;
    }
    EXPECT_EQ(reports().size(), 5);
}

TEST_F(PagedMapTest, EachPageHasOnePictureAndTheLastLiesOverItsSky) {
    configure("");
    openPaged(1);
    for (const int page : {1, 2, 3, 4, 5, 6, 6, 7, 0, -1}) map().addBgByPage(page);
    EXPECT_EQ(shownPages(), (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(pages().children().size(), 6);
    for (int page = 1; page <= 5; ++page) {
        EXPECT_EQ(pages().findChild<Sprite>(page + 50)->picture(),
                  pictures().get(fmt::format("UI/LevelUI/map/map_{}.jpg", page)));
        EXPECT_THAT(pages().findChild(page + 50)->position(), IsNear(Vec2(360, kPage * (page - 0.5f))));
        EXPECT_EQ(pages().findChild(page + 50)->z(), 100 - page);
    }
    Sprite& last = *pages().findChild<Sprite>(56);
    EXPECT_EQ(last.picture(), pictures().get("UI/LevelUI/map/map.png"));
    const auto* sky = dynamic_cast<Sprite*>(last.children().front());
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->picture(), pictures().get("UI/LevelUI/map/map_6.jpg"));
    EXPECT_EQ(sky->z(), -1);
    EXPECT_TRUE(decorations(6).empty());
}

}  // namespace
