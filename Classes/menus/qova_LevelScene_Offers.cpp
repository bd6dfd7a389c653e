// The offers that the map would open over itself, and its answer when one of them has been paid for.
#include "Classes/menus/qova_LevelScene.h"

#include "Classes/data/UserData.h"
#include "Classes/economy/qova_NewbieLayer.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/social/qova_FaceBookAwardLayer.h"
#include "engine/animation/ArmatureLibrary.h"
#include "engine/core/Director.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

constexpr int kCelebrationZ = 300;
constexpr const char* kCelebrationFile = "UI/Export/json/res/exportJson/newhand_prop.ExportJson";
constexpr const char* kNewbieIcon = "btn_newhand";

}  // namespace

void qova_LevelScene::showNewbie() {
    qova_NewbieLayer::open(*this);
}

void qova_LevelScene::InitFaceBookAwardLayer(bool flag) {
    if (!flag) return;
    UserData& user = *UserData::sharedUserData();
    if (qova_PromotionData::SharedPromotionData()->isFaceBookAward()) {
        if (user.GetUnlockLevel() >= qova_NewbieLayer::kFirstOfferedLevel && !user.GetIsNewbie())
            showNewbie();
        return;
    }
    if (qova_FaceBookAwardLayer::open(*director().runningScene(), qova_FaceBookAwardLayer::kMapZ))
        soundOpening();
}

// The credit has recorded the pack as taken and handed out its boosters; the map shows them arriving, the
// first time only.
void qova_LevelScene::NewbieOK() {
    if (std::exchange(newPlayerPackShown_, true)) return;
    armatures().load(kCelebrationFile);
    Armature* celebration = Armature::create("newhand_prop");
    celebration->setPosition(director().visibleSize().centre());
    addChild(celebration, kCelebrationZ);
    celebration->setMovementHandler({this, [](Armature& armature, MovementEvent event, const std::string&) {
                                         if (event == MovementEvent::Complete) armature.removeFromParent();
                                     }});
    celebration->play("add");

    if (auto* icon = findNode<Widget>(kNewbieIcon)) {
        icon->setVisible(false);
        icon->setEnabled(false);
    }
    // The sale takes the pack's place in the column.
    if (!qova_PromotionData::SharedPromotionData()->isBuyToday()) enableSalesPromotionIcon(true);
}
