/*
 * Gives the dialogs of a level their common steps: asking for an ad below a widget, changing to
 * the map under cover, and standing a hero on the stage. hideBoardOutline reaches the board
 * through gameScene_, so setGameScene has to come before it.
 */
#include "Classes/tutorial/LevelDialog.h"

#include "Classes/app/OpJni.h"
#include "Classes/app/Sound.h"
#include "Classes/board/qova_GameHero.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/menus/qova_LevelScene.h"
#include "Classes/play/qova_GameScene.h"
#include "engine/animation/ArmatureLibrary.h"
#include "engine/core/Director.h"

using namespace engine;

void LevelDialog::showNativeAd(std::string_view page, std::string_view under) {
    hasNativeAd_ = true;
    if (!OpJni::isNativeAdsAvailable(page)) return OpJni::gameResultAd(page, 0, 2);
    // The ad's place is the widget's lower edge as a fraction of the screen's height: an edge at
    // 320 on a screen 1280 high gives 0.25.
    OpJni::gameResultAd(page, find(under).worldBounds().bottom() / director().visibleSize().height, 1);
}

void LevelDialog::onButtonTouch(Widget&, TouchPhase) {
    if (hasNativeAd_) OpJni::hiddenNativeAd();
}

void LevelDialog::leaveForMap(Map map, std::function<void()> prepare) {
    playSound("btnClick");
    // `prepare` moves into the callback, which has to own it until the screen is covered.
    leaveScreen({this, [map, prepare = std::move(prepare)] {
                     if (prepare) prepare();
                     showMap(map);
                 }});
}

void LevelDialog::showMap(Map map) {
    director().replaceScene(map == Map::AutoSelect ? qova_LevelScene::autoSelectScene()
                                                   : qova_LevelScene::scene(0, false, false));
}

void LevelDialog::hideBoardOutline() const {
    gameScene_->getMapLayer()->outlineClipper->setVisible(false);
}

void LevelDialog::putHeroOnStage(int hero, float height, std::string Hero::*movement) {
    qova_HeroData& heroes = *qova_HeroData::SharedHeroData();
    heroes.initData();
    const Hero& record = heroes.GetHeroByIndex(hero);
    armatures().load(record.armatureFile);
    qova_GameHero* figure = qova_GameHero::create(record);
    Node& stage = find("stage");
    figure->setPosition({stage.size().width / 2, height});
    stage.addChild(figure);
    figure->playAnim(record.*movement);
}
