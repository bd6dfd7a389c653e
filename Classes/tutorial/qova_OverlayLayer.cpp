#include "Classes/tutorial/qova_OverlayLayer.h"

#include "Classes/tutorial/qova_TutorialManager.h"

using namespace engine;

// Placeholder while the overlay is written: every tap step and story is refused, so scripts skip them.
bool qova_OverlayLayer::init(TutorialType type) {
    type_ = type;
    return true;
}

bool qova_OverlayLayer::InitTutorialData(Json) {
    qova_TutorialManager::getInstance()->reportBrokenStep("tap steps are not built yet");
    return false;
}

bool qova_OverlayLayer::InitSceneDialogData(std::string_view) {
    return false;
}

void qova_OverlayLayer::doSceneDialog() {}
