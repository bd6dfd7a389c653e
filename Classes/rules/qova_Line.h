// The link between two pieces of a chain in the line mode: a band that runs from the one to the other.
#pragma once

#include "engine/scene/ClippingNode.h"

class qova_Line : public engine::ClippingNode {
public:
    static qova_Line* create() { return engine::make<qova_Line>(); }
    static qova_Line* createMaskedSprite();

    void update(float dt) override;
};
