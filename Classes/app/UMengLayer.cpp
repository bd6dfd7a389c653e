/*
 * Keeps itself alive from the request until the answer, then lets the ad plan be read from the
 * configuration.
 */
#include "Classes/app/UMengLayer.h"

#include "Classes/app/qova_ADMgr.h"
#include "engine/core/Log.h"

using namespace engine;

bool UMengLayer::init() {
    logDebug("asking for the remote configuration");
    keptForAnswer_ = this;
    umeng::MobClickCpp::updateOnlineConfig(this);
    return true;
}

void UMengLayer::onUpdateFinished(bool /*succeeded*/, void* /*userData*/) {
    // Held by a local, so that letting go of the member cannot destroy the layer before this
    // method ends.
    const RefPtr<UMengLayer> untilReturn = std::move(keptForAnswer_);
    logDebug("the remote configuration has arrived");
    qova_ADMgr::initData();
}
