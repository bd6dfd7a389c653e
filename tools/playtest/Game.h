// The whole game, launched without a window on a virtual clock. Its singletons allow one for each process.
#pragma once

#include <filesystem>

#include "Classes/app/AppDelegate.h"
#include "desktop/DesktopActivity.h"
#include "engine/core/Runtime.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "tools/playtest/Player.h"

namespace playtest {

struct Setup {
    std::uint32_t seed = 1;
    // A temporary one when it is empty.
    std::filesystem::path save;
    std::string resources;
    engine::Size window{720, 1280};
    bool takesPictures = false;
    // Where the virtual clock starts.
    engine::LocalTime start = kFirstDay;
};

class Game {
public:
    // Throws when the game cannot start.
    explicit Game(const Setup& setup);
    ~Game();

    // Draws the screen as it is now into a PNG, and answers how many draw calls that took.
    int shoot(const std::filesystem::path& file);
    // Logs what is broken. False for that, and for any miss.
    bool isSound() const;
    // What a phone tells the game when it is sent to the background and when it returns.
    void goToBackground() { application_.onEnterBackground(); }
    void comeBack() { application_.onEnterForeground(); }

    Hand hand;
    Player player;

private:
    std::filesystem::path temporarySave_;
    std::unique_ptr<engine::OffscreenContext> context_;
    std::unique_ptr<engine::Renderer> renderer_;
    desktop::DesktopActivity activity_;
    AppDelegate application_;
    // Last, so that the scene exits while everything that it may call is still there.
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace playtest
