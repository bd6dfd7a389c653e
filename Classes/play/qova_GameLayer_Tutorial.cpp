// What the play screen tells the tutorials: where its counters, target panel, booster slots and pet slot
// are, so that a step can point at them; and that a level that ends takes its tutorial with it. The level
// that brings a booster starts that booster's own tutorial, whose gesture the play layer may be asked to
// play out.
#include "Classes/play/qova_GameLayer.h"

#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/tutorial/qova_GuideScene.h"
#include "Classes/tutorial/qova_TutorialManager.h"

using namespace engine;

namespace {

// The pet's slot is as large as a booster's.
constexpr float kPetSlotSide = 124;

}  // namespace

void qova_GameLayer::setTutorialRects() {
    qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    const Rect counter = find("panel_time_score").worldBounds();
    tutorial.setMoveAreaRect(counter);
    tutorial.setTimeAreaRect(counter);
    tutorial.setTargetAreaRect(find("panel_mask_target").worldBounds());
    // One for each booster by its number, the firecracker's too, which has a place and no slot.
    std::vector<Rect> slots;
    for (int booster = 1; booster <= kBoosterCount; ++booster)
        slots.push_back(find(fmt::format("mask_prop_{}", booster)).worldBounds());
    tutorial.setPropsRect(slots);
    const Vec2 pet = find("panel_pet_pos").worldPosition();
    tutorial.setPetRect({pet - Vec2(kPetSlotSide / 2), {kPetSlotSide, kPetSlotSide}});
}

void qova_GameLayer::endTutorial() {
    if (auto* demo = findChild<qova_GuideScene>(qova_GuideScene::kTag)) demo->closeAtOnce();
    qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    if (tutorial.getgameScene() == gameScene && !tutorial.isTutorialEnd()) tutorial.abandonTutorial();
}

void qova_GameLayer::startPropTutorial() {
    qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    // The level's own script has the screen to itself.
    if (!tutorial.isTutorialEnd()) return;
    for (const int booster : kSlotBoosters) {
        const GameProp& record = qova_GamePropData::getInstance()->GetPropByIndex(booster - 1);
        // Its slot must be there to point at.
        if (record.unlockLevel != user().GetSelectLevel() || !user().getIsPropTutorial(booster) ||
            user().getIsPropLevel(booster) == 0)
            continue;
        const std::string path =
            qova_ConfigData::SharedConfigData()->getValueByKey(fmt::format("prop_tutorial_{}", booster), "");
        if (path.empty()) continue;
        tutorial.InitTutorialDataWithFile(path);
        tutorial.doTutorial();
        return;
    }
}

void qova_GameLayer::touchMoveSimulate(Vec2 point) {
    qova_GamePropObj* item = dragItem.get();
    if (!item) return;
    item->setPosition(point + propSelectedPosOffset);
    preTriggerProp(point + propSelectedPosOffset);
}

void qova_GameLayer::touchBeginSimulate(Vec2 point) {
    if (dragItem) selectProp(point);
}

void qova_GameLayer::toucheEndSimulate(Vec2) {
    brightenPropPicture();
}
