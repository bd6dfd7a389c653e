/*
 * Queues requests for the configuration together with the frame they were made in, and answers
 * them from mainloop once the frame number has moved on. Each answer reads the JSON file anew and,
 * if that succeeds, replaces the map that getConfigParam looks in. The reporting calls touch
 * neither the queue nor the map.
 */
#include "analytics/MobClickCpp.h"

#include <map>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace umeng {
namespace {

using engine::logDebug;

constexpr const char* kConfigFile = "JSON/online_config.json";

struct ConfigRequest {
    MobClickOnlineConfigUpdateDelegate* delegate;
    void* userData;
    std::uint64_t frame;
};

std::vector<ConfigRequest> requests;
// The transparent comparison lets getConfigParam search with a string_view without building a
// string first.
std::map<std::string, std::string, std::less<>> config;

bool fetchConfig() {
    const auto document = engine::JsonDocument::load(kConfigFile);
    // Filled apart from config, so that a file with a fault leaves the earlier values in place.
    decltype(config) fetched;
    for (const auto& [key, value] : document.root().members()) fetched[key] = value.text();
    if (!document.ok()) {
        engine::logWarning("{}: {}", kConfigFile, document.fault());
        return false;
    }
    config = std::move(fetched);
    return true;
}

}  // namespace

void MobClickCpp::doNotCallItFromYourCode(std::string_view /*appKey*/, const char* channel) {
    // The key stays out of the log.
    logDebug("analytics: start({})", channel ? channel : "");
}

void MobClickCpp::mainloop(float /*dt*/) {
    // Requests are queued in frame order, so the loop may stop at the first one of the current
    // frame. One made in frame 7 is passed over by a call in frame 7 and answered by a call in
    // frame 8.
    while (!requests.empty() && requests.front().frame != engine::Frame::number()) {
        // Copied and removed before the callback, because a delegate that asks again pushes onto
        // this same vector. Its new request carries the current frame and so ends the loop instead
        // of feeding it.
        const ConfigRequest request = requests.front();
        requests.erase(requests.begin());
        request.delegate->onUpdateFinished(fetchConfig(), request.userData);
    }
}

void MobClickCpp::updateOnlineConfig(MobClickOnlineConfigUpdateDelegate* delegate, void* userData) {
    logDebug("analytics: updateOnlineConfig()");
    // Without a delegate nothing is queued, and so the file is not read either.
    if (delegate) requests.push_back({delegate, userData, engine::Frame::number()});
}

std::string MobClickCpp::getConfigParam(std::string_view key) {
    const auto found = config.find(key);
    return found == config.end() ? "" : found->second;
}

void MobClickCpp::startLevel(std::string_view level) {
    logDebug("analytics: startLevel({})", level);
}

void MobClickCpp::finishLevel(std::string_view level) {
    logDebug("analytics: finishLevel({})", level);
}

void MobClickCpp::failLevel(std::string_view level) {
    logDebug("analytics: failLevel({})", level);
}

void MobClickCpp::setUserLevel(int level) {
    logDebug("analytics: setUserLevel({})", level);
}

void MobClickCpp::event(std::string_view eventId, const char* label) {
    if (label) {
        logDebug("analytics: event({}, {})", eventId, label);
    } else {
        logDebug("analytics: event({})", eventId);
    }
}

void MobClickCpp::pay(double price, int source, double gold) {
    logDebug("analytics: pay({}, {}, {})", price, source, gold);
}

void MobClickCpp::buy(std::string_view item, int amount, double price) {
    logDebug("analytics: buy({}, {}, {})", item, amount, price);
}

void MobClickCpp::use(std::string_view item, int amount, double price) {
    logDebug("analytics: use({}, {}, {})", item, amount, price);
}

}  // namespace umeng
