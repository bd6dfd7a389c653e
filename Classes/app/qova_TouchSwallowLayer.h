// Lies over a screen during scene changes and purchases. Despite its name it only claims touches and lets
// them pass on: the map stays usable under one that is never removed.
#pragma once

#include "engine/scene/Layer.h"

class qova_TouchSwallowLayer : public engine::Layer {
public:
    static qova_TouchSwallowLayer* create() { return engine::make<qova_TouchSwallowLayer>(); }

    qova_TouchSwallowLayer() {
        setTouchEnabled(true);
        handleTouches(engine::Swallow::No);
    }
};
