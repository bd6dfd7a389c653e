// What the play screen tells the tutorials: where its counters, target panel, booster slots and pet slot
// are, so that a step can point at them; and that a level that ends takes its tutorial with it.
#include "Classes/play/qova_GameLayer.h"

#include <array>

#include "Classes/tutorial/qova_GuideScene.h"
#include "Classes/tutorial/qova_TutorialManager.h"

using namespace engine;

namespace {

constexpr std::array kSlotBoosters{1, 3, 4};
// The pet's slot is as large as a booster's.
constexpr float kPetSlotSide = 124;

}  // namespace

void qova_GameLayer::setTutorialRects() {
    qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    const Rect counter = find("panel_time_score").worldBounds();
    tutorial.setMoveAreaRect(counter);
    tutorial.setTimeAreaRect(counter);
    tutorial.setTargetAreaRect(find("panel_mask_target").worldBounds());
    std::vector<Rect> slots;
    for (const int booster : kSlotBoosters) slots.push_back(slotPanel(booster).worldBounds());
    tutorial.setPropsRect(slots);
    const Vec2 pet = find("panel_pet_pos").worldPosition();
    tutorial.setPetRect({pet - Vec2(kPetSlotSide / 2), {kPetSlotSide, kPetSlotSide}});
}

void qova_GameLayer::endTutorial() {
    if (auto* demo = findChild<qova_GuideScene>(qova_GuideScene::kTag)) demo->closeAtOnce();
    qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    if (tutorial.getgameScene() == gameScene && !tutorial.isTutorialEnd()) tutorial.abandonTutorial();
}
