/*
 * Compares one look at the level with the next to find two faults: a level held with no dialog on
 * screen for longer than the grace, and moves or seconds that run down under a dialog that stops
 * them. What it remembers belongs to one level, and is dropped when another or none is there.
 */
#include "tools/playtest/LevelWatch.h"

#include <algorithm>

#include <fmt/format.h>

#include "Classes/app/Dialog.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "tools/playtest/Player.h"

namespace playtest {
namespace {

// The dialogs under which a level's time stands still.
constexpr Screen kOverTheLevel[] = {Screen::Pause, Screen::Offer, Screen::GoldShop, Screen::BoosterShop};

}  // namespace

std::vector<std::string> LevelWatch::look(engine::Node& scene, float seconds) {
    std::vector<std::string> faults;
    qova_GameScene* play = playScene();
    qova_GameLayer* level = play ? play->getGameLayer() : nullptr;
    if (level != level_.get()) {
        *this = {};
        level_ = level;
    }
    if (!level) return faults;

    if (level->isHeld() && !hasDialogOnScreen(scene)) {
        // Adds up over looks in a row and starts again from 0 once the level is free or a dialog
        // shows, so a short gap passes.
        heldBare_ += seconds;
        if (heldBare_ > kHoldGrace) faults.emplace_back("the level is held with no dialog on screen");
    } else {
        heldBare_ = 0;
    }

    // A dialog that is on its way out has given the level back.
    const Screen screen = currentScreen();
    const auto* dialog = dynamic_cast<const Dialog*>(currentScreenNode());
    const bool isUnderDialog =
        std::ranges::find(kOverTheLevel, screen) != std::end(kOverTheLevel) && dialog && !dialog->isLeaving();
    const int allowance = level->movesLeft + level->timeLeft;
    // This look and the last must both be under a dialog, so a move spent just as one opens, say
    // from 12 to 11, is not blamed on it.
    if (isUnderDialog && wasUnderDialog_ && allowance < allowance_) {
        faults.push_back(fmt::format("the {} ran down under the {}",
                                     level->levelType.mode == LevelMode::Time ? "seconds" : "moves",
                                     nameOf(screen)));
    }
    wasUnderDialog_ = isUnderDialog;
    allowance_ = allowance;
    return faults;
}

}  // namespace playtest
