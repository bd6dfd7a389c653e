/*
 * Scrolls the map by touch and tells its listeners which page is at the bottom of the view. A
 * drag, each step of the coasting after it and a jump to a level all end in adjustScrollView(),
 * which posts the page with the direction as its sign. On release, the last drag step becomes the
 * coasting speed, which a scheduled method wears down until the map is slow or at an end; then the
 * map glides to rest.
 */
#include "Classes/menus/qova_LevelScrollView.h"

#include <cmath>

#include "Classes/app/Notes.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_LevelMapData.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr const char* kPageKey = "CarIndex";
constexpr float kDesignWidth = 720;
constexpr float kPageTableHeight = 1280;
constexpr int kLevelsPerPage = 15;
constexpr std::int32_t kTouchDeadTime = 100;  // milliseconds
constexpr float kCoastDecay = 0.95f;
constexpr float kSlowestCoastStep = 1;

std::int32_t now() {
    return static_cast<std::int32_t>(wallClock().milliseconds());
}

}  // namespace

float qova_LevelScrollView::pageHeight() {
    const Size visible = director().visibleSize();
    const bool fitsHeight = UserData::sharedUserData()->getResolutionType() == Fit::Height;
    // Must agree with the scale used for the map's pictures and points. Under Fit::Height, a
    // screen of 600 by 1280 gives 1280 * 600 / 720, about 1067.
    return fitsHeight ? visible.height * visible.width / kDesignWidth : visible.height;
}

int qova_LevelScrollView::lastPage() {
    // A whole-number division plus one: 75 levels give 75 / 15 + 1 = 6 pages.
    return qova_ConfigData::SharedConfigData()->getIntValByKey("max_level", "75") / kLevelsPerPage + 1;
}

bool qova_LevelScrollView::init() {
    curPage_ = 0;
    lastOffset_ = 0;
    createdAt_ = now();
    return true;
}

bool qova_LevelScrollView::onTouchBegan(const Touch& touch) {
    // Touches in the first 100 milliseconds after init() are refused.
    if (now() - createdAt_ < kTouchDeadTime) return false;
    return ScrollView::onTouchBegan(touch);
}

void qova_LevelScrollView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    adjustScrollView(offset().y);
}

void qova_LevelScrollView::onTouchEnded(const Touch&) {
    if (!isVisible() || !isDragging()) return;
    const bool moved = hasDragMoved();
    // Read while the drag is still open, before endDrag() closes it.
    coastStep_ = lastDragStep();
    endDrag();
    if (moved) schedule(&qova_LevelScrollView::deaccelerateScrolling, 0);
}

void qova_LevelScrollView::adjustScrollView(float offsetY) {
    // The cast drops the fraction toward zero, so a bounce a little below the bottom still counts
    // as page 1 and not 0. Going from -1200 to -1300 with pages of 1280 posts 2; going back to
    // -1250 posts -1.
    const int page = static_cast<int>(-offsetY / pageHeight()) + 1;
    const int direction = lastOffset_ <= offsetY ? -1 : 1;
    lastOffset_ = offsetY;
    notifications().post(note::kAdjustScrollView, page * direction);
}

void qova_LevelScrollView::deaccelerateScrolling(float) {
    if (isDragging()) return stopCoasting();

    const Vec2 position = content().position() + coastStep_;
    const Rect bounds = bounces() ? bounceRange() : offsetRange();
    // Worn down after use: 20 becomes 19, then 18.05, and reaches the limit of 1 after 59 steps.
    coastStep_ *= kCoastDecay;
    setOffset(position);

    const bool scrollsUp = direction() != ScrollDirection::Horizontal;
    const bool scrollsAcross = direction() != ScrollDirection::Vertical;
    const bool isSlow =
        std::abs(coastStep_.x) <= kSlowestCoastStep && std::abs(coastStep_.y) <= kSlowestCoastStep;
    const bool isAtEnd = (scrollsUp && (position.y >= bounds.top() || position.y <= bounds.origin.y)) ||
                         (scrollsAcross && (position.x >= bounds.right() || position.x <= bounds.origin.x));
    if (isSlow || isAtEnd) {
        stopCoasting();
        relocateContainer(true);
    }
    adjustScrollView(offset().y);
}

void qova_LevelScrollView::stopCoasting() {
    unschedule(&qova_LevelScrollView::deaccelerateScrolling);
}

void qova_LevelScrollView::relocateContainer(bool animated) {
    const Vec2 resting = restingOffset();
    if (resting == offset()) return;
    animated ? glideTo(resting) : setOffset(resting);
}

// The index counts from 0, unlike the pages that are posted.
void qova_LevelScrollView::SetPage(int index, float) {
    curPage_ = index;
    setOffset({0, -pageHeight() * index});
    store().setInt(kPageKey, index);
}

void qova_LevelScrollView::SetCurPage(int level) {
    const UserLevelData& row =
        qova_LevelMapData::ShareLevelMapData()->GetUserLevelDataByID(std::max(level, 1));
    const float aboveMiddle = static_cast<float>(static_cast<int>(kPageTableHeight - row.position.y) - 640);
    // At most half a screen. Page 3 and y 400 at 1280 give 880 - 640 = 240, so the offset is -2560
    // - 240 = -2800.
    const float shift = std::trunc(std::min(aboveMiddle, director().visibleSize().height / 2));
    const float y = std::min(-pageHeight() * (row.page - 1) - shift, 0.0f);
    setOffset({0, y});
    // Posted by hand, so listeners learn of the jump as they would of a drag.
    adjustScrollView(y);
}
