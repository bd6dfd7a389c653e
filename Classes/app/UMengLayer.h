// An unseen part of the first scene, which fetches the remote configuration and hands it to the ad plan.
#pragma once

#include "analytics/MobClickCpp.h"
#include "engine/scene/Layer.h"

class UMengLayer : public engine::Layer, public umeng::MobClickOnlineConfigUpdateDelegate {
public:
    static UMengLayer* create() { return engine::makeAndInit<UMengLayer>(); }
    bool init();

    void onUpdateFinished(bool succeeded, void* userData) override;

private:
    // The answer may come after the scene has gone.
    engine::RefPtr<UMengLayer> keptForAnswer_;
};
