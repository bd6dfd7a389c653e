// What the engine reads for looks: a layout or scene file, an animation file of armatures, or a particle
// file, as the first byte says. Each is read, put on the stage, and its clips or movements played out. The
// first byte may also name one of the map's own layouts, which the map then opens as a player would; whatever
// that file holds, the back key must still lead from the map to the title.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/app/Notes.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_BuyGoldLayer.h"
#include "Classes/economy/qova_EverySignLayer.h"
#include "Classes/economy/qova_SalesPromitionLayer.h"
#include "Classes/menus/qova_LevelScene.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureLibrary.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Timeline.h"
#include "tests/Classes/support/Play.h"
#include "tests/fuzz/Harness.h"
#include "tools/playtest/Player.h"

namespace {

using namespace engine;

constexpr const char* kLayout = "UI/fuzz/fuzz.json";
constexpr const char* kAnimations = "OBJ/fuzz/fuzz.ExportJson";
constexpr const char* kParticles = "Particle/fuzz/fuzz.plist";

// Long enough for a clip to loop, short enough for a fuzzer.
void playFor(test::Rig& rig, float seconds) {
    rig.wait(seconds);
}

// The names that a reader would be asked for are those in the file; a file that is not JSON has none.
std::vector<std::string> membersOf(const Json& json) {
    std::vector<std::string> names;
    if (json.isObject()) {
        for (const auto& [name, value] : json.members()) names.push_back(name);
    }
    return names;
}

void layout(test::Rig& rig, std::string_view input) {
    Node* root = loadLayout(kLayout);
    if (!root) return;
    rig.scene().addChild(root);
    const JsonDocument document = JsonDocument::parse(input);
    Timeline& timeline = Timeline::of(*root);
    for (const std::string& clip : membersOf(document.root()["clips"])) {
        timeline.play(clip);
        playFor(rig, 0.5f);
        timeline.showFrame(clip, 3);
    }
    playLayoutAction(fileNameOf(kLayout), "fuzz");
    playFor(rig, 0.2f);
    root->removeFromParent();
}

void animations(test::Rig& rig, std::string_view input) {
    armatures().forget(kAnimations);
    armatures().load(kAnimations);
    const JsonDocument document = JsonDocument::parse(input);
    for (const auto& [name, armature] : document.root()["armatures"].membersIfAny()) {
        if (!armatures().find(name)) continue;
        Armature* figure = rig.add(Armature::create(name), {360, 640});
        for (const std::string& movement : membersOf(armature["movements"])) {
            figure->play(movement);
            playFor(rig, 0.5f);
        }
        figure->removeFromParent();
    }
    armatures().forget(kAnimations);
}

void particles(test::Rig& rig) {
    rig.add(Particles::create(kParticles), {360, 640})->setName("fuzz");
    playFor(rig, 1);
    rig.scene().findChild("fuzz")->removeFromParent();
    rig.tick();
    particleEffects().forgetUnused();
}

[[noreturn]] void fail(const std::string& why) {
    std::fputs((why + "\n").c_str(), stderr);
    std::abort();
}

struct MapLayout {
    const char* file;
    // Goes where the file is read, from a map with 5 lives and no gold.
    void (*open)(playtest::Player&, qova_LevelScene&);
};

const MapLayout kMapLayouts[] = {
    {"UI/LevelUI/map_frame.json", [](playtest::Player&, qova_LevelScene&) {}},
    {"UI/Export/json/play_layout.json",
     [](playtest::Player& player, qova_LevelScene&) { player.tapLevel(1); }},
    {"UI/Export/json/shop_layout.json",
     [](playtest::Player& player, qova_LevelScene&) { player.tapButton("add_gold"); }},
    {"UI/Export/json/buylife_layout.json",
     [](playtest::Player& player, qova_LevelScene&) { player.tapButton("add_lives"); }},
    // The gold shop over the life shop, since the life shop is short of gold.
    {"UI/Export/json/shop_layout.json",
     [](playtest::Player& player, qova_LevelScene&) {
         if (player.tapButton("add_lives") && player.waitFor(playtest::Screen::LifeShop))
             player.tapButton("buylife_btn_buy");
     }},
    {"UI/Export/json/pet_layout.json",
     [](playtest::Player&, qova_LevelScene&) { notifications().post(note::kOpenPet); }},
    {"UI/SalesPromotionUI/SalesPromotion.csb",
     [](playtest::Player&, qova_LevelScene& map) { map.addChild(qova_SalesPromitionLayer::create(), 20); }},
    {"UI/sign_inUI/sign_inUI.csb",
     [](playtest::Player&, qova_LevelScene& map) {
         map.addChild(qova_EverySignLayer::create(), qova_EverySignLayer::kZ);
     }},
};

bool holdsAGoldShop(const Node& node) {
    if (dynamic_cast<const qova_BuyGoldLayer*>(&node)) return true;
    return std::ranges::any_of(node.children(), [](const Node* child) { return holdsAGoldShop(*child); });
}

// Hears the map say that a gold shop opens, which makes whatever is open below it step aside.
struct ShopWatch : Node {
    bool heard = false;
};

void mapLayout(test::Rig& rig, std::uint8_t which, std::string_view input) {
    const MapLayout& layout = kMapLayouts[which % std::size(kMapLayouts)];
    const std::string shipped = files().read((test::bakedResources() / layout.file).string()).value_or("");
    fuzz::write(layout.file, input);
    [[maybe_unused]] static const bool loaded = [] {
        test::loadGame();
        return true;
    }();
    UserData& user = *UserData::sharedUserData();
    user.SetLastUseLifeTime(UserData::getCurrentTime());
    user.SetUserLives(5);
    user.SetUserGold(0);
    director().replaceScene(qova_LevelScene::scene(0, false, false));
    rig.wait(1.5f);
    static ShopWatch watch;
    watch.heard = false;
    notifications().observe(watch, note::kShopOpened, [](int) { watch.heard = true; });
    playtest::Player player(rig, 1);
    if (qova_LevelScene* map = qova_LevelScene::GetInstance()) layout.open(player, *map);
    rig.wait(1);
    if (watch.heard && !holdsAGoldShop(rig.scene())) fail("a gold shop was said to open, and none did");
    // Each press closes a dialog, and the map's own leads to the title; a dialog that has gone but still
    // counts as open, or one that cannot be left, keeps the player on the map.
    for (int presses = 0; presses < 8 && playtest::currentScreen() != playtest::Screen::Title; ++presses) {
        rig.pressKey(Key::Back);
        rig.wait(1);
    }
    if (playtest::currentScreen() != playtest::Screen::Title)
        fail("the back key does not lead from the map to the title");
    fuzz::write(layout.file, shipped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::Rig& rig = fuzz::rig();
    std::string_view input = fuzz::text(data, size);
    const std::uint8_t first = fuzz::takeByte(input);
    switch (first % 4) {
        case 0:
            fuzz::write(kLayout, input);
            layout(rig, input);
            break;
        case 1:
            fuzz::write(kAnimations, input);
            animations(rig, input);
            break;
        case 2:
            fuzz::write(kParticles, input);
            particles(rig);
            break;
        default: mapLayout(rig, first / 4, input);
    }
    rig.tick(2);
    fuzz::forgetMisses();
    return 0;
}
