/*
 * Turns the weights of the level being played into random choices. Kinds and colours share one
 * weighted draw over a local copy of the level's list, which each caller adjusts first, so the
 * level's own data stay as they were. For actions, each entry instead claims a share out of 100,
 * and what is left over means none. Losses on the selected level shift both the kinds and the
 * actions.
 */
#include "Classes/board/Draws.h"

#include <limits>

#include "Classes/data/UserData.h"
#include "Classes/data/qova_LevelData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "engine/core/Generator.h"

using namespace engine;

namespace {

constexpr int kDefaultCountdown = 5;
constexpr int kMostActionPercent = 10;

const qova_LevelData& level() {
    return *qova_LevelData::getInstance();
}

const OBJ& kindOf(const ObjProb& entry) {
    return qova_GameObjData::SharedGameObjData()->GetOBJByKey(entry.key);
}

const OBJ& anyPlainKind() {
    const std::vector<const OBJ*> kinds = plainKinds();
    return kinds.empty() ? kindOf({}) : *kinds[generator().below(static_cast<int>(kinds.size()))];
}

const OBJ& pick(const std::vector<ObjProb>& weights) {
    if (weights.empty()) return anyPlainKind();
    std::int64_t total = 0;
    for (const ObjProb& entry : weights) total += entry.weight;

    const auto drawn = static_cast<std::int64_t>(static_cast<float>(total) * generator().unit());
    std::int64_t sum = 0;
    for (const ObjProb& entry : weights) {
        sum += entry.weight;
        // With weights 30 and 70, a draw of 0 to 30 takes the first entry and 31 or more the
        // second.
        if (sum >= drawn) return kindOf(entry);
    }
    return kindOf(weights.back());
}

bool isTarget(const ObjProb& entry) {
    const auto& targets = level().GetTargetObjNum();
    return std::ranges::find(targets, entry.key, &targetNum::key) != targets.end();
}

void thinOutRarest(std::vector<ObjProb>& weights) {
    ObjProb* rarest = nullptr;
    for (ObjProb& entry : weights) {
        // Targets are passed over, so thinning never touches what the level asks for. Of equally
        // light kinds the first is taken.
        if (!isTarget(entry) && (!rarest || entry.weight < rarest->weight)) rarest = &entry;
    }
    if (!rarest) return;

    const UserData& user = *UserData::sharedUserData();
    const auto losses = static_cast<float>(user.GetLevelLoseCount(user.GetSelectLevel()));
    const auto strength = static_cast<float>(qova_PromotionData::SharedPromotionData()->Getggxs());
    const auto weight = static_cast<float>(rarest->weight);
    const float thinned = weight - weight * (losses / 100) * (strength / 100);
    // A weight of 40 after 50 losses at strength 50 becomes 40 - 40 * 0.5 * 0.5 = 30. The test
    // keeps the weight from growing, and the floor of 0 keeps it from turning negative.
    if (thinned < weight) rarest->weight = static_cast<int>(std::max(thinned, 0.0f));
}

}  // namespace

std::vector<const OBJ*> plainKinds() {
    std::vector<const OBJ*> kinds;
    for (const OBJ& kind : qova_GameObjData::SharedGameObjData()->GetOBJData()) {
        if (kind.isPlainColour() && !kind.isColoured()) kinds.push_back(&kind);
    }
    return kinds;
}

const OBJ& drawKind() {
    std::vector<ObjProb> weights = level().GetObjProb();
    thinOutRarest(weights);
    return pick(weights);
}

int drawColour() {
    std::vector<ObjProb> weights = level().GetObjProb();
    std::erase_if(weights, [](const ObjProb& entry) {
        return entry.colourVariants != 0 || !kindOf(entry).isPlainColour();
    });
    return pick(weights).colour;
}

const ObjAction* drawAction() {
    const auto drawn = static_cast<int>(100 * generator().unit());
    const UserData& user = *UserData::sharedUserData();
    int sum = 0;
    for (const ActionProb& entry : level().GetActionProb()) {
        // Skipped before losses are added, or they would bring in an action that the level gives
        // no weight.
        if (entry.weight <= 0) continue;
        const int kindness = user.getLevelLoseTimes(user.GetSelectLevel());
        // After 3 losses, weights of 4 and 25 count as 7 and 10: draws 0 to 6 give the first, 7 to
        // 16 the second, and higher ones none.
        sum += std::min(std::min(entry.weight, kMostActionPercent) + kindness, kMostActionPercent);
        if (drawn < sum) return &ActionData::SharedActionData()->GetObjActionByKey(entry.key);
    }
    return nullptr;
}

int drawCountdown(const OBJ& kind) {
    ColorObj range{.min = kDefaultCountdown, .max = kDefaultCountdown};
    for (const ColorObj& entry : level().GetColorObj()) {
        // The search does not stop at a match, so the last record for the kind wins.
        if (entry.key == kind.key) range = entry;
    }
    // The draw lies below min + width, and so never beyond the most.
    const auto width =
        static_cast<int>(std::clamp<std::int64_t>(range.width(), 0, std::numeric_limits<int>::max()));
    return range.min + generator().below(width);
}
