// The map's background, its grid of level buttons and the greenery that frames them. Each chapter is a
// stretch of the village of its own: as the player scrolls, its backdrop fades in and the heading takes its
// name.
#include "Classes/menus/qova_LevelScene.h"

#include "Classes/app/StringUtil.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_LevelMapData.h"
#include "Classes/menus/qova_LevelSprite.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr int kRowPitch = 220;
constexpr float kWindowBottom = 200;
constexpr float kWindowHeight = 880;
// Counted from the bottom of the window, which has room for four.
constexpr int kTopRowInWindow = 3;
constexpr int kLevelsWhenUnset = 99;
constexpr int kFrameZ = 1;
constexpr int kPageTagOffset = 50;
constexpr int kRowsPerChapter = 5;
constexpr int kChapters = 5;
constexpr int kBackdropZ = -1;
constexpr float kBackdropFade = 0.6f;

constexpr Colour kShade{6, 24, 34};
constexpr int kShadeOpacity = 96;
// From the bottom of a row to the planks that its lanterns stand on.
constexpr float kRailHeight = 56;

int levelCount() {
    const std::string setting = qova_ConfigData::SharedConfigData()->getValueByKey("max_level", "");
    return setting.empty() ? kLevelsWhenUnset : toInt(setting);
}

int rowCount(int levels) {
    return (levels + kColumns - 1) / kColumns;
}

Sprite* makeBackdrop(Size screen, int chapter) {
    Sprite* village = Sprite::create(fmt::format("UI/MapUI/chapter_{}.jpg", chapter));
    village->setPosition(screen.centre());
    village->setScale(std::max(screen.width / village->size().width, screen.height / village->size().height));
    return village;
}

// Keeps the village's own lights from competing with the buttons.
Node* makeShade(float width) {
    ColourLayer* shade = ColourLayer::create(kShade, kShadeOpacity);
    shade->setSize({width, kWindowHeight});
    shade->setPosition({0, kWindowBottom});
    return shade;
}

void addRails(Node& grid, int rows) {
    for (int row = 0; row < rows; ++row) {
        Sprite* rail = Sprite::create("UI/LevelUI/rail.png");
        rail->setSize({std::max(rail->size().width, grid.size().width), rail->size().height});
        rail->setFlippedX(row % 2 == 1);
        rail->setPosition({grid.size().width / 2, row * kRowPitch + kRailHeight});
        grid.addChild(rail);
    }
}

// Level i stands in column i mod 3 and in row (levels - i) / 3 from the bottom, so the rows read 1-2-3, 4-5-6
// from the top when the count is a multiple of three; otherwise the top row is the short one.
Vec2 placeOf(int level, int levels, float width, float buttonWidth) {
    const float gap = (width - kColumns * buttonWidth) / (kColumns + 1);
    const int column = (level + kColumns - 1) % kColumns;
    const int rowFromBottom = (levels - level) / kColumns;
    return {gap + column * (gap + buttonWidth) + buttonWidth / 2, (rowFromBottom + 0.5f) * kRowPitch};
}

Node* makeGrid(float width, int levels, int unlocked) {
    Node* grid = Node::create();
    // Every row, the short one too, so that the scroll can bring each button into the window.
    grid->setSize({width, static_cast<float>(rowCount(levels) * kRowPitch)});
    addRails(*grid, rowCount(levels));
    for (int level = 1; level <= levels; ++level) {
        qova_LevelSprite* button = qova_LevelSprite::create(level, level <= unlocked);
        button->setPosition(placeOf(level, levels, width, button->size().width));
        grid->addChild(button);
    }
    return grid;
}

// Shows the newest level, or the selected one when that lies well before it.
Vec2 firstOffset(int levels, int unlocked, int selected) {
    const int focus = selected != 0 && unlocked - selected > 2 ? selected + 2 : unlocked;
    const bool isNearEnd = (levels - focus + 1) / kColumns < 3;
    if (isNearEnd) return {};
    const int rowsBelow = focus <= 2 ? 3 : focus <= 5 ? 2 : 1;
    const int offset = kRowPitch * (rowsBelow - (levels - focus - 1) / kColumns);
    // The highest level of a row is counted a row lower than it stands, so it shows a row higher than the
    // others; in the window's top row that would lift it out of sight.
    const int keepsFocusInView = kRowPitch * (kTopRowInWindow - (levels - focus) / kColumns);
    return {0, static_cast<float>(std::min(offset, keepsFocusInView))};
}

// The chapter of the row in the middle of the window; the grid runs from level 1 at its top.
int chapterAt(float offsetY, int levels) {
    const int rowFromBottom = static_cast<int>((kWindowHeight / 2 - offsetY) / kRowPitch);
    const int rowFromTop = std::clamp(rowCount(levels) - 1 - rowFromBottom, 0, rowCount(levels) - 1);
    return std::min(rowFromTop / kRowsPerChapter + 1, kChapters);
}

}  // namespace

void qova_LevelScene::followChapter(float) {
    if (!scrollView_ || !backdrops_) return;
    const int chapter = chapterAt(scrollView_->offset().y, levelCount());
    if (chapter == chapterInView_) return;
    const bool isFirst = chapterInView_ == 0;
    chapterInView_ = chapter;

    // The old backdrops stay beneath until the new one covers them.
    Sprite* backdrop = makeBackdrop(size(), chapter);
    backdrops_->addChild(backdrop);
    if (!isFirst) {
        backdrop->setOpacity(0);
        backdrop->run(sequence(fadeIn(kBackdropFade), call([own = WeakPtr<Node>(backdrop), all = backdrops_] {
                                   if (!own) return;
                                   for (Node* other : all->children())
                                       if (other != own.get()) other->removeFromParent();
                               })));
    }
    if (chapterName_)
        chapterName_->setText(
            UINameUtil::sharedUINameUtil()->getUIName(fmt::format("map.chapter.{}", chapter)));
}

void qova_LevelScene::InitBG() {
    const UserData& user = *UserData::sharedUserData();
    const int levels = levelCount();
    backdrops_ = Node::create();
    addChild(backdrops_.get(), kBackdropZ, "backdrops");
    addChild(makeShade(size().width));

    scrollView_ = ScrollView::create();
    scrollView_->setContent(makeGrid(size().width, levels, user.GetUnlockLevel()));
    scrollView_->setSize({size().width, kWindowHeight});
    scrollView_->setPosition({0, kWindowBottom});
    scrollView_->setOffset(firstOffset(levels, user.GetUnlockLevel(), user.GetSelectLevel()));
    addChild(scrollView_, 0, "levels");
    // Without its frame, the map only goes without the chapter's name.
    if (Node* frame = loadLayout("UI/LevelUI/map_frame.json")) {
        addChild(frame, kFrameZ);
        chapterName_ = frame->findNode<Text>("chapter_name");
    }
    followChapter(0);
    schedule(&qova_LevelScene::followChapter, 0);

    // With every level unlocked, no button has asked for it.
    unlockNewLevelCallback();
}

void qova_LevelScene::changeMapZorder(int level) {
    if (!pageBackground_) return;
    const int page = qova_LevelMapData::ShareLevelMapData()->GetUserLevelDataByID(level).page;
    Node* own = pageBackground_->findChild(page + kPageTagOffset);
    Node* before = pageBackground_->findChild(page - 1 + kPageTagOffset);
    if (!own || !before) return;
    const int ownZ = own->z();
    own->setZ(before->z());
    before->setZ(ownZ);
}
