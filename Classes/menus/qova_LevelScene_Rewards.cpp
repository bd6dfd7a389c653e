/*
 * Asks for a rating when the highest unlocked level is marked for it in the rating table, and
 * tells the caller whether a prompt went up.
 */
#include "Classes/menus/qova_LevelScene.h"

#include "Classes/app/Tags.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_rateData.h"
#include "Classes/menus/qova_rateLayer.h"

namespace {

constexpr int kRateZ = 20;

}  // namespace

bool qova_LevelScene::offerRating() {
    UserData& user = *UserData::sharedUserData();
    const int unlocked = user.GetUnlockLevel();
    if (qova_rateData::SharedConfigData()->getIntValByKey(std::to_string(unlocked), "0") != 1) return false;
    if (user.GetUserRate() == unlocked || user.GetUserRate() == qova_rateLayer::kRated) return false;
    // Recorded before the prompt exists, so this level does not ask again.
    user.SetUserRate(unlocked);
    qova_rateLayer* prompt = qova_rateLayer::create();
    if (!prompt) return false;
    addChild(prompt, kRateZ, dialogTag::kRate);
    return true;
}
