// The map laid out in pages, each the height of the screen with a picture and decorations of its own, and the
// levels where the map-point table puts them. The pictures are added as their pages come near the view.
#include "Classes/menus/qova_LevelScene.h"

#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_EnvData.h"
#include "Classes/data/qova_LevelMapData.h"
#include "Classes/menus/qova_LevelScrollView.h"
#include "Classes/menus/qova_LevelSprite.h"
#include "engine/animation/ArmatureLibrary.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// The map-point table measures its points on a page of 720 by 1280, with y running down from the
// top.
constexpr float kTableWidth = 720;
constexpr float kTableHeight = 1280;
// Added to a page's number to make the tag of its picture, by which addBgByPage() sees that the
// page is already there.
constexpr int kPageTagOffset = 50;
constexpr int kTopPageZ = 100;
constexpr int kDecorationZ = 2000;
constexpr int kButtonsZ = 1;
// The table's levels stand closer together than the grid's rows.
constexpr float kButtonScale = 0.62f;
constexpr const char* kDecorationGroup = "L";
constexpr std::size_t kLongestPicturePath = 63;

// Screen units for one unit of the table. The side that the resolution type leaves free sets it:
// 600 wide under Fit::Height gives 600 / 720, about 0.83. Any other type gives 1.
float pictureScale() {
    const Size visible = director().visibleSize();
    switch (UserData::sharedUserData()->getResolutionType()) {
        case Fit::Width: return visible.height / kTableHeight;
        case Fit::Height: return visible.width / kTableWidth;
    }
    return 1;
}

std::string picturePath(int page, bool isOverlay) {
    std::string path = isOverlay ? "UI/LevelUI/map/map.png" : fmt::format("UI/LevelUI/map/map_{}.jpg", page);
    if (path.size() > kLongestPicturePath) path.resize(kLongestPicturePath);
    return path;
}

// A point of the map-point table, on its page, in the map's content.
Vec2 onPage(int page, Vec2 tablePoint, float width) {
    const float scale = pictureScale();
    // The table's y is turned over, since the content grows upward from page 1. At scale 1 and
    // width 720, the point (360, 1000) of page 2 lands at x 360 and y 1280 + 280 = 1560.
    return {width / 2 + (tablePoint.x - kTableWidth / 2) * scale,
            kTableHeight * scale * static_cast<float>(page - 1) + (kTableHeight - tablePoint.y) * scale};
}

}  // namespace

Scene* qova_LevelScene::pagedScene() {
    qova_LevelScene* map = create();
    // Set after create() has returned, so code that runs inside create() does not see it yet.
    map->isPaged_ = true;
    Scene* scene = Scene::create();
    scene->addChild(map);
    return scene;
}

void qova_LevelScene::InitPages() {
    const int unlocked = UserData::sharedUserData()->GetUnlockLevel();
    const int levels = qova_ConfigData::SharedConfigData()->maxLevel();
    const int pages = qova_LevelScrollView::lastPage();
    const Size screen = director().visibleSize();

    // Pictures and buttons share one content node and so scroll together; the pictures have a node
    // of their own beneath the buttons, because they are added later than these.
    Node* content = Node::create();
    content->setSize({screen.width, qova_LevelScrollView::pageHeight() * static_cast<float>(pages)});
    Node* backgrounds = Node::create();
    backgrounds->setSize(content->size());
    content->addChild(backgrounds);
    // addBgByPage() does nothing while this is null, so it is set before scroll2LastPos() asks for
    // the first pictures.
    pageBackground_ = backgrounds;

    qova_LevelScrollView* view = qova_LevelScrollView::create();
    view->setContent(content);
    view->setSize(screen);
    view->setDirection(ScrollDirection::Vertical);
    view->setBounces(true);
    scrollView_ = view;
    addChild(view, 0, "levels");

    for (int page = 1; page <= pages; ++page) {
        for (const UserLevelData& row : qova_LevelMapData::ShareLevelMapData()->GetMapLevelData(page)) {
            // The table may hold more levels than the configured maximum; those get no button.
            if (row.id < 1 || row.id > levels) continue;
            qova_LevelSprite* button = qova_LevelSprite::create(row.id, row.id <= unlocked);
            button->setPosition(onPage(page, row.position, screen.width));
            button->setScale(kButtonScale * pictureScale());
            content->addChild(button, kButtonsZ);
        }
    }
    scroll2LastPos();
    // With every level unlocked, no button has asked for it.
    unlockNewLevelCallback();
}

// Can be asked for the same page again and again: a page outside the map, or one whose picture is
// already up, is passed over.
void qova_LevelScene::addBgByPage(int page) {
    const int last = qova_LevelScrollView::lastPage();
    if (!pageBackground_ || page < 1 || page > last || pageBackground_->findChild(page + kPageTagOffset))
        return;
    const bool isLast = page == last;
    Sprite* picture = Sprite::create(picturePath(page, isLast));
    // The last page is two pictures, the overlay as parent and the page's own as a child behind
    // it, so both take the scale and position set below.
    if (isLast) {
        Sprite* underlay = Sprite::create(picturePath(page, false));
        underlay->setAnchor({0, 0});
        underlay->setPosition({0, 0});
        picture->addChild(underlay, -1);
    }
    const float scale = pictureScale();
    const float height = picture->size().height * scale;
    picture->setScale(scale);
    // Pages are stacked by the picture's own height, while onPage() counts 1280 a page. A picture
    // of another height would part from its buttons. At scale 1, page 3 is centred at 2560 + 640 =
    // 3200.
    picture->setPosition(
        {pageBackground_->size().width / 2, height * static_cast<float>(page - 1) + height / 2});
    // Lower pages are drawn over higher ones: page 1 has z 99, page 2 has 98.
    pageBackground_->addChild(picture, kTopPageZ - page, page + kPageTagOffset);
    initEnvAnim(*picture, page);
}

void qova_LevelScene::scroll2LastPos() {
    const UserData& user = *UserData::sharedUserData();
    const int level = user.GetSelectLevel() != 0 ? user.GetSelectLevel() : user.GetUnlockLevel();
    const UserLevelData& row = qova_LevelMapData::ShareLevelMapData()->GetUserLevelDataByID(level);
    const float pageHeight = qova_LevelScrollView::pageHeight();
    // Brings the level to mid-screen; the cap at 0 keeps the map's bottom edge from rising into
    // view. At scale 1 on a screen 1280 high, page 3 and y 400 give -2560 + 640 - 880 = -2800.
    const float y = std::min(-pageHeight * static_cast<float>(row.page - 1) +
                                 director().visibleSize().height / 2 - (kTableHeight - row.position.y),
                             0.0f);
    // The page at the bottom edge and the one above it, since a view one page high can straddle
    // two. For -2800 that is 2, so pages 3 and 4 are added.
    const int below = static_cast<int>(-y / pageHeight);
    addBgByPage(below + 1);
    addBgByPage(below + 2);
    if (scrollView_) scrollView_->setOffset({0, y});
}

void qova_LevelScene::initEnvAnim(Node& node, int page) {
    for (const EnvAnimData& row : qova_EnvData::SharedEnvData()->getEnvDataByKey(kDecorationGroup)) {
        if (row.page != page) continue;
        armatures().load(row.armatureFile);
        Armature* decoration = Armature::create(row.armatureName);
        // In the picture's own space, so y is turned over but not scaled; the parent's scale does
        // that.
        decoration->setPosition({row.position.x, kTableHeight - row.position.y});
        node.addChild(decoration, kDecorationZ);
        decoration->play(row.movement);
    }
}

// The page in view, signed by the way the map moves; 0 when the life clock posts the same name.
void qova_LevelScene::UpScrollViewMsg(int signedPage) {
    if (!pageBackground_ || signedPage == 0) return;
    const int page = std::abs(signedPage);
    addBgByPage(page);
    // The page posted is the one at the bottom edge of the view, so the other one that can show is
    // above it.
    addBgByPage(page + 1);
}
