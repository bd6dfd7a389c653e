/*
 * Works out from the running scene's node tree which screen is on top, and drives the game from
 * there with taps and drags through a Hand. Player::enter goes from whatever is shown to a board
 * that takes moves, makeMove plays one swap, and playOut repeats that until the level ends and its
 * result shows. The waits for a screen or a resting board are bounded in game time, so getting
 * stuck comes back as false or as a Result. Faults found in the player's state and on the resting
 * board gather in broken_, a set, so a repeated fault is kept once.
 */
#include "tools/playtest/Player.h"

#include "Classes/app/Dialog.h"
#include "Classes/app/Tags.h"
#include "Classes/app/Transition.h"
#include "Classes/app/UIUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_BuyGoldLayer.h"
#include "Classes/economy/qova_BuyLifeLayer.h"
#include "Classes/economy/qova_PropStoreLayer.h"
#include "Classes/menus/qova_LevelScene.h"
#include "Classes/menus/qova_LevelSprite.h"
#include "Classes/menus/qova_MainScene.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "Classes/tutorial/qova_ContinueLayer.h"
#include "Classes/tutorial/qova_LoseLayer.h"
#include "Classes/tutorial/qova_MaskLayer.h"
#include "Classes/tutorial/qova_OverlayLayer.h"
#include "Classes/tutorial/qova_PauseLayer.h"
#include "Classes/tutorial/qova_PlayLayer.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "Classes/tutorial/qova_WinLayer.h"
#include "tools/playtest/Invariants.h"

namespace playtest {
namespace {

using namespace engine;

// Waited before a dialog is used, as look() reports it as soon as its node exists.
constexpr float kDialogOpeningTime = 0.7f;
// Longer than a story box takes to arrive, and about as long as a quick reader takes for a line.
constexpr float kReadingTime = 0.8f;
// Bounds the taps in readStory: 40 taps with 0.8 s before each give up on an endless story after
// about 32 s.
constexpr int kLongestStory = 40;
// For each move against the clock, about as long as someone who knows the game would look.
constexpr float kThinkingTime = 1.5f;
// From a press on Play to the level, with time to spare.
constexpr float kStartTime = 5;
// A win with many moves left fires a special for each.
constexpr float kLongestBonus = 300;
constexpr int kLockOutTag = 99999;

// The default, None with a null node, is what look() gives when there is nothing to touch. The
// pointer does not keep the node alive, so look again after a wait instead of storing it.
struct Sighting {
    Screen screen = Screen::None;
    Node* node = nullptr;
};

// Searches direct children only and takes the first match. A null parent gives null, which lets
// look() ask about a map or a level that is not there.
template <class T>
T* childOf(const Node* parent) {
    if (!parent) return nullptr;
    for (Node* child : parent->children()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
}

Sighting look() {
    const Scene* scene = director().runningScene();
    Node* title = childOf<qova_MainScene>(scene);
    Node* map = childOf<qova_LevelScene>(scene);
    Node* play = playScene();
    const Node* root = play ? play : map ? map : title;
    // Past this check scene is not null either, since a null scene leaves title, map and play all
    // null.
    if (!root || root->findChild(transition::kOpeningTag) || UserData::sharedUserData()->getIsLoadRes())
        return {};

    // The order is the priority: the first row with a node wins. With the gold shop open over the
    // life shop on the map, three rows have nodes, and the gold shop's comes first. A new dialog
    // must go above whatever it can cover.
    const Sighting fromTheTop[] = {
        {Screen::Story, scene->findChild(qova_OverlayLayer::kStoryName)},
        // Whatever the gold shop lies on is hidden.
        {Screen::GoldShop, childOf<qova_BuyGoldLayer>(scene)},
        {Screen::GoldShop, childOf<qova_BuyGoldLayer>(map)},
        {Screen::LifeShop, childOf<qova_BuyLifeLayer>(map)},
        {Screen::Won, childOf<qova_WinLayer>(scene)},
        {Screen::Lost, childOf<qova_LoseLayer>(scene)},
        {Screen::Offer, childOf<qova_ContinueLayer>(scene)},
        {Screen::Pause, childOf<qova_PauseLayer>(play)},
        {Screen::Rate, map ? map->findChild(dialogTag::kRate) : nullptr},
        {Screen::BoosterShop, childOf<qova_PropStoreLayer>(play)},
        {Screen::PreLevel, childOf<qova_PlayLayer>(scene)},
        {Screen::PreLevel, childOf<qova_PlayLayer>(map)},
        {Screen::Play, play},
        {Screen::Map, map},
        {Screen::Title, title},
    };
    // The search cannot run off the end: root was not null, so one of the last three rows has a
    // node.
    return *std::ranges::find_if(fromTheTop, &Sighting::node);
}

// Depth first through the whole subtree. A level button with another number is passed over without
// a look inside it.
qova_LevelSprite* buttonOf(int level, const Node& under) {
    for (Node* child : under.children()) {
        auto* button = dynamic_cast<qova_LevelSprite*>(child);
        if (!button) button = buttonOf(level, *child);
        if (button && button->level() == level) return button;
    }
    return nullptr;
}

// A tutorial's lock-out lights a few pieces and lets only those move.
std::vector<Swap> openSwaps(const qova_GameScene& scene, std::vector<Swap> swaps) {
    const qova_MapLayer& board = *scene.getMapLayer();
    if (!scene.getGameLayer()->findChild(kLockOutTag)) return swaps;
    // Both ends must be lit: a swap between a lit piece and a dark one is dropped too.
    std::erase_if(swaps, [&](const Swap& swap) {
        return !board.objMatrix[swap.from]->getIsEnabeled() || !board.objMatrix[swap.to]->getIsEnabeled();
    });
    return swaps;
}

// The two dialogs are looked for beside the level, under its parent, so the scene must be attached
// to one.
bool isOver(const qova_GameScene& scene) {
    return scene.getGameLayer()->isCompleted || scene.parent()->findChild(dialogTag::kContinue) ||
           scene.parent()->findChild(dialogTag::kLose);
}

}  // namespace

Screen currentScreen() {
    return look().screen;
}

Node* currentScreenNode() {
    return look().node;
}

std::string_view nameOf(Screen screen) {
    // Indexed by the enum's value, so the order must be that of Screen: Offer is 7 and finds
    // "offer". A new screen needs its name at the same position.
    constexpr std::string_view kNames[] = {
        "none",  "title", "map",  "story",     "pre-level", "play",         "pause",
        "offer", "won",   "lost", "gold shop", "life shop", "booster shop", "rating prompt"};
    return kNames[static_cast<int>(screen)];
}

qova_GameScene* playScene() {
    const Scene* scene = director().runningScene();
    return scene ? scene->findChild<qova_GameScene>(qova_GameScene::kTag) : nullptr;
}

// Rest takes two still checks in a row, so one still moment between two movements does not pass:
// still, moving, still, still counts 1, 0, 1, 2. When giveUp ends the wait early, the answer is
// still false unless the count had reached 2.
bool waitForRest(Hand& hand, const qova_MapLayer& board, const std::function<bool()>& giveUp) {
    int stillFrames = 0;
    hand.waitUntil(
        [&] {
            stillFrames = looksStill(board) ? stillFrames + 1 : 0;
            return stillFrames == 2 || (giveUp && giveUp());
        },
        kPatience);
    return stillFrames == 2;
}

// Searches the whole subtree. A dimming layer counts for as long as it has any opacity.
bool hasDialogOnScreen(Node& scene) {
    if (dynamic_cast<const Dialog*>(&scene) || (scene.tag() == UIUtil::kDimTag && scene.opacity() > 0))
        return true;
    return std::ranges::any_of(scene.children(), [](Node* child) { return hasDialogOnScreen(*child); });
}

// A pet that already has a level keeps it. Choosing 0 clears the selection but leaves the last
// selected pet as it was.
void choosePet(int pet) {
    UserData& user = *UserData::sharedUserData();
    if (pet) {
        if (user.getPetLevel(pet) == 0) user.setPetLevel(pet, 1);
        user.setLastSelectedPetIndex(pet);
    }
    user.setSelectPetIndex(pet);
}

void makeSwap(Hand& hand, qova_MapLayer& board, Swap swap) {
    hand.drag(board.positionOfItem(swap.from), board.positionOfItem(swap.to), 1);
}

void Player::checkPlayerState() {
    const Screen screen = currentScreen();
    const bool isBare = screen == Screen::Title || screen == Screen::Map || screen == Screen::Play;
    for (std::string& fault : brokenInPlayerState(!isBare)) broken_.insert(std::move(fault));
}

// Stories and rating prompts in the way are dismissed one after another, and each new wait gets
// the full kPatience again.
bool Player::waitFor(Screen screen) {
    const auto isThereOrInTheWay = [screen] {
        const Screen now = currentScreen();
        return now == screen || now == Screen::Story || now == Screen::Rate;
    };
    for (;;) {
        if (!hand_.waitUntil(isThereOrInTheWay, kPatience)) return false;
        // Tested before anything is dismissed, so that waiting for Story or Rate itself leaves it
        // on the screen.
        if (currentScreen() == screen) break;
        if (currentScreen() == Screen::Rate) {
            // The bot does not rate.
            hand_.wait(kDialogOpeningTime);
            // Waits for the prompt to go, as the next round would otherwise find it again and tap
            // it twice.
            if (!tapButton("btn_close") ||
                !hand_.waitUntil([] { return currentScreen() != Screen::Rate; }, kPatience))
                return false;
        } else if (!readStory()) {
            return false;
        }
    }
    hand_.wait(kDialogOpeningTime);
    checkPlayerState();
    return true;
}

bool Player::readStory() {
    const Vec2 middle = Vec2(director().visibleSize().width, director().visibleSize().height) / 2.0f;
    for (int taps = 0; taps < kLongestStory; ++taps) {
        if (currentScreen() != Screen::Story) return true;
        hand_.wait(kReadingTime);
        hand_.tap(middle);
    }
    return currentScreen() != Screen::Story;
}

// True means that the button was found and tapped, not that the tap had an effect.
bool Player::tapButton(std::string_view name) {
    Node* top = look().node;
    const Node* button = top ? top->findNode(name) : nullptr;
    if (button) hand_.tap(*button);
    return button;
}

bool Player::tapLevel(int level) {
    const Node* button = buttonOf(level, *director().runningScene());
    // The scroll view must be a direct child of the screen on top, so with a dialog over the map
    // this normally ends in false without a tap.
    const auto* scroller = childOf<ScrollView>(look().node);
    if (!button || !scroller) return false;

    const Rect window = scroller->worldBounds();
    const float reach = window.size.height / 3;
    for (int drags = 0; drags < 50; ++drags) {
        const float offCentre = window.centre().y - button->worldPosition().y;
        // In a window 900 high, a button 100 high is tapped once its centre is within 450 - 25 =
        // 425 of the window's centre.
        if (std::abs(offCentre) < window.size.height / 2 - button->size().height / 4) {
            hand_.tap(button->worldPosition());
            return true;
        }
        // One drag covers at most a third of the window, which keeps the finger inside it. With a
        // height of 900, an offset of 700 gives a drag of 300; if the map follows one to one, 400
        // remain, which is near enough to tap.
        hand_.drag(window.centre(), window.centre() + Vec2(0, std::clamp(offCentre, -reach, reach)), 30);
        hand_.wait(2);
    }
    return false;
}

bool Player::leaveResult(int nextLevel) {
    const int played = UserData::sharedUserData()->GetSelectLevel();
    const bool hasWon = currentScreen() == Screen::Won;
    // After winning level 8, only 9 leads straight on; after losing it, only 8 does, by a retry.
    // Any other level goes by way of the map.
    const bool leadsThere = nextLevel == (hasWon ? played + 1 : played);
    tapButton(hasWon ? (leadsThere ? "next" : "close") : (leadsThere ? "btn_retry" : "btn_close"));
    if (!leadsThere) return waitFor(Screen::Map);
    // The rating prompt takes the place of the next level's dialog, and leaves the map behind it.
    const auto hasArrived = [] {
        const Screen now = currentScreen();
        return now == Screen::PreLevel || now == Screen::Rate || now == Screen::Story;
    };
    if (!hand_.waitUntil(hasArrived, kPatience)) return false;
    // On the rating prompt the wait is for the map, and enter() then taps the level there. A story
    // is read by waitFor on the way to the dialog.
    return waitFor(currentScreen() == Screen::Rate ? Screen::Map : Screen::PreLevel);
}

void Player::waitForLives() {
    UserData& user = *UserData::sharedUserData();
    const int lacking = user.getPlayCostLife() - user.GetUserLives();
    if (lacking <= 0) return;
    // Jumps the clock instead of playing through the time, with one recovery period to spare: at a
    // cost of 5 with 3 lives left, 2 are lacking and 3 periods pass.
    hand_.clock.advance((lacking + 1.0) * user.GetLifeRecoverTime());
    hand_.wait(2);
}

// An empty optional is success, so a caller's if (enter(level)) is the failure branch. The steps
// fall through and each asks for the current screen afresh, so a start further along skips the
// earlier ones. A level already in play goes straight to the last wait, whatever its number.
std::optional<Result> Player::enter(int level) {
    moves_ = 0;
    if (!hand_.waitUntil([] { return currentScreen() != Screen::None; }, kPatience)) return Result::Stuck;

    if (const Screen screen = currentScreen(); screen == Screen::Title) {
        tapButton("btn_play");
        const auto hasLeft = [] {
            return currentScreen() != Screen::Title && currentScreen() != Screen::None;
        };
        if (!hand_.waitUntil(hasLeft, kPatience)) return Result::Stuck;
    } else if ((screen == Screen::Won || screen == Screen::Lost) && !leaveResult(level)) {
        return Result::Stuck;
    }

    if (currentScreen() == Screen::Story && !readStory()) return Result::Stuck;
    if (currentScreen() == Screen::Rate && !waitFor(Screen::Map)) return Result::Stuck;
    if (currentScreen() == Screen::Map) {
        // A locked level is tapped as well before it is reported as refused.
        if (!tapLevel(level) || level > UserData::sharedUserData()->GetUnlockLevel()) return Result::Refused;
        if (!waitFor(Screen::PreLevel)) return Result::Stuck;
    }
    if (currentScreen() == Screen::PreLevel) {
        waitForLives();
        tapButton("btn_play");
        // Still not being in the level after this shorter wait counts as the game's refusal, not
        // as being stuck.
        if (!hand_.waitUntil([] { return currentScreen() == Screen::Play; }, kStartTime))
            return Result::Refused;
    }
    if (!hand_.waitUntil([] { return playScene() && playScene()->takesMoves(); }, kPatience))
        return Result::Stuck;
    return {};
}

// Needs a level on the screen, and holds references into it throughout.
bool Player::makeMove() {
    qova_GameScene& scene = *playScene();
    qova_MapLayer& board = *scene.getMapLayer();
    const qova_GameLayer& level = *scene.getGameLayer();
    const auto hasEnded = [&] { return isOver(scene); };

    // A hint or a climber's second try may come in between, so a swap that was not taken is tried afresh.
    for (const int start = hand_.frames; (hand_.frames - start) * hand_.frameTime < kPatience; hand_.tick()) {
        // On a timed level the thinking comes after a first rest. The board may change meanwhile,
        // so the rest below is awaited again.
        if (level.levelType.mode == LevelMode::Time && !hasEnded()) {
            waitForRest(hand_, board, hasEnded);
            hand_.wait(kThinkingTime);
        }
        if (!waitForRest(hand_, board, hasEnded) || hasEnded()) return false;
        // Each continue passes through the loop's tick, so time goes on and kPatience is reached
        // in the end.
        if (!scene.takesMoves()) continue;
        for (std::string& fault : brokenOn(board)) broken_.insert(std::move(fault));

        // With the target met there is nothing left to do but to wait for the game to see it.
        if (level.isTargetMet()) continue;
        // A tutorial's step goes before the pet, and both before a swap. Either may set the board
        // moving, so the loop starts again from the wait for rest.
        if (followTutorial(scene) || usePet(scene)) continue;
        const std::vector<Swap> swaps = openSwaps(scene, legalSwaps(board));
        if (swaps.empty()) {
            // A lock-out that leaves no swap open can only be skipped.
            if (Node* lockOut = level.findChild(kLockOutTag)) hand_.tap(*lockOut->findNode("tutorial_skip"));
            continue;
        }
        makeSwap(hand_, board, bot_.choose(swaps, board, level));
        // Tells whether the game took the swap. One that it did not take is not counted, and the
        // loop chooses again.
        if (!board.removeLogic->isMoveUnfinished()) continue;
        ++moves_;
        return true;
    }
    return false;
}

bool Player::followTutorial(qova_GameScene& scene) {
    // A gesture: from where it must start to where it must end, as two taps, as the mask passes no moves.
    // Held, as a gesture that starts where it ends is over with the first tap, and its mask then goes.
    const RefPtr<qova_MaskLayer> mask =
        dynamic_cast<qova_MaskLayer*>(scene.getGameLayer()->findChild(dialogTag::kTutorial));
    if (mask && mask->getTutorialType() == qova_MaskLayer::kEnforcedGesture && !mask->touchRects().empty()) {
        hand_.wait(kReadingTime);
        const std::vector<Rect> rects = mask->touchRects();
        hand_.tap(rects.front().centre());
        if (rects.size() > 1 && !mask->wasRemoved()) hand_.tap(rects[1].centre());
        return true;
    }

    // A panel that waits for taps, on a booster slot if it lights one.
    auto* panel =
        dynamic_cast<qova_OverlayLayer*>(director().runningScene()->findChild(dialogTag::kTutorial));
    if (!panel || panel->type() != qova_OverlayLayer::kTapStep) return false;
    hand_.wait(kReadingTime);
    const std::vector<Rect> slots = qova_TutorialManager::getInstance()->getPropsRect();
    const int slot = panel->boosterSlot();
    const Size screen = director().visibleSize();
    // Slots count from 1, so slot 2 taps slots[1]. Zero or a number out of range taps a neutral
    // point right of the middle.
    hand_.tap(slot > 0 && slot <= static_cast<int>(slots.size())
                  ? slots[slot - 1].centre()
                  : Vec2(screen.width * 0.75f, screen.height / 2));
    return true;
}

bool Player::usePet(qova_GameScene& scene) {
    qova_GameLayer& level = *scene.getGameLayer();
    qova_MapLayer& board = *scene.getMapLayer();
    qova_GamePropObj* pet = level.getPetProp();
    if (!pet || !pet->isPetPropAble()) return false;
    const std::string& skill = pet->pet().skillType;
    // The pieces that the skill may take, nearest the middle of the board first. The bird takes no special.
    std::vector<Place> aims;
    for (const Place at : board.places())
        if (board.acceptsPetSkill(skill, at) && (skill != "D" || !board.objMatrix[at]->isSpecial()))
            aims.push_back(at);
    // In cell units: a board of 9 by 9 has its middle at (4, 4), one of 8 by 8 at (3.5, 3.5). The
    // stable sort keeps equally distant pieces in the board's own order, so runs repeat.
    const Vec2 middle{(board.rows - 1) / 2.0f, (board.cols - 1) / 2.0f};
    std::ranges::stable_sort(aims, {}, [&](Place at) { return glm::distance(Vec2(at.row, at.col), middle); });
    // Skill D needs two different pieces, the others one. This is settled before the first tap, so
    // that a pet is not picked without a target.
    if (aims.size() < (skill == "D" ? 2u : 1u)) return false;
    const auto cell = [&](Place at) { return board.toWorld(board.positionOfItem(at)); };

    hand_.tap(pet->armature()->worldBounds().centre());
    if (skill == "D") {
        hand_.wait(kThinkingTime);
        // The nearest piece to the middle, then the farthest; with two or more aims they are never
        // the same.
        hand_.tap(cell(aims[0]));
        hand_.tap(cell(aims.back()));
        hand_.waitUntil([] { return !UserData::sharedUserData()->getpropBirdSelected(); }, kPatience);
    } else {
        // Only skill A goes to a chosen piece; the rest are let loose on the middle cell, which is
        // row 4 of 9.
        hand_.tap(cell(skill == "A" ? aims[0] : Place{board.rows / 2, board.cols / 2}));
        hand_.waitUntil([] { return !UserData::sharedUserData()->getIsPropUsed(); }, kPatience);
    }
    return true;
}

Result Player::playOut() {
    while (makeMove()) {
    }
    // makeMove's false does not say why it stopped, so the level and the screen are asked here.
    if (playScene()->getGameLayer()->isCompleted) {
        hand_.waitUntil([] { return director().runningScene()->findChild(dialogTag::kWin); }, kLongestBonus);
    } else if (currentScreen() == Screen::Offer && waitFor(Screen::Offer)) {
        // The offer was already on top; waitFor served to let it open fully before this tap.
        tapButton("btn_end");
    }

    const Screen screen = currentScreen();
    if (screen != Screen::Won && screen != Screen::Lost) return Result::Stuck;
    // Called for its pause and its check of the player's state; the outcome is already known.
    waitFor(screen);
    return screen == Screen::Won ? Result::Won : Result::Lost;
}

}  // namespace playtest
