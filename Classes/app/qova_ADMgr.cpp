/*
 * Turns four parameters of the remote configuration into numbers and ids in UserData, then decides
 * on the banner from what was just stored. A number that the configuration lacks is stored as 0,
 * while ids that are incomplete leave the stored ones as they were.
 */
#include "Classes/app/qova_ADMgr.h"

#include <map>

#include "Classes/data/UserData.h"
#include "analytics/MobClickCpp.h"
#include "engine/core/Log.h"

namespace {

std::vector<std::string> piecesOf(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    qova_ADMgr::split(text, delimiter, pieces);
    return pieces;
}

// A value of the configuration is a run of {name=value}. What is not well formed is skipped.
std::map<std::string, std::string> readPairs(std::string_view key) {
    std::map<std::string, std::string> pairs;
    // "{win=3}{fail=2}" is cut into "{win=3" and "{fail=2"; the first then gives "" and "win=3"
    // around its brace, hence the test for exactly two pieces.
    for (const std::string& piece : piecesOf(umeng::MobClickCpp::getConfigParam(key), "}")) {
        const auto aroundBrace = piecesOf(piece, "{");
        if (aroundBrace.size() != 2) continue;
        const auto pair = piecesOf(aroundBrace[1], "=");
        // "win=" has one piece and is skipped. Of a name that comes twice, the later value stays.
        if (pair.size() < 2) continue;
        engine::logDebug("ad plan: {}.{} = {}", key, pair[0], pair[1]);
        pairs[pair[0]] = pair[1];
    }
    return pairs;
}

}  // namespace

void qova_ADMgr::initData() {
    UserData* user = UserData::sharedUserData();

    auto node = readPairs("node");
    user->setLaunchNum(toInt(node["launch"]));
    user->setwintNum(toInt(node["win"]));
    user->setFailNum(toInt(node["fail"]));
    user->setPauseNum(toInt(node["pause"]));

    auto popup = readPairs("popup");
    user->setAdmobNum(toInt(popup["admob"]));
    user->setCBNum(toInt(popup["cb"]));

    user->setBannerNum(toInt(readPairs("banner")["admob"]));

    auto ids = readPairs("myid");
    if (const auto parts = piecesOf(ids["admob"], "*"); parts.size() >= 2) {
        user->setAdmobBanner(parts[0]);
        user->setAdmob(parts[1]);
    }
    if (const auto parts = piecesOf(ids["cb"], "*"); parts.size() >= 2) {
        user->setCB(parts[0]);
        user->setCBKey(parts[1]);
    }

    // Must follow the storing above, because it reads the banner number back from UserData.
    showBanner();
}

void qova_ADMgr::showBanner() {
    const UserData* user = UserData::sharedUserData();
    if (user->getIsBottomAds() && user->getBannerNum() != 0) OpJni::showBanner();
}

bool qova_ADMgr::isShowStory() {
    return UserData::sharedUserData()->getisShowStory();
}
