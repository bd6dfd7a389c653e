/*
 * Presents a won level, reports it to analytics and leads back to the map. init loads the layout
 * and starts a timed chain: after half a second runScore begins counting the score up, and when it
 * reaches the target runScoreCallBack plays the star animation, whose frame events set off the
 * other effects and sounds. callwin has its own timer, independent of the count. The button
 * handlers use the level number that init stored in level_.
 */
#include "Classes/tutorial/qova_WinLayer.h"

#include "Classes/app/Sound.h"
#include "Classes/app/qova_ADMgr.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "analytics/MobClickCpp.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr const char* kStarsFile = "UI/Export/json/res/exportJson/qova_UIwin_star.ExportJson";
constexpr int kLightTag = 10004;
constexpr int kCloudTag = 10005;
constexpr int kMostStars = 3;
constexpr int kCountSteps = 10;
constexpr int kCheeringHero = 1001;
constexpr float kHeroHeight = 80;

}  // namespace

// A layout that fails to load answers false before the win is reported or a timer is set.
// initGameResult has to follow the layout because it writes to labels.
bool qova_WinLayer::init() {
    level_ = user().GetSelectLevel();
    armatures().load(kStarsFile);
    if (!loadLayout("WIN_LAYOUT", {.in = "win_UI_animation", .dims = false})) return false;
    bindButton("close", &qova_WinLayer::onMenu);
    bindButton("next", &qova_WinLayer::onNext);
    showNativeAd("PAGE_SUCCESS", "next");
    initGameResult();

    OpJni::onEvent("level_win", "level_id", level_);
    umeng::MobClickCpp::setUserLevel(level_ + 1);
    umeng::MobClickCpp::finishLevel(std::to_string(level_));
    qova_SoundController::shareSoundController()->setBackgroundSound(false);
    scheduleOnce(&qova_WinLayer::callwin, 3.8f);
    return true;
}

void qova_WinLayer::onEnter() {
    LevelDialog::onEnter();
    playSound("win");
}

void qova_WinLayer::onExit() {
    armatures().forget(kStarsFile);
    LevelDialog::onExit();
}

void qova_WinLayer::initGameResult() {
    setText("label_score", "0");
    setText("label_level", std::to_string(level_));
    OpJni::onEvent(fmt::format("star_{}", user().getLevelStars()), "level_id", level_);
    targetScore_ = user().GetLevelScore(level_);
    scheduleOnce(&qova_WinLayer::uiAnimEnd, 0.5f);
}

void qova_WinLayer::uiAnimEnd() {
    schedule(&qova_WinLayer::runScore, 0.06f);
}

// Adds a tenth of the target per tick, at least 1 and no more than what is left. For 1234 ten
// ticks of 123 reach 1230 and the eleventh adds 4; a target of 0 finishes on the first tick.
void qova_WinLayer::runScore() {
    shownScore_ += std::min(std::max(targetScore_ / kCountSteps, 1), targetScore_ - shownScore_);
    setText("label_score", std::to_string(shownScore_));
    if (shownScore_ == targetScore_) return runScoreCallBack();
    find("label_score").run(scaleTo(0.05f, 0.5f));
}

void qova_WinLayer::runScoreCallBack() {
    // Stops the ticks first, so the reward is played once.
    unschedule(&qova_WinLayer::runScore);
    playClip("win_loot");
    playClip("popout");
    playSound("reward");

    Node& panel = find("win_panel");
    Armature* stars = Armature::create("qova_UIwin_star");
    stars->setPosition(panel.size().centre());
    panel.addChild(stars, 100);
    // The movement name is built from the star count, so a count outside 0 to 3 leaves the
    // armature without a movement or frame events.
    if (const int earned = user().getLevelStars(); earned >= 0 && earned <= kMostStars) {
        stars->play(fmt::format("qova_UIwin_star_{}", earned));
        stars->setFrameHandler({this, &qova_WinLayer::onFrameEvent});
    }
}

void qova_WinLayer::onFrameEvent(Armature&, const std::string& event) {
    if (event == "cloud_end") playEffect(kCloudTag, "win_eff_cloud");
    if (event == "light_end") playEffect(kLightTag, "win_eff_light");
    if (event == "star_end") playClip("anim_next");
    if (event.starts_with("play_sound_")) playSound("star1");
}

// A layout without an armature under that tag simply skips the effect.
void qova_WinLayer::playEffect(int tag, std::string_view movement) {
    if (auto* effect = layout().findChild<Armature>(tag)) effect->play(movement);
}

void qova_WinLayer::callwin() {
    qova_ADMgr::callWin();
}

void qova_WinLayer::onNext() {
    leaveForMap(Map::AutoSelect, [this, next = level_ + 1] {
        doClear();
        // Capped at the last level: with 100 levels, winning level 100 selects 100 again.
        user().SetSelectLevel(std::min(next, qova_ConfigData::SharedConfigData()->maxLevel()));
    });
}

void qova_WinLayer::onShare() {
    playSound("btnClick");
    qova_FacebookMgr& social = *qova_FacebookMgr::GetInstance();
    // Without a login this press calls Login and shares nothing itself.
    social.IsLogin() ? social.shareLevel(level_, user().GetLevelStarNum(level_)) : social.Login();
}

// Returns to the map without changing the selected level.
void qova_WinLayer::onRetry() {
    doClear();
    playSound("btnClick");
    hideBoardOutline();
    close();
    showMap(Map::AutoSelect);
}

void qova_WinLayer::addRole() {
    putHeroOnStage(kCheeringHero, kHeroHeight, &Hero::winMovement);
}
