/*
 * Builds one level's node on the map and plays its part of the show after a win. Each stage ends
 * in an event rather than a return value: the stars post kStarRateEnd, the unlocking starts the
 * marker's walk, and the walk ends in moveCallback, which records the unlocking as shown. The
 * stages share the two unlock levels in the user data and lastPos, which must still hold the
 * marker's old place when createMe and walkMarker run.
 */
#include "Classes/menus/qova_LevelSprite.h"

#include "Classes/app/MenuEx.h"
#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/UIUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_LevelMapData.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "Classes/tutorial/qova_PlayLayer.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Its button reports to the map even when it is unlocked.
constexpr int kReportingLevel = 120;

constexpr Vec2 kMarkerPlace{0, 70};
constexpr float kPageHeight = 1280;
constexpr float kLongestStepDown = 500;
constexpr float kWalkTime = 1;
constexpr float kRestAfterWalk = 0.5f;
constexpr float kPopTime = 0.7f;

bool isUnlockShown() {
    return user().getAnimUnlockLevel() >= user().GetUnlockLevel();
}

// From the top of one page to the bottom of the next.
bool crossesPage(Vec2 step) {
    return step.y < -kLongestStepDown;
}

// Takes a page's height off a step between pages: from y 1200 to y 100 the step is -1100, which is
// below -500 and becomes 180 upwards.
Vec2 acrossPages(Vec2 step) {
    return crossesPage(step) ? step + Vec2(0, kPageHeight) : step;
}

// Null unless the player is logged in and the picture has been fetched.
Sprite* makeAvatar() {
    qova_FacebookMgr& social = *qova_FacebookMgr::GetInstance();
    if (!social.IsLogin()) return nullptr;
    const std::string id = std::to_string(social.GetMyselfInfo().m_llUserID);
    PicturePtr picture = social.findAvatar(id);
    if (!picture) return nullptr;
    logDebug("{}", qova_FacebookMgr::avatarPath(id));

    Sprite* avatar = Sprite::create(std::move(picture));
    Sprite* frame = Sprite::create("UI/Export/json/res/level_rank_bg.png");
    frame->setPosition(avatar->size().centre() - Vec2(0, 7));
    frame->setScale(0.6f);
    avatar->addChild(frame);
    return avatar;
}

}  // namespace

bool qova_LevelSprite::init(int level, bool unlocked) {
    level_ = level;
    setTouchEnabled(true);
    unlocked ? initUnlock() : initLock();
    return true;
}

void qova_LevelSprite::initLock() {
    // This also marks the newest unlocking as shown, so once a locked level has been made,
    // isUnlockShown is true until the unlock level rises again.
    moveCallback();
    Sprite* lock = Sprite::create("UI/LevelUI/level_lock.png");
    addChild(lock);
    setSize(lock->size());
}

void qova_LevelSprite::initUnlock() {
    if (level_ == kReportingLevel) moveCallback();
    const auto lantern = [] { return Sprite::create("UI/LevelUI/level_unlock.png"); };
    item_ = UIUtil::sharedUIUtil()->createMenuItemSprite(
        lantern(), lantern(), {this, &qova_LevelSprite::playGame}, user().GetLevelStarNum(level_), level_);
    MenuEx* menu = MenuEx::create();
    menu->setPosition({});
    menu->addChild(item_);
    addChild(menu, -1);
    setSize(item_->size());
}

void qova_LevelSprite::playGame() {
    if (qova_PlayLayer::isOnScreen()) return;
    // The level is selected before the dialog opens, and stays selected if the dialog is refused;
    // then neither sound plays.
    user().SetSelectLevel(level_);
    if (!qova_PlayLayer::open(*director().runningScene(), level_)) return;
    run(sequence(delay(kSwishDelay), call([this] { sound_In1(); })));
    playSound("btnClick2");
}

void qova_LevelSprite::sound_In1() {
    playSound("swipe_in_out");
}

void qova_LevelSprite::moveCallback() {
    // Recorded before the posts, so a handler that calls unlockLevelAnim finds the unlocking
    // already shown and does not play it again.
    user().setAnimUnlockLevel(user().GetUnlockLevel());
    for (const char* name : {note::kStarUnlockEnd, note::kStarRateEnd, note::kUnlockLevelAnim})
        notifications().post(name);
    if (crossesPage(position() - lastPos)) notifications().post(note::kChangeMapZorder, level_);
}

void qova_LevelSprite::playAnimation(Armature& animation, std::string_view movement) {
    animation.play(movement);
    animation.setFrameHandler({this, &qova_LevelSprite::onFrameEvent});
}

// With level 6 unlocked but not yet shown, level 5 plays the stars it earned, "star2" for two, and
// the other levels do nothing. Once it is shown, level 6 just posts kStarUnlockEnd and no stars
// play.
void qova_LevelSprite::starRate() {
    const int unlocked = user().GetUnlockLevel();
    if (level_ > unlocked) return;
    if (level_ == unlocked && isUnlockShown()) return notifications().post(note::kStarUnlockEnd);

    const bool wasJustWon = level_ == unlocked - 1 && !isUnlockShown();
    auto* animation = findChild<Armature>(kAnimationTag);
    // While only level 1 is unlocked there is no level before it to have been won, so it plays its
    // own stars.
    if (animation && (wasJustWon || unlocked == 1))
        playAnimation(*animation, fmt::format("star{}", user().GetLevelStarNum(level_)));
}

void qova_LevelSprite::unlockLevelAnim() {
    auto* animation = findChild<Armature>(kAnimationTag);
    if (!animation || level_ != user().GetUnlockLevel() || isUnlockShown()) return;
    if (item_) {
        item_->setScale(0);
        item_->setEnabled(true);
        item_->run(scaleTo(kPopTime, 1));
    }
    animation->setVisible(true);
    playAnimation(*animation, "unlock");
    playSound("levelnext");
}

void qova_LevelSprite::onFrameEvent(Armature&, const std::string& event) {
    if (event == "music1" || event == "music2" || event == "music3") {
        playSound(fmt::format("ui_winStar_{}", event.back()));
    } else if (event == "star_end") {
        notifications().post(note::kStarRateEnd);
    } else if (event == "unlock_end") {
        showGlow();
        if (Node* marker = findChild(kMarkerTag)) walkMarker(*marker);
    }
}

void qova_LevelSprite::showGlow() {
    auto* glow = findChild<Armature>(kGlowTag);
    if (!glow) {
        glow = Armature::create("level_btn");
        glow->setPosition({0, 10});
        addChild(glow, -1, kGlowTag);
    }
    glow->setVisible(true);
    glow->play("bowen2");
}

void qova_LevelSprite::walkMarker(Node& marker) {
    if (level_ == 1 && user().GetUnlockLevel() == 1) {
        marker.setPosition(kMarkerPlace);
        return moveCallback();
    }
    std::vector<Vec2> path = qova_LevelMapData::ShareLevelMapData()->getMovePath(level_ - 1);
    // The path's heights count down from the top of the screen: with a visible height of 1280, 300
    // becomes 980.
    for (Vec2& point : path) point.y = director().visibleSize().height - point.y;
    // The level's own place is the last point, so the path is never empty and the division below
    // is by at least one. Three points before it make four legs of 0.25 seconds.
    path.push_back(position());

    std::vector<ActionPtr> walk;
    walk.reserve(path.size());
    Vec2 from = lastPos;
    // The exchange yields the previous point and moves `from` on to this one. The legs are
    // relative moves, as is the bobbing that createMe left running, so the marker has to start set
    // back by the whole step.
    for (const Vec2& to : path)
        walk.push_back(moveBy(kWalkTime / path.size(), acrossPages(to - std::exchange(from, to))));
    marker.run(sequence(sequence(std::move(walk)), delay(kRestAfterWalk), call([this] { moveCallback(); })));
}

void qova_LevelSprite::createMe() {
    // The marker hangs from this level but starts at the old place: with lastPos (200, 300) and
    // the level at (320, 420) it starts at (-120, -50), and the walk closes the gap.
    Vec2 stillToWalk = isUnlockShown() ? Vec2() : position() - lastPos;
    if (crossesPage(stillToWalk)) notifications().post(note::kChangeMapZorder, level_);
    if (level_ == 1 && user().GetUnlockLevel() == 1) stillToWalk = {};

    Sprite* marker = makeAvatar();
    if (!marker) marker = Sprite::create("UI/LevelUI/me.png");
    marker->setPosition(kMarkerPlace - acrossPages(stillToWalk));
    addChild(marker, 1, kMarkerTag);
    marker->run(forever(sequence(moveBy(0.5f, {0, -10}), moveBy(0.5f, {0, 10}))));
}
