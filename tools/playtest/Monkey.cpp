// A player who knows nothing of the game: taps, drags, back keys, trips to the background, and the Java
// side's answers at moments nobody plans for. It looks for crashes, screens that take nothing, broken
// invariants and misses.
#include <cstdlib>
#include <random>
#include <set>
#include <span>
#include <typeindex>

#include "Classes/app/Dialog.h"
#include "Classes/app/NativeEntries.h"
#include "Classes/app/Notes.h"
#include "Classes/app/ReleaseSettings.h"
#include "Classes/app/UMengLayer.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/rules/Busy.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "Classes/social/SocialCodes.h"
#include "Classes/tutorial/qova_GuideScene.h"
#include "Classes/tutorial/qova_MaskLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Misses.h"
#include "engine/core/Notifications.h"
#include "engine/java/Java.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Invariants.h"
#include "tools/playtest/Jobs.h"
#include "tools/playtest/LevelWatch.h"
#include "tools/playtest/SocialPlugin.h"

namespace playtest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// A host never hands the game a longer frame than this.
constexpr float kLongestFrame = 0.1f;
// So long must a bare screen have been there before the open-dialog stack is held to it.
constexpr float kSettledTime = 1;

enum class Act { TapTarget, Flurry, TapAnywhere, Drag, Bar, Aim, Back, Background, Java, Tutorial, Wait };

struct Weighted {
    Act act;
    int weight;
};

// Most taps go where something can take them, as a player's do.
constexpr Weighted kActs[] = {
    {Act::TapTarget, 52}, {Act::Flurry, 6},     {Act::TapAnywhere, 8}, {Act::Drag, 14},
    {Act::Back, 5},       {Act::Background, 2}, {Act::Java, 6},        {Act::Wait, 7},
};
// On a board that takes moves a player mostly swaps, so that levels are also lost, won and offered more
// moves, and now and then reaches for a booster or the pet.
constexpr Weighted kActsInPlay[] = {
    {Act::TapTarget, 10}, {Act::TapAnywhere, 3}, {Act::Drag, 62},    {Act::Bar, 12}, {Act::Back, 1},
    {Act::Background, 1}, {Act::Java, 3},        {Act::Tutorial, 5}, {Act::Wait, 3},
};
// With a booster or the pet picked, or the bird waiting for its pieces, the next touch is the board's: a tap
// or a drag that ends where the booster is to go. Now and then the player thinks better of it.
constexpr Weighted kActsWhileAiming[] = {
    {Act::Aim, 55}, {Act::Drag, 15}, {Act::Bar, 8},      {Act::TapTarget, 4}, {Act::TapAnywhere, 4},
    {Act::Back, 2}, {Act::Java, 3},  {Act::Tutorial, 4}, {Act::Wait, 5},
};
// A board without a move is where a player reaches for the bar, for the bottle most of all.
constexpr float kReachWithoutMove = 0.8f;
constexpr float kBottleWithoutMove = 0.9f;
// Of the taps on the bar, while the pet is charged.
constexpr float kPetWhenCharged = 0.6f;
// Of the levels, those that the monkey takes a pet into.
constexpr float kLevelsWithPet = 0.5f;
constexpr int kPets[] = {1001, 1002, 1003, 1004};
constexpr float kLevelsWithEmptyPurse = 0.25f;
// Of the taps on the board while a tutorial lights a part of it, those that go elsewhere.
constexpr float kIgnoresLight = 0.3f;
constexpr int kBottle = 3;

const char* const kGoodProducts[] = {
    "com.larvisto.free.1", "com.larvisto.free.2",  "com.larvisto.free.3", "com.larvisto.free.4",
    "com.larvisto.free.5", "com.larvisto.free.6",  "com.larvisto.free.7", "com.larvisto.free.8",
    "com.larvisto.free.9", "com.larvisto.free.10",
};
const char* const kBadProducts[] = {
    "",
    "com.larvisto.free.0",
    "com.larvisto.free.11",
    "com.larvisto.free.-1",
    "com.larvisto.free.1x",
    "com.larvisto.free.",
    "something.else",
    "\xff\xfe",
};

struct Answer {
    int code;
    std::string goodText;
};

// What the social plugin may answer, each with a text of the form that its code expects.
const std::vector<Answer>& socialAnswers() {
    static const std::vector<Answer> answers{
        {social::kLogin, ""},
        {social::kLoginToShare, ""},
        {social::kLogout, ""},
        {social::kPostStatus, ""},
        {social::kGameRequests, ""},
        {social::kProfile, R"({"id":"1001","name":"Ann Ash"})"},
        {social::kFriends, R"({"data":[{"id":"2002","name":"Bo"},{"id":"2003","name":"Cy \u00e9"}]})"},
        {social::kInvitableFriends,
         R"({"data":[{"id":"tok1","name":"Di","picture":{"data":{"url":"http://pictures.invalid/di.png"}}}]})"},
        {social::kAppRequests,
         fmt::format(
             R"({{"data":[{{"id":"r1","message":"a life","action_type":"send","from":{{"id":"2002",)"
             R"("name":"Bo"}},"object":{{"id":"{}"}}}},{{"id":"r2","from":{{"id":"2003","name":"Cy"}},)"
             R"("object":{{"id":"{}"}}}},{{"id":"r3","message":"other"}}]}})",
             LIFE_GIFT_OBJECT_ID, LIFE_ASK_OBJECT_ID)},
        {social::kLoginForReward, ""},
        {social::kAskLifeSent, ""},
        {social::kGiveLifeSent, ""},
        {social::kReturnLifeSent, ""},
        {social::kDeleteRequest, "r1"},
        {social::kShareLevel, ""},
        {social::kShareAwards, ""},
        {social::kOwnLevel, "12"},
        {social::kFriendLevel, "14,2002,3400"},
        {social::kFriendScore, "x,2003,5600"},
        {social::kWebDate, "2025/3/15"},
        {social::kNoConnection, ""},
        {424242, "?"},
    };
    return answers;
}

const char* const kBrokenTexts[] = {
    "{",
    "[]",
    "null",
    R"({"data":5})",
    R"({"data":[5,"x",null]})",
    R"({"id":7})",
    "1,2",
    ",,",
    "x,y,z",
    "9999/99/99",
    "2025/2",
    "-5",
    "99999999999999999999",
    "\xc3\x28",
};

template <class Visit>
void eachNode(Node& node, const Visit& visit) {
    visit(node);
    for (Node* child : node.children()) eachNode(*child, visit);
}

bool isAboveAll(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (!at->isVisible()) return false;
    }
    return true;
}

// Buttons, widgets, level buttons and tutorial lights that would take a finger now, within the screen.
std::vector<Rect> targets(Node& scene, const Rect& screen) {
    std::vector<Rect> found;
    eachNode(scene, [&](Node& node) {
        bool takes = false;
        if (const auto* widget = dynamic_cast<const Widget*>(&node))
            takes = widget->isTouchEnabled() && widget->isEnabled() && isOpenToTouches(*widget);
        else if (const auto* item = dynamic_cast<const MenuItem*>(&node))
            takes = item->isEnabled() && isAboveAll(*item) && isOpenToTouches(*item);
        if (takes) {
            const Rect bounds = node.worldBounds();
            if (screen.contains(bounds.centre()) && bounds.size.width > 0 && bounds.size.height > 0)
                found.push_back(bounds);
        }
        if (const auto* mask = dynamic_cast<const qova_MaskLayer*>(&node)) {
            for (const Rect& light : mask->touchRects()) found.push_back(light);
        }
    });
    return found;
}

// A tutorial's lights, wherever its mask lies: over the level, or over the board of the bird's demonstration.
std::vector<Rect> tutorialLights(Node& scene) {
    std::vector<Rect> lights;
    eachNode(scene, [&](Node& node) {
        const auto* mask = dynamic_cast<const qova_MaskLayer*>(&node);
        if (mask && isAboveAll(*mask)) std::ranges::copy(mask->touchRects(), std::back_inserter(lights));
    });
    return lights;
}

std::vector<ScrollView*> scrollViews(Node& scene) {
    std::vector<ScrollView*> found;
    eachNode(scene, [&](Node& node) {
        if (auto* view = dynamic_cast<ScrollView*>(&node); view && isAboveAll(*view)) found.push_back(view);
    });
    return found;
}

// A tutorial lights a few pieces and lets only those move.
std::vector<Swap> openSwaps(qova_MapLayer& board) {
    std::vector<Swap> swaps = legalSwaps(board);
    std::vector<Swap> lit = swaps;
    std::erase_if(lit, [&](const Swap& swap) {
        return !board.objMatrix[swap.from]->getIsEnabeled() || !board.objMatrix[swap.to]->getIsEnabeled();
    });
    return lit.empty() ? swaps : lit;
}

bool isPressedDown(Node& scene) {
    bool pressed = false;
    eachNode(scene, [&](Node& node) {
        const auto* widget = dynamic_cast<const Widget*>(&node);
        const auto* item = dynamic_cast<const MenuItem*>(&node);
        const auto* view = dynamic_cast<const ScrollView*>(&node);
        if ((widget && widget->isPressed()) || (item && item->isSelected()) || (view && view->isDragging()))
            pressed = true;
    });
    return pressed;
}

// What tells one moment of the game from another, for a player: the screen, its dialogs, and the board's
// score and allowance. Gold, lives and progress are left out: Java's answers and the clock change them, and
// would hide a screen that takes nothing.
struct Look {
    const Scene* scene = nullptr;
    Screen screen = Screen::None;
    std::vector<std::type_index> dialogs;
    int score = 0;
    int allowance = 0;
    bool isAiming = false;
    bool operator==(const Look&) const = default;
};

// A booster or the pet has been picked, or the bird waits for its pieces: the board's next touch aims.
bool isAiming(const qova_GameScene& play) {
    return play.isPropTouchBegan() || UserData::sharedUserData()->getpropBirdSelected();
}

// The bird's demonstration lays a board of its own over the level's, which it moves out of sight.
qova_MapLayer& boardOnScreen(qova_GameScene& play) {
    const auto* demo = play.getGameLayer()->findChild<qova_GuideScene>(qova_GuideScene::kTag);
    return demo && demo->board() ? *demo->board() : *play.getMapLayer();
}

// The open slots of the booster bar, each with its booster's number, and the pet's slot, as 0, when a pet
// came into the level.
struct Slot {
    Rect area;
    int booster = 0;
};

std::vector<Slot> barSlots(qova_GameLayer& level) {
    std::vector<Slot> slots;
    for (const int booster : qova_GameLayer::kSlotBoosters) {
        const Node* panel = level.findNode(fmt::format("Panel_game_cell_{}", booster));
        if (panel && isAboveAll(*panel)) slots.push_back({panel->worldBounds(), booster});
    }
    if (const qova_GamePropObj* pet = level.getPetProp(); pet && isAboveAll(*pet))
        slots.push_back({pet->armature()->worldBounds(), 0});
    return slots;
}

Look lookAt(Scene& scene) {
    Look look{.scene = &scene, .screen = currentScreen()};
    for (Node* child : scene.children()) look.dialogs.emplace_back(typeid(*child));
    eachNode(scene, [&](Node& node) {
        if (dynamic_cast<const Dialog*>(&node)) look.dialogs.emplace_back(typeid(node));
    });
    if (const qova_GameScene* play = playScene()) {
        look.score = play->getGameLayer()->score;
        look.allowance = play->getGameLayer()->movesLeft + play->getGameLayer()->timeLeft;
        look.isAiming = isAiming(*play);
    }
    return look;
}

class Monkey {
public:
    Monkey(Setup setup, const MonkeyRuns& plan)
        : setup_(std::move(setup)),
          frameTime_(std::min(1 / plan.framesPerSecond, kLongestFrame)),
          limit_(plan.minutes * 60),
          seed_(setup_.seed),
          twister_(setup_.seed),
          bot_(setup_.seed) {}

    Report run() {
        bool isGood = true;
        for (int launch = 0; isGood && played_ < limit_; ++launch) {
            // The game's generator gets a seed of its own for each launch, so a second one does not replay
            // the first.
            setup_.seed = seed_ + static_cast<std::uint32_t>(launch) * 7919u;
            isGood = playOneLaunch();
        }
        isGood = isGood && misses().count() == 0;
        for (const std::string& fault : broken_) logError("broken invariant: {}", fault);
        return {fmt::format(R"({{"seed":{},"frames":{},"screens":{},"misses":{}}})", seed_, frames_,
                            screens_.size(), misses().count()),
                isGood && broken_.empty()};
    }

private:
    // Until the game ends itself, or time is up. False when it was stuck.
    bool playOneLaunch() {
        Game game(setup_);
        SocialPlugin plugin(false);
        game_ = &game;
        plugin_ = &plugin;
        game.hand.frameTime = frameTime_;
        game.hand.afterFrame = [this] { afterFrame(); };
        lastAccepted_ = played_;
        lastLook_ = {};
        bool isGood = true;
        while (!director().hasEnded() && played_ < limit_) {
            act(pick());
            if (played_ - lastAccepted_ > kPatience) {
                logError("stuck on {} for {} game seconds, at frame {}", nameOf(currentScreen()), kPatience,
                         frames_);
                isGood = false;
                break;
            }
        }
        setup_.start = game.hand.clock.localNow();
        game.hand.afterFrame = nullptr;
        game_ = nullptr;
        plugin_ = nullptr;
        return isGood;
    }

    Act pick() {
        const qova_GameScene* play = playScene();
        std::span<const Weighted> acts = kActs;
        if (play && currentScreen() == Screen::Play && isAiming(*play)) {
            acts = kActsWhileAiming;
        } else if (play && play->takesMoves()) {
            if (legalSwaps(*play->getMapLayer()).empty() && chance() < kReachWithoutMove) return Act::Bar;
            acts = kActsInPlay;
        }
        int total = 0;
        for (const Weighted& each : acts) total += each.weight;
        int roll = std::uniform_int_distribution(0, total - 1)(twister_);
        for (const Weighted& each : acts) {
            if (roll < each.weight) return each.act;
            roll -= each.weight;
        }
        return Act::Wait;
    }

    float chance() { return std::uniform_real_distribution(0.0f, 1.0f)(twister_); }
    template <class T>
    const T& oneOf(const std::vector<T>& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(twister_)];
    }
    template <class T, std::size_t N>
    const T& oneOf(const T (&choices)[N]) {
        return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(twister_)];
    }

    Rect screen() const { return {{0, 0}, director().visibleSize()}; }
    Vec2 anywhere() {
        const Size size = director().visibleSize();
        return {chance() * size.width, chance() * size.height};
    }
    // Towards the middle, where a finger would go.
    Vec2 within(const Rect& area) {
        const Vec2 spread{(chance() - 0.5f) * 0.8f, (chance() - 0.5f) * 0.8f};
        return area.centre() + spread * Vec2(area.size.width, area.size.height);
    }

    void act(Act act) {
        Scene* scene = director().runningScene();
        if (!scene) return rest();
        switch (act) {
            case Act::TapTarget: tapTarget(*scene); break;
            case Act::Flurry: flurry(); break;
            case Act::TapAnywhere: tap(anywhere()); break;
            case Act::Drag: drag(*scene); break;
            case Act::Bar:
                if (qova_GameScene* play = playScene()) tapBar(*play);
                break;
            case Act::Aim:
                if (qova_GameScene* play = playScene()) aim(*play);
                break;
            case Act::Back: game_->hand.pressKey(Key::Back); break;
            case Act::Background: visitBackground(); break;
            case Act::Java: answerFromJava(); break;
            case Act::Tutorial:
                if (qova_GameScene* play = playScene()) game_->player.followTutorial(*play);
                break;
            case Act::Wait: break;
        }
        if (!director().hasEnded()) rest();
    }

    void tap(Vec2 point) {
        game_->hand.press(point);
        if (Scene* scene = director().runningScene(); scene && isPressedDown(*scene)) accept();
        liftOrLose(point);
    }

    // Now and then the system takes the finger away, as a phone does for a call or a gesture of its own.
    void liftOrLose(Vec2 point) {
        if (chance() < 0.04f) {
            director().input().touch(TouchPhase::Cancelled, point);
            game_->hand.tick();
        } else {
            game_->hand.lift();
        }
    }

    void tapTarget(Scene& scene) {
        const Screen now = currentScreen();
        qova_GameScene* play = playScene();
        if (play && now == Screen::Play && chance() < 0.85f) {
            if (followsLight(scene)) return;
            qova_MapLayer& board = boardOnScreen(*play);
            const std::vector<Place> places = board.places();
            if (!places.empty()) return tap(board.toWorld(board.positionOfItem(oneOf(places))));
        }
        // A dialog's own buttons first: the shop's packs, its close button, the offer's moves.
        Node* top = currentScreenNode();
        const bool isDialog = top && now != Screen::Title && now != Screen::Map && now != Screen::Play;
        std::vector<Rect> found = isDialog && chance() < 0.8f ? targets(*top, screen()) : std::vector<Rect>{};
        if (found.empty()) found = targets(scene, screen());
        tap(found.empty() ? anywhere() : within(oneOf(found)));
    }

    // A booster's slot or the pet's: the bottle when the board has no move, the pet when it is charged.
    void tapBar(qova_GameScene& play) {
        qova_GameLayer& level = *play.getGameLayer();
        const std::vector<Slot> slots = barSlots(level);
        if (slots.empty()) return tap(anywhere());
        const auto slotOf = [&](int booster) { return std::ranges::find(slots, booster, &Slot::booster); };
        auto chosen = slots.end();
        if (legalSwaps(*play.getMapLayer()).empty() && chance() < kBottleWithoutMove)
            chosen = slotOf(kBottle);
        const qova_GamePropObj* pet = level.getPetProp();
        if (chosen == slots.end() && pet && pet->isPetPropAble() && chance() < kPetWhenCharged)
            chosen = slotOf(0);
        tap(within(chosen != slots.end() ? chosen->area : oneOf(slots).area));
    }

    // Where the picked booster or pet is to go, or the bird's pieces: mostly a cell of the board, now and
    // then beside it.
    void aim(qova_GameScene& play) {
        if (followsLight(*director().runningScene())) return;
        qova_MapLayer& board = boardOnScreen(play);
        const std::vector<Place> places = board.places();
        if (places.empty() || chance() < 0.1f) return tap(anywhere());
        tap(board.toWorld(board.positionOfItem(oneOf(places))));
    }

    // A player mostly taps where a tutorial's light shows. False when there is none, or the player looks
    // elsewhere.
    bool followsLight(Node& scene) {
        const std::vector<Rect> lights = tutorialLights(scene);
        if (lights.empty() || chance() < kIgnoresLight) return false;
        tap(within(oneOf(lights)));
        return true;
    }

    // An impatient player's taps, one straight after the other, with the back key among them, while dialogs
    // and screens are still on their way.
    void flurry() {
        const int taps = 2 + static_cast<int>(chance() * 5);
        for (int i = 0; i < taps && !director().hasEnded(); ++i) {
            Scene* scene = director().runningScene();
            if (!scene) return;
            if (chance() < 0.2f) {
                game_->hand.pressKey(Key::Back);
            } else {
                const std::vector<Rect> found = targets(*scene, screen());
                tap(found.empty() ? anywhere() : within(oneOf(found)));
            }
            if (chance() < 0.5f) game_->hand.tick(1 + static_cast<int>(chance() * 20));
        }
    }

    void drag(Scene& scene) {
        Hand& hand = game_->hand;
        if (qova_GameScene* play = playScene(); play && chance() < 0.8f) {
            qova_MapLayer& board = boardOnScreen(*play);
            const std::vector<Swap> swaps = openSwaps(board);
            const std::vector<Place> places = board.places();
            if (places.empty()) return;
            // Now and then a move that a sensible player would choose, so that levels are won as well.
            Swap swap{oneOf(places), {}};
            const float how = chance();
            if (!swaps.empty() && how < 0.35f) {
                swap = bot_.choose(swaps, board, *play->getGameLayer());
            } else if (!swaps.empty() && how < 0.75f) {
                swap = oneOf(swaps);
            } else {
                constexpr Place kSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
                const Place step = oneOf(kSteps);
                swap.to = {swap.from.row + step.row, swap.from.col + step.col};
            }
            const Vec2 from = board.toWorld(board.positionOfItem(swap.from));
            const Vec2 to = board.toWorld(board.positionOfItem(swap.to));
            // The level may end under the finger, and the bird's demonstration may close with its board.
            const WeakPtr<qova_MapLayer> dragged(&board);
            hand.drag(from, to, 1 + static_cast<int>(chance() * 4));
            if (playScene() == play && dragged && dragged->removeLogic->isMoveUnfinished()) accept();
            return;
        }
        const std::vector<ScrollView*> views = scrollViews(scene);
        if (!views.empty() && chance() < 0.8f) {
            const WeakPtr<ScrollView> view(oneOf(views));
            const Rect window = view->worldBounds();
            const Vec2 from = within(window);
            const Vec2 to =
                from + Vec2((chance() - 0.5f) * window.size.width, (chance() - 0.5f) * window.size.height);
            const Vec2 before = view->offset();
            hand.press(from);
            for (int step = 1; step <= 10; ++step) hand.moveFinger(from + (to - from) * (step / 10.0f));
            if (Scene* now = director().runningScene(); now && isPressedDown(*now)) accept();
            liftOrLose(to);
            if (view && view->offset() != before) accept();
            return;
        }
        hand.drag(anywhere(), anywhere(), 1 + static_cast<int>(chance() * 8));
    }

    // As long as a phone might stay away, which may be long enough for lives to come back.
    void visitBackground() {
        Hand& hand = game_->hand;
        game_->goToBackground();
        inBackground_ = true;
        const float away = chance() < 0.8f ? chance() * 5 : chance() * 1800;
        // Only a little of it in frames: a phone does not run the game while it is away.
        const int frames = 1 + static_cast<int>(chance() * 10);
        for (int i = 0; i < frames; ++i) {
            if (chance() < 0.2f) answerFromJava();
            hand.tick();
        }
        hand.clock.advance(away);
        inBackground_ = false;
        game_->comeBack();
        lastAccepted_ = played_;
    }

    void answerFromJava() {
        const float roll = chance();
        if (roll < 0.25f) {
            native::paySucc(chance() < 0.7f ? oneOf(kGoodProducts) : oneOf(kBadProducts));
        } else if (roll < 0.4f) {
            native::coinsReward();
        } else if (roll < 0.45f) {
            native::signSucc();
        } else if (roll < 0.47f) {
            // The activity is finished by the system: the game ends wherever it is, and starts again.
            native::exitApp();
        } else {
            const Answer& answer = oneOf(socialAnswers());
            if (answer.code == social::kProfile || answer.code == social::kLogin) plugin_->isLoggedIn = true;
            if (answer.code == social::kLogout) plugin_->isLoggedIn = false;
            const float form = chance();
            const std::string broken = oneOf(kBrokenTexts);
            native::nativeCallback(answer.code, form < 0.5f    ? answer.goodText.c_str()
                                                : form < 0.65f ? ""
                                                : form < 0.8f  ? nullptr
                                                               : broken.c_str());
        }
    }

    // A moment of a player's thought, then whatever the game is at rest with is held to the invariants. A
    // board that comes to rest without a move cuts the thought short.
    void rest() {
        const float pause = chance() < 0.7f ? chance() * 0.6f : chance() * 3;
        game_->hand.tick();
        game_->hand.waitUntil([this] { return comesToRestWithoutMove(); }, pause - frameTime_);
    }

    // Only at the moment the board could take a booster again, which is when a player sees that it has no
    // move, and before the game deals it anew.
    bool comesToRestWithoutMove() {
        const qova_GameScene* play = playScene();
        if (!play || !play->takesMoves() || busy::forSwaps(*play->getMapLayer())) {
            boardWasBusy_ = true;
            return false;
        }
        return std::exchange(boardWasBusy_, false) && legalSwaps(*play->getMapLayer()).empty();
    }

    void afterFrame() {
        ++frames_;
        if (inBackground_) return;
        played_ += frameTime_;
        Scene* scene = director().runningScene();
        if (!scene || director().hasEnded()) return;
        if (scene != preparedFor_.get()) prepareTheNextLevel(*scene);
        // Answers come when they come: in the middle of a cascade, a flight or a dialog's opening too.
        if (chance() < frameTime_ / kJavaAnswerInterval) answerFromJava();

        // Checking every frame would cost more than the game; a player's eye does not see faster anyway.
        if (frames_ % kEveryFewFrames != 0) return;
        Look now = lookAt(*scene);
        if (now != lastLook_) {
            accept();
            lastLook_ = std::move(now);
            bareSince_ = played_;
            noteScreens(*scene);
        }
        checkAtRest(*scene);
    }

    // By class: the title, the map and the level are layers of their own in the scene, and so are stories;
    // dialogs and tutorial masks may lie anywhere.
    void noteScreens(Scene& scene) {
        eachNode(scene, [&](Node& node) {
            if (dynamic_cast<const Dialog*>(&node) || dynamic_cast<const qova_MaskLayer*>(&node))
                screens_.insert(typeid(node).name());
        });
        for (Node* child : scene.children()) {
            if (dynamic_cast<const Layer*>(child) && !dynamic_cast<const ColourLayer*>(child) &&
                !dynamic_cast<const UMengLayer*>(child))
                screens_.insert(typeid(*child).name());
        }
    }

    void checkAtRest(Scene& scene) {
        if (qova_GameScene* play = playScene()) {
            const qova_MapLayer& board = *play->getMapLayer();
            stillChecks_ = looksStill(board) ? stillChecks_ + 1 : 0;
            if (stillChecks_ == 2 && play->takesMoves()) note(brokenOn(board));
        } else {
            stillChecks_ = 0;
        }
        note(watch_.look(scene, static_cast<float>(played_ - lastWatched_)));
        lastWatched_ = played_;
        const Screen screen = currentScreen();
        if (screen == Screen::None) return;
        const bool isBare = (screen == Screen::Title || screen == Screen::Map || screen == Screen::Play) &&
                            played_ - bareSince_ >= kSettledTime && !hasDialogOnScreen(scene);
        note(brokenInPlayerState(!isBare));
    }

    // What a level is entered with is settled before its play screen is built, so anew with each scene that
    // is not a level: a pet for some, and for some an empty purse, such as a player has who has spent it all,
    // so that the shops in the level send for the gold shop.
    void prepareTheNextLevel(Scene& scene) {
        preparedFor_ = &scene;
        if (playScene()) return;
        choosePet(chance() < kLevelsWithPet ? oneOf(kPets) : 0);
        if (chance() < kLevelsWithEmptyPurse) {
            UserData::sharedUserData()->SetUserGold(0);
            notifications().post(note::kGoldModify);
        }
    }

    void note(std::vector<std::string> faults) {
        for (std::string& fault : faults) {
            if (broken_.insert(fault).second)
                logError("at frame {}, on {}: {}", frames_, nameOf(currentScreen()), fault);
        }
    }

    void accept() { lastAccepted_ = played_; }

    static constexpr int kEveryFewFrames = 3;
    // In game seconds, on average, for answers between any two frames.
    static constexpr float kJavaAnswerInterval = 20;

    Setup setup_;
    float frameTime_;
    double limit_;
    std::uint32_t seed_;
    std::mt19937 twister_;
    Bot bot_;

    Game* game_ = nullptr;
    SocialPlugin* plugin_ = nullptr;
    double played_ = 0;
    double lastAccepted_ = 0;
    double bareSince_ = 0;
    bool inBackground_ = false;
    bool boardWasBusy_ = true;
    int frames_ = 0;
    int stillChecks_ = 0;
    Look lastLook_;
    LevelWatch watch_;
    double lastWatched_ = 0;
    WeakPtr<Scene> preparedFor_;
    // Of the classes of screens and dialogs.
    std::set<std::string> screens_;
    std::set<std::string> broken_;
};

// Made for the run and removed after it; the game starts again on it when it ends itself.
class SaveFolder {
public:
    explicit SaveFolder(const fs::path& from) {
        std::string name = fs::temp_directory_path() / "playtest-monkey-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder for the save");
        path_ = name;
        if (!from.empty()) fs::copy(from, path_, fs::copy_options::recursive);
    }
    ~SaveFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

bool playMonkey(Setup setup, const MonkeyRuns& plan) {
    const std::uint32_t firstSeed = setup.seed;
    // One save can be open only once.
    const int jobs = setup.save.empty() ? plan.jobs : 1;
    return runTasks(plan.runs, jobs, [&](int task) {
        setup.seed = firstSeed + static_cast<std::uint32_t>(task);
        std::optional<SaveFolder> folder;
        if (setup.save.empty()) {
            folder.emplace(plan.from);
            setup.save = folder->path();
        }
        return Monkey(setup, plan).run();
    });
}

}  // namespace playtest
