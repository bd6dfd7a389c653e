// Finds its way through the game by what is on the screen, with touches alone, and checks the invariants
// whenever the game is at rest.
#pragma once

#include <set>

#include "tools/playtest/Bot.h"
#include "tools/playtest/Hand.h"

class qova_GameScene;

namespace playtest {

// The one on top. A screen whose transition is still opening, or a title that is loading, is none yet.
enum class Screen {
    None,
    Title,
    Map,
    Story,
    PreLevel,
    Play,
    Pause,
    Offer,
    Won,
    Lost,
    GoldShop,
    LifeShop,
    BoosterShop,
    Rate
};
enum class Result { Won, Lost, Refused, Stuck };

// In game seconds: this long without anything being accepted is being stuck.
inline constexpr float kPatience = 60;

Screen currentScreen();
// Of the screen on top: the dialog, or the title, the map or the level; null when none is.
engine::Node* currentScreenNode();
std::string_view nameOf(Screen screen);
// Null on any other screen.
qova_GameScene* playScene();
// A dialog that is still there but hidden, behind another or on its way out, counts as shown.
bool hasDialogOnScreen(engine::Node& scene);
// Unlocked, and picked to assist in the levels that are entered from now on, as on the pet screen; 0 for
// none.
void choosePet(int pet);

// False when the board has not come to rest.
bool waitForRest(Hand& hand, const qova_MapLayer& board, const std::function<bool()>& giveUp = {});
void makeSwap(Hand& hand, qova_MapLayer& board, Swap swap);

class Player {
public:
    Player(Hand& hand, std::uint32_t seed) : hand_(hand), bot_(seed) {}

    // Also waits until a dialog has opened fully, and reads a story that comes in the way. Each of these
    // answers false when it is stuck.
    bool waitFor(Screen screen);
    // Taps through the story on the screen, page by page.
    bool readStory();
    // Of the screen on top.
    bool tapButton(std::string_view name);
    // Scrolls the map to it first.
    bool tapLevel(int level);

    // From the title, the map, or a result that leads there, until the board takes moves. Waits for lives if
    // it must. Nothing when it has got there.
    std::optional<Result> enter(int level);
    // One move of the bot's, once the board is at rest. False when the level is over, or stuck.
    bool makeMove();
    // Until the level's result is on the screen. It buys nothing.
    Result playOut();

    // Does what a tutorial's step on the screen asks, other than a swap; false when none asks.
    bool followTutorial(qova_GameScene& scene);

    // In the level that was entered last.
    int moves() const { return moves_; }
    const std::set<std::string>& broken() const { return broken_; }

private:
    // Lets a full pet loose on the board, as a player would; false when there is none to use.
    bool usePet(qova_GameScene& scene);
    bool leaveResult(int nextLevel);
    void waitForLives();
    void checkPlayerState();

    Hand& hand_;
    Bot bot_;
    int moves_ = 0;
    std::set<std::string> broken_;
};

}  // namespace playtest
