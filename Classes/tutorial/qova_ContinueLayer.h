// The offer of five more moves for gold, when a level would otherwise be lost. The price is whatever the
// layout's label says.
#pragma once

#include "Classes/tutorial/LevelDialog.h"

class qova_ContinueLayer : public LevelDialog {
public:
    static qova_ContinueLayer* create() { return engine::makeAndInit<qova_ContinueLayer>(); }
    bool init();
    void doCloseLayout() { close(); }

private:
    void onOpened() override { playClip("Animation0"); }
    void onButtonTouch(engine::Widget& button, engine::TouchPhase phase) override;
    void onAddMoves();
    void doPurchase(int price);
    void onEnd();
    void doHideLayout() {
        undim();
        setVisible(false);
    }
    void doShowLayout();
};
