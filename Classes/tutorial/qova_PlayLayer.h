// The dialog before a level: its number, the stars earned on it and its targets. Play spends the lives, flies
// a heart from the map's counter to the button, and goes to the play scene.
#pragma once

#include "Classes/app/Dialog.h"
#include "engine/animation/Armature.h"

class qova_PlayLayer : public Dialog {
public:
    static qova_PlayLayer* create(int level) { return engine::makeAndInit<qova_PlayLayer>(level); }
    // False when the layout cannot be read. A level that cannot be read has a dialog, which says so.
    bool init(int level);

    // `host` is the running scene or the map. False when there is no dialog to open.
    static bool open(engine::Node& host, int level);
    // On either of them, hidden or not.
    static bool isOnScreen();

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key) override;

    void doClose() { removeFromParent(); }
    // With no cost and no transition.
    void doStarGame(int level);
    void playLayerInAndOutSound();

private:
    void InitTarget();
    void bindEvents();
    void onOpened() override { onEnterCB(); }
    void onEnterCB();
    void doHide();
    void doShow();
    // The pet screen's tutorial ends here: only Play can be pressed.
    void doPlayTutorial();

    void onButtonTouch(engine::Widget& button, engine::TouchPhase) override;
    void onClose();
    void playLayerOutAnimation() { close(); }
    void onPlay();

    void startPlayAnim();
    void moveCallBack();
    void starPlayAnimCallBack() { transfromToGameScene(); }
    void transfromToGameScene();
    void toGameSceneCallBack();

    bool isStarting = false;
    int level = 0;
    engine::RefPtr<engine::Armature> heart;
};
