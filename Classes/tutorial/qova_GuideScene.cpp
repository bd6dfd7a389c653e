#include "Classes/tutorial/qova_GuideScene.h"

using namespace engine;

// Placeholder while the demonstration is written.
bool qova_GuideScene::init() {
    return true;
}

float qova_GuideScene::getMapWidth() const {
    return 0;
}

Node* qova_GuideScene::maskHost() const {
    return nullptr;
}
