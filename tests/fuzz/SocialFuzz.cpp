// What the Java side tells the game in text: the social plugin's results, each a code and a text, and the
// product id of a purchase. An input is a run of such messages, separated by kBetween, taken in on the map
// as the host would hand them over, between frames.
#include "Classes/app/NativeEntries.h"
#include "Classes/menus/qova_LevelScene.h"
#include "Classes/social/SocialCodes.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "tests/Classes/support/JavaSide.h"
#include "tests/Classes/support/Play.h"
#include "tests/fuzz/Harness.h"

namespace {

using namespace engine;

constexpr char kBetween = '\x1e';

constexpr int kCodes[] = {
    social::kLogin,        social::kLoginToShare,   social::kLogout,        social::kPostStatus,
    social::kGameRequests, social::kProfile,        social::kFriends,       social::kInvitableFriends,
    social::kAppRequests,  social::kLoginForReward, social::kDeleteRequest, social::kShareLevel,
    social::kShareAwards,  social::kInvite,         social::kAskLife,       social::kGiveLife,
    social::kReturnLife,   social::kAskLifeSent,    social::kGiveLifeSent,  social::kReturnLifeSent,
    social::kOwnLevel,     social::kFriendLevel,    social::kFriendScore,   social::kWebDate,
    social::kNoConnection,
};

struct JavaHost {
    test::JavaSide java;
    test::RecordingActivity activity{java};
    test::ScriptedPlugin plugin{java};
};

// The first byte picks the message: one of the plugin's codes, a purchase, or (with the high bit) the text
// without its first byte, so that a null text is reached too.
void deliver(std::string_view message) {
    const std::uint8_t choice = fuzz::takeByte(message);
    const std::size_t pick = choice & 0x7f;
    const std::string text(message);
    if (pick == std::size(kCodes)) {
        native::paySucc(text);
    } else if (pick == std::size(kCodes) + 1) {
        native::coinsReward();
    } else {
        const int code = kCodes[pick % std::size(kCodes)];
        native::nativeCallback(code, choice & 0x80 ? nullptr : text.c_str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::Rig& rig = fuzz::rig();
    static JavaHost* const host = [&rig] {
        auto* started = new JavaHost;
        started->plugin.loggedIn = true;
        // Avatars are asked for where nothing answers.
        qova_FacebookMgr::GetInstance()->setPictureHost("http://127.0.0.1:9");
        test::loadGame();
        director().replaceScene(qova_LevelScene::scene(0, false, false));
        rig.wait(1);
        return started;
    }();
    (void)host;

    std::string_view input = fuzz::text(data, size);
    for (;;) {
        const std::size_t end = input.find(kBetween);
        deliver(input.substr(0, end));
        rig.tick();
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    rig.tick(3);
    host->java.takeCalls();
    fuzz::forgetMisses();
    return 0;
}
