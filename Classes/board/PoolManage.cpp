/*
 * Keeps a queue of armatures for each plain kind: pieces take from the front, and what they hand
 * back is stripped and joins the end. Kinds without a queue get a newly built armature and have
 * nothing stored.
 */
#include "Classes/board/PoolManage.h"

#include "Classes/data/qova_GameObjData.h"

using namespace engine;

namespace {

constexpr int kStockPerBoard = 10;

MyArmature* build(std::string_view key) {
    return MyArmature::create(qova_GameObjData::SharedGameObjData()->GetOBJByKey(key).movementPrefix);
}

}  // namespace

bool PoolManage::init(qova_MapLayer*) {
    for (const std::string_view key : kKeys) {
        for (int i = 0; i < kStockPerBoard; ++i) poolFor(key)->emplace_back(build(key));
    }
    return true;
}

void PoolManage::onExit() {
    // Drops the queues' references; later requests build anew until the queues are filled again.
    pools_ = {};
}

PoolManage::Pool* PoolManage::poolFor(std::string_view key) {
    const auto found = std::ranges::find(kKeys, key);
    return found == kKeys.end() ? nullptr : &pools_[found - kKeys.begin()];
}

MyArmature* PoolManage::GetMyArmatureByKey(std::string_view key) {
    Pool* pool = poolFor(key);
    if (!pool || pool->empty()) return build(key);
    MyArmature* oldest = pool->front();
    // The queue's reference may be the last one, so the armature must be kept before the pop lets
    // go of it.
    ReleasePool::keep(*oldest);
    pool->pop_front();
    return oldest;
}

void PoolManage::pushMyArmatureByKey(MyArmature* armature, std::string_view key) {
    if (!armature) return;
    armature->stop();
    armature->stopAllActions();
    armature->setMovementHandler(nullptr);
    armature->setFrameHandler(nullptr);
    armature->removeAllChildren();
    armature->removeFromParent();
    armature->setVisible(false);
    armature->setPosition({});
    armature->setScale(1);
    if (Pool* pool = poolFor(key)) pool->emplace_back(armature);
}
