#include "Classes/tutorial/qova_MaskLayer.h"

#include "Classes/tutorial/qova_TutorialManager.h"

using namespace engine;

// Placeholder while the mask is written: every gesture step is refused, so scripts skip them.
bool qova_MaskLayer::init() {
    return true;
}

void qova_MaskLayer::setGameScene(qova_GameScene*) {}
void qova_MaskLayer::setGuideScene(qova_GuideScene*) {}

bool qova_MaskLayer::InitTutorialData(Json) {
    qova_TutorialManager::getInstance()->reportBrokenStep("gesture steps are not built yet");
    return false;
}
