// What the dialogs over the play screen share: the scene that they lie on, the native ad under their buttons,
// and the way back to the map.
#pragma once

#include "Classes/app/Dialog.h"
#include "Classes/data/qova_HeroData.h"

class qova_GameScene;

class LevelDialog : public Dialog {
public:
    void setGameScene(qova_GameScene* scene) { gameScene_ = scene; }

protected:
    // The map may open the selected level's dialog by itself.
    enum class Map { Plain, AutoSelect };

    // Asks for the page's ad under that widget. The first touch on any button hides it again.
    void showNativeAd(std::string_view page, std::string_view under);
    void onButtonTouch(engine::Widget& button, engine::TouchPhase phase) override;

    // `prepare` is called when the screen is covered, just before it is replaced.
    void leaveForMap(Map map, std::function<void()> prepare = {});
    static void showMap(Map map);
    void hideBoardOutline() const;
    // Puts a hero of the table on the layout's "stage", at that height above its foot, playing that movement.
    void putHeroOnStage(int hero, float height, std::string Hero::*movement);

    // It outlives every dialog that lies on it.
    qova_GameScene* gameScene_ = nullptr;

private:
    bool hasNativeAd_ = false;
};
