// CTest runs each test in a process of its own, and a developer runs a whole file or suite in one. Either
// way, each test starts with none of the game's tables, managers or player state, which it then reads from
// its own resources and save.
#include <gtest/gtest.h>

#include "Classes/app/Shared.h"
#include "Classes/app/qova_SoundController.h"
#include "Classes/data/UserData.h"
#include "Classes/menus/qova_LevelSprite.h"
#include "engine/scene/Art.h"

namespace test {
namespace {

class FreshGame : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        destroyAllShared();
        UserData::destroyShared();
        qova_SoundController::m_bgmId = 0;
        qova_LevelSprite::lastPos = {};
        // What only they held, such as the pictures of pooled pieces, which may have come from a folder that
        // is gone.
        engine::forgetUnusedArt();
    }
};

// Before main, which is the library's own.
const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGame);
    return true;
}();

}  // namespace
}  // namespace test
