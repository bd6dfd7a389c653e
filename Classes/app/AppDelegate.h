// The game as its host sees it: what happens at launch, in the background and at the end.
#pragma once

#include "engine/core/Application.h"

class AppDelegate : public engine::Application {
public:
    // Destroys the game's long-lived singletons, so it has to outlast the last scene.
    ~AppDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
