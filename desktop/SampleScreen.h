// What the window shows until the game has its title: the village, a dialog and the six pieces to play with.
#pragma once

#include "engine/core/Application.h"

namespace desktop {

class SampleScreen : public engine::Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

}  // namespace desktop
