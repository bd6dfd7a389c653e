// The title. On its first entry it loads the game behind a progress bar; then its Play button leads a new
// player into level 1 and everyone else to the map.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

class qova_MainScene : public engine::Layer {
public:
    static engine::Scene* scene();
    // Null when the layout cannot be read.
    static qova_MainScene* create() { return engine::makeAndInit<qova_MainScene>(); }
    bool init();

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

    void showBtns();
    void hideBtns();

    // For buttons that the layout does not have.
    void onSetting(engine::Widget& button, engine::TouchPhase phase);
    void onFaceBook(engine::Widget& button, engine::TouchPhase phase);
    void onMore(engine::Widget& button, engine::TouchPhase phase);
    void onReplay(engine::Widget& button, engine::TouchPhase phase);

    void doHideLayout() { setVisible(false); }
    void doShowLayout();
    void doCloseLayout() { removeFromParent(); }

private:
    void loadRes();
    void UpdatePercent(float percent);
    void loadEnd();
    void playStartAnim();

    void bindEvents();
    void onPlay(engine::Widget& button, engine::TouchPhase phase);
    void sound_In();

    void transformOut();
    void transOpen();
    void transfromToLevelScene();
    void transfromToGameScene();
    void toLevelSceneCallBack();
    void toGameSceneCallBack();

    engine::RefPtr<engine::Layer> holder_;
    std::size_t slicesLoaded_ = 0;
    bool leaving_ = false;
};
