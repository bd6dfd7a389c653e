// Gives the analytics library its turn in every frame, whatever the scene.
#pragma once

#include "Classes/app/Shared.h"
#include "analytics/MobClickCpp.h"
#include "engine/core/Director.h"

namespace umeng {

class MobClickCppDelegate : public engine::Ref {
public:
    static void installMainLoop() {
        auto* pump = Shared<MobClickCppDelegate>::get();
        engine::director().timers().schedule(*pump, "mainloop", 0, engine::Repeat::Forever,
                                             engine::method(pump, &MobClickCppDelegate::mainloop));
    }

    void mainloop(float dt) { MobClickCpp::mainloop(dt); }
};

}  // namespace umeng
