// Asks the player to connect the game to the social network, and once connected pays a purse of gold, once. A
// login while it shows brings it back with the gold on offer. Only the map's opener would show it, and the
// map's set-up does not call that.
#pragma once

#include "Classes/app/Dialog.h"

class qova_FaceBookAwardLayer : public Dialog {
public:
    static constexpr int kReward = 50;
    static constexpr int kMapZ = 111;
    static constexpr int kReopenedZ = 99999;
    static constexpr const char* kName = "faceBookAwardLayer";

    static qova_FaceBookAwardLayer* create() { return engine::makeAndInit<qova_FaceBookAwardLayer>(); }
    // Over the whole of `parent`, under the name that others find it by. False when it cannot be built.
    static bool open(engine::Node& parent, int z);
    bool init();
    void onEnter() override;
    void onExit() override;
    // Only the back key closes it.
    void onKeyReleased(engine::Key key) override;

private:
    // What follows the clip for going.
    enum class Then { Offers, Nothing, Reopen };

    void show();
    void bindButtons();
    void onReward();
    void onLogin();
    void leave(Then then);
    void finish(Then then);
};
