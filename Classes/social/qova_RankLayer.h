// The games service's leaderboard: a panel whose button asks the platform to sign the player in, and, once
// the service has connected, one whose button posts the furthest level unlocked. It dims nothing, has no way
// out of its own and stays until its parent removes it. No screen opens it, and the platform's two calls do
// nothing yet.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class qova_RankLayer : public engine::Layer {
public:
    // Never null.
    static qova_RankLayer* create();
    bool init();
    void onEnter() override;
    void onExit() override;

    void onLogin();
    void onRank();
    void connSucc();

private:
    engine::Sprite* addPanel(std::string_view picture, void (qova_RankLayer::*onTap)());

    engine::WeakPtr<engine::Sprite> signInPanel_;
    engine::WeakPtr<engine::Sprite> rankPanel_;
};
