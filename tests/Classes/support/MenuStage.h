// The fixture for the title, the map and their dialogs: a GameStage that finds things as a player would.
#pragma once

#include "Classes/menus/qova_LevelScene.h"
#include "Classes/menus/qova_LevelSprite.h"
#include "Classes/tutorial/qova_PlayLayer.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"
#include "tests/support/AudioRecorder.h"

namespace test {

class MenuStage : public GameStage {
protected:
    // Longer than the transition, or any dialog's coming or going.
    static constexpr float kSettle = 0.6f;

    // All that the title would load.
    static void loadGame();
    // Loads the game, shows a new map and waits for its cover to open.
    void openMap(engine::Scene* map = qova_LevelScene::scene(0, false, false));
    // Level 1's board under that number, with `objective` for its target.
    void writeLevel(int level, const std::string& objective = R"("targetType":2,"target":{"A":12})") const;
    void refuseLevel(int level) const;

    // Throws when the scene has none.
    template <class T = engine::Node>
    T& named(std::string_view name) {
        if (T* found = scene().findNode<T>(name)) return *found;
        throw std::runtime_error("nothing in the scene is named " + std::string(name));
    }
    // Everything of that class in the scene, in drawing order.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        collect(scene(), found);
        return found;
    }

    qova_LevelScene& map() { return *all<qova_LevelScene>().at(0); }
    qova_LevelSprite& button(int level) { return *all<qova_LevelSprite>().at(level - 1); }
    void tapLevel(int level) { tap(button(level).worldPosition()); }
    std::string text(std::string_view label);

    // "title", "map" or "play".
    std::string screen();
    // The covers of transitions that are under way.
    int covers();
    // Whether that sound of the sound table was played since this was last asked about it.
    bool sounded(std::string_view name);

    AudioRecorder speaker;

private:
    template <class T>
    static void collect(engine::Node& node, std::vector<T*>& found) {
        if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        for (engine::Node* child : node.children()) collect(*child, found);
    }
};

}  // namespace test
