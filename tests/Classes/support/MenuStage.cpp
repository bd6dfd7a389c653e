/*
 * Lets a test set up the game's menus and ask what a player would see or hear. Levels are written
 * into the test's own resources, and the queries search the running scene or the recorded sounds.
 */
#include "tests/Classes/support/MenuStage.h"

#include <regex>

#include "Classes/app/Loading.h"
#include "Classes/menus/qova_MainScene.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/ui/Text.h"

namespace test {

using namespace engine;

void MenuStage::loadGame() {
    // The flag is true while the resources are still to be loaded, so later calls cost nothing.
    if (!user().getIsLoadRes()) return;
    for (const LoadingSlice& slice : loadingSlices()) slice.load();
    user().setIsLoadRes(false);
}

void MenuStage::openMap(Scene* map) {
    loadGame();
    director().replaceScene(map);
    wait(kSettle);
}

void MenuStage::writeLevel(int level, const std::string& objective) const {
    const std::string first = files().read((bakedResources() / "Level/1.json").string()).value();
    // The match ends at the first closing brace, so the target must hold no nested object. Without
    // a match, level 1's own target stays.
    const std::regex target(R"("targetType":\d,"target":\{[^}]*\})");
    resources.write(fmt::format("Level/{}.json", level), std::regex_replace(first, target, objective));
}

void MenuStage::refuseLevel(int level) const {
    resources.write(fmt::format("Level/{}.json", level), "{}");
}

std::string MenuStage::text(std::string_view label) {
    // A Text widget goes first; otherwise a Label must exist, or `named` throws.
    const auto* widget = scene().findNode<Text>(label);
    return widget ? widget->text() : named<Label>(label).text();
}

std::string MenuStage::screen() {
    constexpr int kPlaySceneTag = 100000;
    if (scene().tag() == kPlaySceneTag) return "play";
    if (!all<qova_LevelScene>().empty()) return "map";
    return all<qova_MainScene>().empty() ? "none" : "title";
}

int MenuStage::covers() {
    return static_cast<int>(std::ranges::count_if(all<Armature>(), [](const Armature* armature) {
        return armature->hasMovement("qova_transform_in");
    }));
}

bool MenuStage::sounded(std::string_view name) {
    const JsonDocument table = JsonDocument::load("JSON/sound.json");
    for (const Json& entry : table.root()["soundUrl"].items()) {
        // Erasing uses up the plays found, so asking again gives false until the sound is played
        // anew.
        if (entry[0].text() == name) return std::erase(speaker.effects, entry[1].text()) > 0;
    }
    throw std::runtime_error("the sound table has no " + std::string(name));
}

}  // namespace test
