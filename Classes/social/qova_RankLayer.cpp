/*
 * Builds two panels on the same spot and shows one at a time: signing in first, then posting the
 * level once kConnSucc arrives. The note is observed only between onEnter and onExit, so a
 * connection made outside that time does not switch the panels.
 */
#include "Classes/social/qova_RankLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/OpJni.h"
#include "Classes/app/ReleaseSettings.h"
#include "Classes/data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace {

constexpr const char* kButton = "UI/OtherUI/rank.png";
// Where a panel's button stands, as fractions of the panel.
constexpr Vec2 kButtonPlace{0.2f, 0.5f};

}  // namespace

qova_RankLayer* qova_RankLayer::create() {
    auto* layer = make<qova_RankLayer>();
    layer->init();
    return layer;
}

bool qova_RankLayer::init() {
    signInPanel_ = addPanel("UI/OtherUI/rank_panel_1.png", &qova_RankLayer::onLogin);
    rankPanel_ = addPanel("UI/OtherUI/rank_panel_2.png", &qova_RankLayer::onRank);
    rankPanel_->setVisible(false);
    setTouchEnabled(true);
    return true;
}

// Both panels share this builder; the button keeps the member pointer and calls it on this layer
// when tapped.
Sprite* qova_RankLayer::addPanel(std::string_view picture, void (qova_RankLayer::*onTap)()) {
    const Size screen = director().visibleSize();
    Sprite* panel = Sprite::create(picture);
    panel->setAnchor(kCentre);
    // The panel grows with the screen's width: scale 1 at 720, 1.5 at 1080.
    panel->setScale(screen.width / 720);
    // In the middle of the screen, wherever the pop-up's parent puts its corner.
    panel->setPosition(screen.centre());
    auto* button = MenuItem::create(Sprite::create(kButton), Sprite::create(kButton),
                                    {this, [this, onTap](MenuItem&) { (this->*onTap)(); }});
    button->setPosition(panel->size().at(kButtonPlace));
    Menu* menu = Menu::create({button});
    // With the menu at the panel's origin, the button's position counts from the panel's own
    // corner.
    menu->setPosition({});
    panel->addChild(menu);
    addChild(panel);
    return panel;
}

void qova_RankLayer::onEnter() {
    Layer::onEnter();
    observe(note::kConnSucc, &qova_RankLayer::connSucc);
}

void qova_RankLayer::onExit() {
    Layer::onExit();
    notifications().stopObserving(*this, note::kConnSucc);
}

void qova_RankLayer::onLogin() {
    logDebug("leaderboard: signing in to the games service");
    OpJni::callRank();
}

void qova_RankLayer::onRank() {
    const int level = UserData::sharedUserData()->GetUnlockLevel();
    logDebug("leaderboard {}: posting level {}", RANK_LEADERBOARD_ID, level);
    OpJni::callSubmitRankInfo(RANK_LEADERBOARD_ID, level);
}

// This goes one way, as nothing shows the sign-in panel again, and a second note changes nothing.
void qova_RankLayer::connSucc() {
    signInPanel_->setVisible(false);
    rankPanel_->setVisible(true);
}
