// A walk past every screen and dialog. It goes by touches where a player could, and takes short cuts
// elsewhere.
#include <set>

#include "Classes/app/NativeEntries.h"
#include "Classes/app/Notes.h"
#include "Classes/app/Tags.h"
#include "Classes/app/UIUtil.h"
#include "Classes/app/qova_SettingLayer.h"
#include "Classes/board/qova_GameHero.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_EverySignLayer.h"
#include "Classes/economy/qova_PetLayer.h"
#include "Classes/economy/qova_PetSkillLayer.h"
#include "Classes/economy/qova_SalesPromitionLayer.h"
#include "Classes/menus/qova_LevelScene.h"
#include "Classes/menus/qova_MainScene.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/social/qova_AskLife.h"
#include "Classes/social/qova_ConnectFacebook.h"
#include "Classes/social/qova_ConnectLayout.h"
#include "Classes/social/qova_FaceBookAwardLayer.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "Classes/social/qova_InviteLayer.h"
#include "Classes/social/qova_MailLayer.h"
#include "Classes/social/qova_RankLayer.h"
#include "Classes/tutorial/qova_GuideScene.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Misses.h"
#include "engine/core/Notifications.h"
#include "engine/io/Http.h"
#include "engine/java/Java.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/SocialPlugin.h"

namespace playtest {
namespace {

using namespace engine;

// A friend's picture as the network would send it: a face in a colour of its own.
Image portrait(int hue) {
    constexpr int kSide = 50;
    const std::array<Pixel, 4> backs{
        {{96, 160, 200, 255}, {220, 150, 90, 255}, {130, 180, 110, 255}, {190, 120, 170, 255}}};
    const Pixel back = backs[hue % backs.size()];
    const Pixel skin{240, 200, 170, 255};
    const Pixel hair{static_cast<std::uint8_t>(90 + 40 * (hue % 3)), 60, 40, 255};
    Image image(kSide, kSide, back);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float head = std::hypot(x - 25.0f, y - 21.0f);
            const float body = std::hypot((x - 25.0f) * 0.8f, y - 56.0f);
            if (body < 22) image.at(x, y) = hair;
            if (head < 12) image.at(x, y) = y < 14 ? hair : skin;
        }
    }
    return image;
}

const MenuItem* firstItem(const Node& node) {
    for (const Node* child : node.children()) {
        if (const auto* item = dynamic_cast<const MenuItem*>(child)) return item;
        // A node's children are never null.
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker)
        if (const MenuItem* inner = firstItem(*child)) return inner;
    }
    return nullptr;
}

// Far enough for the map and the board to have something to show.
constexpr int kLevel = 8;
// The first chapter's boss.
constexpr int kBossLevel = 15;
constexpr int kLockOutTag = 99999;

// The first of that class on the screen, depth first.
template <class T>
T* findOnScreen(Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    for (Node* child : node.children()) {
        if (T* found = findOnScreen<T>(*child)) return found;
    }
    return nullptr;
}

class Tour {
public:
    Tour(const Setup& setup, std::filesystem::path folder) : game_(setup), folder_(std::move(folder)) {}

    bool walk() {
        return visitStory() && visitRewards() && visitMenus() && visitLevel() && visitLoss() && visitWin() &&
               visitBoss() && visitHero() && visitPets() && visitPetScreen() && visitBoosterTutorial() &&
               visitOffers() && visitFriends() && visitSocial() && visitMapEntries() && visitChapters() &&
               game_.isSound();
    }

private:
    static void grantProgress() {
        UserData& user = *UserData::sharedUserData();
        for (int level = 1; level < kLevel; ++level) user.SetLevelStarNum(level, 3 - level * level % 3);
        user.SetUnlockLevel(kLevel, true);
        user.reduceLives(3 * user.getPlayCostLife());
    }

    void shoot(std::string_view screen, float afterSeconds = 0) {
        game_.hand.wait(afterSeconds);
        const std::filesystem::path file = folder_ / fmt::format("{:02}-{}.png", ++count_, screen);
        const int drawCalls = game_.shoot(file);
        fmt::print(R"({{"screen":"{}","file":{:?},"drawCalls":{},"misses":{}}})"
                   "\n",
                   screen, file.string(), drawCalls, misses().count());
    }

    // Enters the level and taps through the panels of its own tutorial, which it shows the first time, so
    // that the board is left to the player.
    bool enterPastPanels(int level, std::string_view tutorial) {
        Player& player = game_.player;
        if (player.enter(level)) return false;
        constexpr int kMostPanels = 12;
        game_.hand.wait(0.6f);
        if (panelsShown_.insert(level).second && director().runningScene()->findChild(dialogTag::kTutorial))
            shoot(tutorial);
        for (int panel = 0; panel < kMostPanels && player.followTutorial(*playScene()); ++panel)
            game_.hand.wait(0.5f);
        return !director().runningScene()->findChild(dialogTag::kTutorial);
    }

    bool reach(Screen screen, std::string_view name, float afterSeconds = 0) {
        if (!game_.player.waitFor(screen)) {
            logError("the tour is stuck on its way to {}", name);
            return false;
        }
        shoot(name, afterSeconds);
        return true;
    }

    // A new player starts on level 1 at once, and is taught it; the map first opens after that win, and
    // tells the chapter's story. The rest of the tour goes on with progress.
    bool visitStory() {
        Player& player = game_.player;
        shoot("loading", 0.9f);
        if (!reach(Screen::Title, "title", 1) || !player.tapButton("btn_play") ||
            !player.waitFor(Screen::Play) || player.enter(1) || !visitFirstLesson() ||
            player.playOut() != Result::Won || !player.tapButton("next") ||
            !reach(Screen::Story, "story", 2.5f))
            return false;
        // Through three boxes, so that the fourth arrives and the two before it rise.
        const Size screen = director().visibleSize();
        for (int tap = 0; tap < 3; ++tap) {
            game_.hand.tap({screen.width / 2, screen.height / 2});
            game_.hand.wait(0.8f);
        }
        shoot("story_rising");
        // The story told, the map opens the next level.
        if (!player.readStory() || !player.waitFor(Screen::PreLevel) ||
            !player.tapButton("common_btn_close") || !player.waitFor(Screen::Map) ||
            !player.tapButton("back"))
            return false;
        grantProgress();
        return true;
    }

    // Level 1's script: a panel that speaks, one that points at the goal, and the lesson's lock-out.
    bool visitFirstLesson() {
        const auto isShowing = [](int tag, bool onPlayLayer) {
            return [=] {
                Node* host =
                    onPlayLayer ? static_cast<Node*>(playScene()->getGameLayer()) : director().runningScene();
                return host->findChild(tag) != nullptr;
            };
        };
        Hand& hand = game_.hand;
        const Size screen = director().visibleSize();
        const Vec2 aside{screen.width * 0.75f, screen.height / 2};
        if (!hand.waitUntil(isShowing(dialogTag::kTutorial, false), kPatience)) return false;
        shoot("tutorial_tap", 1.5f);
        hand.tap(aside);
        if (!hand.waitUntil(isShowing(dialogTag::kTutorial, false), kPatience)) return false;
        shoot("tutorial_goal", 0.5f);
        hand.tap(aside);
        if (!hand.waitUntil(isShowing(kLockOutTag, true), kPatience)) return false;
        shoot("tutorial_lockout", 0.3f);
        return true;
    }

    // The rating prompt, at the level that asks for it; then the daily sign-in, which no screen opens, on a
    // reward day as the web's date arrives.
    bool visitRewards() {
        constexpr int kRatingLevel = 20;
        UserData& user = *UserData::sharedUserData();
        Player& player = game_.player;
        user.SetUnlockLevel(kRatingLevel, true);
        if (!player.waitFor(Screen::Title) || !player.tapButton("btn_play") ||
            !reach(Screen::Rate, "rating", 1) || !player.waitFor(Screen::Map))
            return false;
        user.SetUnlockLevel(kLevel, true);

        user.setGetAwardsDayNum(4);
        user.setGetAwardsDay(0);
        director().runningScene()->addChild(qova_EverySignLayer::create(), qova_EverySignLayer::kZ);
        shoot("sign_in_offline", 1.6f);
        // Online for a moment, while the web's date arrives and the reward is claimed.
        const bool wasOffline = http().isOffline();
        http().setOffline(false);
        const LocalTime today = wallClock().localNow();
        user.initTime({std::to_string(today.year), std::to_string(today.month), std::to_string(today.day)});
        shoot("sign_in", 0.2f);
        const auto tapOnScene = [&](std::string_view name) {
            const Node* button = director().runningScene()->findNode(name);
            if (!button || !button->isVisible()) return false;
            game_.hand.tap(*button);
            return true;
        };
        if (!tapOnScene("btn_cp")) return false;
        shoot("sign_in_award", 0.6f);
        game_.hand.wait(2);
        shoot("sign_in_claimed");
        http().setOffline(wasOffline);
        if (!tapOnScene("Button_Close")) return false;
        game_.hand.wait(1);
        return player.tapButton("back") && player.waitFor(Screen::Title);
    }

    bool visitMenus() {
        Player& player = game_.player;
        return player.waitFor(Screen::Title) && player.tapButton("btn_play") && reach(Screen::Map, "map") &&
               visitShops() && player.tapLevel(kLevel) && reach(Screen::PreLevel, "pre_level") &&
               player.tapButton("btn_play");
    }

    // The two shops of the map, and what flies to its top bar: a refill's heart, a video's coin and a
    // purchase's shower, the last on the offer of unlimited lives.
    bool visitShops() {
        Player& player = game_.player;
        Hand& hand = game_.hand;
        UserData& user = *UserData::sharedUserData();
        const int gold = user.GetUserGold();
        user.SetUserGold(0);
        if (!player.tapButton("add_lives") || !reach(Screen::LifeShop, "life_shop") ||
            !player.tapButton("buylife_btn_buy") || !reach(Screen::GoldShop, "gold_shop"))
            return false;
        user.SetUserGold(gold);
        if (!player.tapButton("common_btn_close") || !player.waitFor(Screen::LifeShop) ||
            !player.tapButton("buylife_btn_buy"))
            return false;
        shoot("refill_heart", 0.5f);
        if (!player.waitFor(Screen::Map)) return false;
        hand.wait(1);

        qova_LevelScene::GetInstance()->showVideoCallBack();
        shoot("video_coins", 0.6f);
        shoot("video_coin_flight", 0.6f);
        hand.wait(1);
        if (!player.tapButton("add_gold") || !player.waitFor(Screen::GoldShop) ||
            !player.tapButton("shop_btn_buy_2"))
            return false;
        shoot("gold_shower", 0.8f);
        if (!player.tapButton("common_btn_close") || !player.waitFor(Screen::Map)) return false;
        shoot("unlimited_lives", 1);
        return player.tapButton("add_gold") && reach(Screen::GoldShop, "gold_shop_plain") &&
               player.tapButton("common_btn_close") && player.waitFor(Screen::Map);
    }

    bool visitLevel() {
        Player& player = game_.player;
        if (!reach(Screen::Play, "goal") || !enterPastPanels(kLevel, "tutorial_moss")) return false;
        shoot("play");
        if (!player.makeMove() || !player.makeMove() || !player.makeMove()) return false;
        shoot("match", 0.4f);
        if (!player.tapButton("PauseBtn") || !reach(Screen::Pause, "pause")) return false;
        if (!player.tapButton("btn_resume") || !player.waitFor(Screen::Play) || !visitBoosters())
            return false;

        playScene()->getGameLayer()->doPause();
        playScene()->getGameLayer()->onMenu(*Button::create(), TouchPhase::Ended);
        shoot("quit_level", 1);
        game_.hand.pressKey(Key::Back);
        game_.hand.wait(1);
        return true;
    }

    // The mallet, which this level has, picked and put back; then its shop, once the mallets have run out.
    bool visitBoosters() {
        UserData& user = *UserData::sharedUserData();
        qova_GameLayer& level = *playScene()->getGameLayer();
        const Node& slot = *level.findNode("Panel_game_cell_1");
        game_.hand.tap(slot);
        shoot("booster_picked", 0.5f);
        game_.hand.tap(slot);
        const int stock = user.GetPropCnt(1);
        user.SetPropCnt(1, 0);
        level.updatePropStatus();
        game_.hand.tap(slot);
        shoot("booster_shop", 1);
        // Too little gold asks for the gold shop, over the booster shop.
        const int gold = user.GetUserGold();
        user.SetUserGold(0);
        if (!game_.player.tapButton("btn_prop_purchase") || !reach(Screen::GoldShop, "gold_shop_in_play"))
            return false;
        user.SetUserGold(gold);
        if (!game_.player.tapButton("common_btn_close") || !game_.player.waitFor(Screen::BoosterShop) ||
            !game_.player.tapButton("common_btn_close"))
            return false;
        game_.hand.wait(1);
        user.SetPropCnt(1, stock);
        level.updatePropStatus();
        return true;
    }

    bool visitLoss() {
        Player& player = game_.player;
        playScene()->getGameLayer()->movesLeft = 1;
        return player.makeMove() && reach(Screen::Offer, "out_of_moves") && player.tapButton("btn_end") &&
               reach(Screen::Lost, "lost", 1.5f) && enterPastPanels(kLevel, "tutorial_moss");
    }

    bool visitWin() {
        Player& player = game_.player;
        qova_GameLayer& level = *playScene()->getGameLayer();
        // Never short of moves, and at the end as many left as a good player would have.
        do {
            level.movesLeft = 8;
        } while (player.makeMove());
        shoot("completed", 0.6f);
        shoot("bonus", 2.8f);
        return reach(Screen::Won, "won", 3);
    }

    // The boss attacks after the first move, and falls to what it is hit by next.
    bool visitBoss() {
        Player& player = game_.player;
        UserData::sharedUserData()->SetUnlockLevel(kBossLevel, true);
        if (!enterPastPanels(kBossLevel, "tutorial_boss")) return false;
        shoot("boss");
        qova_GameBoss& boss = *playScene()->getGameLayer()->boss;
        boss.setSkillCDIndex(boss.getSkillCD() - 1);
        if (!player.makeMove() || !game_.hand.waitUntil([&] { return boss.getIsAttack(); }, kPatience))
            return false;
        // At the lunge, with what it throws in the air.
        shoot("boss_attack", 0.7f);
        Boss& record = boss.GetBoss();
        record.health = record.pendingHealth = 1;
        // What is still in the air may be enough.
        player.makeMove();
        shoot("boss_beaten", 0.6f);
        return reach(Screen::Won, "boss_won", 3);
    }

    // No screen shows the hero, so it steps onto the last one.
    bool visitHero() {
        qova_HeroData::SharedHeroData()->initData();
        qova_GameHero* hero = qova_GameHero::create(qova_HeroData::SharedHeroData()->GetHeroByIndex(1001));
        hero->setPosition(director().visibleSize().at({0.5f, 0.12f}));
        director().runningScene()->addChild(hero, 10000);
        shoot("hero", 0.5f);
        hero->playAnim(hero->GetHero().winMovement);
        shoot("hero_cheer", 0.4f);
        hero->removeFromParent();
        return true;
    }

    // Each pet in its slot: charged, picked and let loose on the board. The bird waits for its two pieces and
    // is called off. No screen chooses a pet yet, so the tour chooses as the pet screen would.
    bool visitPets() {
        Player& player = game_.player;
        for (const auto& [pet, name] :
             {std::pair{1001, "squirrel"}, {1002, "rabbit"}, {1003, "horse"}, {1004, "bird"}}) {
            choosePet(pet);
            if (!enterPastPanels(kLevel, "tutorial_moss")) return false;
            qova_GameLayer& level = *playScene()->getGameLayer();
            qova_GamePropObj& slot = *level.getPetProp();
            while (!slot.isPetPropAble()) slot.UpProgress(false);
            shoot(fmt::format("pet_{}_full", name), 0.6f);
            game_.hand.wait(1.5f);
            game_.hand.tap(slot.armature()->worldBounds().centre());
            shoot(fmt::format("pet_{}_picked", name), 0.6f);
            if (pet == 1004) {
                shoot("pet_bird_choose", 1.2f);
                if (!visitBirdDemo(level)) return false;
                const Node* close = director().runningScene()->findNode("bird_close");
                if (!close) return false;
                game_.hand.tap(*close);
            } else {
                qova_MapLayer& board = *playScene()->getMapLayer();
                game_.hand.tap(board.toWorld(board.positionOfItem(board.rows / 2, board.cols / 2)));
                shoot(fmt::format("pet_{}_skill", name), 0.4f);
            }
            game_.hand.wait(3);
            level.movesLeft = 1;
            if (!player.makeMove() || !player.waitFor(Screen::Offer) || !player.tapButton("btn_end") ||
                !player.waitFor(Screen::Lost))
                return false;
        }
        choosePet(0);
        return true;
    }

    // No screen opens the pet screen, so the tour opens it over the map as its pet button would: each pet, an
    // unlock and a level up, and then the first unlock as level 2 teaches it, up to the Play button.
    bool visitPetScreen() {
        UserData& user = *UserData::sharedUserData();
        Player& player = game_.player;
        Hand& hand = game_.hand;
        if (!player.tapButton("btn_close") || !player.waitFor(Screen::Map)) return false;
        for (const int pet : {1001, 1002, 1003, 1004}) user.setPetLevel(pet, 0);
        user.SetUserGold(std::max(user.GetUserGold(), 300));
        user.setLootItemCnt(1, 3);
        user.setLastSelectedPetIndex(0);
        WeakPtr<qova_PetLayer> screen;
        const auto open = [&] {
            screen = qova_PetLayer::create();
            director().runningScene()->addChild(screen.get(), 20);
            hand.wait(1);
        };
        // On the pet screen, which may lie over the dialog before the level.
        const auto tap = [&](std::string_view name) {
            const Node* node = screen ? screen->findNode(name) : nullptr;
            if (node) hand.tap(*node);
            return node != nullptr;
        };
        open();
        for (const auto& [number, name] :
             {std::pair{4, "bird"}, {3, "horse"}, {2, "rabbit"}, {1, "squirrel"}}) {
            if (!tap(fmt::format("ckb_pet_{}", number))) return false;
            shoot(fmt::format("pets_{}", name), 0.5f);
        }
        if (!tap("pet_btn_unlock")) return false;
        shoot("pets_unlocking", 0.4f);
        shoot("pets_unlocked", 1.2f);
        if (!tap("pet_btn_upgrade")) return false;
        shoot("pets_upgrading", 0.35f);
        hand.wait(1.2f);
        hand.pressKey(Key::Back);
        hand.wait(1);

        user.setPetLevel(1001, 0);
        user.setUsedStars(0);
        user.setLootItemCnt(1, 2);
        if (!player.tapLevel(2) || !player.waitFor(Screen::PreLevel)) return false;
        open();
        shoot("pets_tutorial_unlock");
        if (!tap("pet_btn_unlock")) return false;
        shoot("pets_tutorial_close", 1.5f);
        if (!tap("common_btn_close")) return false;
        shoot("pets_tutorial_play", 1);
        // Play would start level 2 and its own lesson; the tour goes back to the map instead.
        director().runningScene()->removeChild(kLockOutTag);
        return player.tapButton("common_btn_close") && player.waitFor(Screen::Map);
    }

    // The level that brings the mallet shows how it is used: its slot, then a piece to knock out.
    bool visitBoosterTutorial() {
        constexpr int kMalletLevel = 7;
        if (game_.player.enter(kMalletLevel)) return false;
        qova_GameLayer& level = *playScene()->getGameLayer();
        const Node& slot = *level.findNode("Panel_game_cell_1");
        const auto gesture = [&] { return level.findChild(dialogTag::kTutorial); };
        // Its first panel is passed by a tap on the slot.
        if (!gesture()) game_.hand.tap(slot);
        if (!game_.hand.waitUntil(gesture, kPatience)) {
            logError("the tour finds no mallet tutorial");
            return false;
        }
        shoot("tutorial_mallet", 0.6f);
        qova_MapLayer& board = *playScene()->getMapLayer();
        game_.hand.tap(slot);
        game_.hand.tap(board.toWorld(board.positionOfItem(3, 3)));
        game_.hand.wait(3);
        return !gesture();
    }

    // No screen opens the two offers or the paged map yet, so the tour opens them directly.
    bool visitOffers() {
        Hand& hand = game_.hand;
        const auto tapNamed = [&](std::string_view name) {
            const Node* button = director().runningScene()->findNode(name);
            if (button) hand.tap(*button);
            return button != nullptr;
        };
        director().replaceScene(qova_LevelScene::scene(0, false, false));
        if (!game_.player.waitFor(Screen::Map)) return false;
        hand.wait(1);
        qova_LevelScene::GetInstance()->showNewbie();
        shoot("newbie_pack", 1.2f);
        if (!tapNamed("btn_close")) return false;
        hand.wait(1);
        qova_LevelScene::GetInstance()->addChild(qova_SalesPromitionLayer::create(), 20);
        shoot("sale", 2);
        if (!tapNamed("Button_Close")) return false;
        hand.wait(1);
        // The compact pet selector, on the parchment of a dialog as the one that holds it would show it.
        qova_LevelScene& map = *qova_LevelScene::GetInstance();
        UIUtil::sharedUIUtil()->showBackLayer(&map, true);
        auto* parchment = ImageView::create();
        parchment->setPicture("UI/Common/frame.png");
        parchment->setSlice(Insets{110, 120, 110, 106});
        parchment->setSize({680, 780});
        parchment->setPosition(director().visibleSize().centre());
        map.addChild(parchment, 20);
        auto* selector = qova_PetSkillLayer2::create();
        // The selector's window and button lie lower than its middle.
        selector->setPosition(parchment->size().centre() + Vec2{0, 60});
        parchment->addChild(selector);
        shoot("pet_selector_compact", 1);
        parchment->removeFromParent();
        UIUtil::sharedUIUtil()->hideBackLayer(&map);

        UserData::sharedUserData()->SetSelectLevel(0);
        director().replaceScene(qova_LevelScene::pagedScene());
        if (!game_.player.waitFor(Screen::Map)) return false;
        shoot("paged_map", 1.5f);
        const Size screen = director().visibleSize();
        hand.drag({screen.width / 2, screen.height * 0.8f}, {screen.width / 2, screen.height * 0.2f}, 10);
        shoot("paged_map_scrolled", 2.5f);
        return game_.player.waitFor(Screen::Map);
    }

    // The map as it opens on the newest level of a player who has reached each chapter, with stars on all
    // that lie behind.
    bool visitChapters() {
        UserData& user = *UserData::sharedUserData();
        for (const int newest : {20, 35, 50, 65, 74}) {
            for (int level = 1; level < newest; ++level) user.SetLevelStarNum(level, 1 + level * 7 % 3);
            user.SetUnlockLevel(newest, true);
            user.SetSelectLevel(0);
            director().replaceScene(qova_LevelScene::scene(0, false, false));
            if (!game_.player.waitFor(Screen::Map)) return false;
            shoot(fmt::format("map_at_{}", newest), 1.5f);
        }
        return true;
    }

    // The map's bottom bar and column of offers, which the map's set-up does not build, on a map that builds
    // them: before level 18, with the new-player pack still to take, and with it taken, when today's sale
    // counts down. Then the popup that pays for connecting, before and after a login.
    bool visitMapEntries() {
        UserData& user = *UserData::sharedUserData();
        const auto mapAt = [&](int level) -> qova_LevelScene* {
            user.SetUnlockLevel(level, true);
            user.SetSelectLevel(0);
            director().replaceScene(qova_LevelScene::scene(0, false, false));
            if (!game_.player.waitFor(Screen::Map)) return nullptr;
            game_.hand.wait(1);
            qova_LevelScene* map = qova_LevelScene::GetInstance();
            map->InitBottom();
            map->InitSalesPromotion(true);
            return map;
        };
        constexpr int kFirstOfferLevel = 18;
        constexpr int kDialogZ = 20;
        qova_LevelScene* map = mapAt(kFirstOfferLevel - 1);
        if (!map) return false;
        shoot("map_entries", 1);
        // Today's sign-in waits, as the map's clock finds.
        user.setGetAwardsDayNum(3);
        user.setGetAwardsDay(0);
        shoot("map_sign_in_tip", 1.5f);
        if (!mapAt(kFirstOfferLevel)) return false;
        shoot("map_entries_pack", 1);
        user.SetIsNewbie();
        if (!(map = mapAt(kFirstOfferLevel))) return false;
        shoot("map_entries_sale", 1.2f);

        map->InitFaceBookAwardLayer(true);
        shoot("connect_reward", 1.5f);
        const auto tapOnScene = [&](std::string_view name) {
            const Node* button = director().runningScene()->findNode(name);
            if (button) game_.hand.tap(*button);
            return button != nullptr;
        };
        if (!tapOnScene("Button_Close")) return false;
        game_.hand.wait(1);
        {
            const SocialPlugin plugin(true);
            map->InitFaceBookAwardLayer(true);
            shoot("connect_reward_logged_in", 1.5f);
            if (!tapOnScene("Button_Getcoins")) return false;
            shoot("connect_reward_paid", 0.8f);
            game_.hand.wait(2);
        }
        map->addChild(qova_ConnectFacebook::create(), kDialogZ);
        shoot("connect_prompt", 1);
        if (!tapOnScene("btn_ok")) return false;
        game_.hand.wait(1);
        user.SetUnlockLevel(kLevel, true);
        director().replaceScene(qova_LevelScene::scene(0, false, false));
        return game_.player.waitFor(Screen::Map);
    }

    // No screen opens the lists of friends, and the desktop has no social network, so the tour hands the
    // manager friends and mail of its own, with pictures for some of them.
    bool visitFriends() {
        Hand& hand = game_.hand;
        qova_FacebookMgr& social = *qova_FacebookMgr::GetInstance();
        Node& scene = *director().runningScene();
        const auto open = [&](Node* dialog) {
            scene.addChild(dialog, 20);
            hand.wait(1);
        };
        const auto close = [&] {
            hand.pressKey(Key::Back);
            hand.wait(1);
        };
        const auto givePicture = [](std::string_view id, int hue) {
            portrait(hue).savePng(qova_FacebookMgr::avatarPath(id));
        };
        social.m_vFriends = {{101, "Hazel"}, {102, "Rowan"}, {103, "Fern"}, {104, "Bramble"}, {105, "Wren"}};
        for (const int id : {101, 103, 104}) givePicture(std::to_string(id), id);

        auto* ask = qova_AskLife::create();
        open(ask);
        // The second friend unticked, by the check box at the left of the row.
        std::vector<Node*> rows;
        for (const Node* child : ask->findNode("Image_15")->children()) {
            if (const auto* list = dynamic_cast<const ScrollView*>(child)) rows = list->content().children();
        }
        const MenuItem* box = rows.size() < 2 ? nullptr : firstItem(*rows[1]);
        if (!box) return false;
        hand.tap(*box);
        shoot("ask_friends", 0.2f);
        close();
        open(qova_AskLife3::create());
        shoot("ask_friends_connect");
        close();
        open(qova_AskLife2::create());
        shoot("no_lives");
        const Node* shut = scene.findNode("btn_close");
        if (!shut) return false;
        hand.tap(*shut);
        hand.wait(1);

        social.m_vMessages = {
            {.m_llFromID = 101,
             .m_strMessage = "Hazel needs a life!",
             .m_strMessageID = "m1",
             .m_strObjectID = LIFE_ASK_OBJECT_ID},
            {.m_llFromID = 102,
             .m_strMessage = "Rowan sent you a life.",
             .m_strMessageID = "m2",
             .m_strObjectID = LIFE_GIFT_OBJECT_ID},
            {.m_llFromID = 103,
             .m_strMessage = "Fern sent a life back to thank you.",
             .m_strMessageID = "m3",
             .m_strObjectID = LIFE_REPLY_OBJECT_ID},
        };
        open(qova_MailLayer::create());
        shoot("mailbox");
        close();
        open(qova_MailLayer2::create());
        shoot("mailbox_connect");
        close();

        social.m_vInvitableFriends = {{"t1", "Ash", ""},
                                      {"t2", "Juniper Ash", ""},
                                      {"t3", "Moss", ""},
                                      {"t4", "Bryony", ""},
                                      {"t5", "Sorrel", ""}};
        givePicture("t1", 5);
        givePicture("t4", 6);
        open(qova_InviteLayer::create());
        shoot("invite_friends");
        close();

        social.m_vFriends.clear();
        social.m_vMessages.clear();
        social.m_vInvitableFriends.clear();
        return true;
    }

    // The connection dialog in both its modes, on the map: a login while the device is offline, and the
    // plugin's word that it has no connection.
    bool visitSocial() {
        Hand& hand = game_.hand;
        const bool wasOffline = http().isOffline();
        http().setOffline(true);
        qova_FacebookMgr::GetInstance()->Login();
        http().setOffline(wasOffline);
        shoot("connect_try_again", 1);
        hand.pressKey(Key::Back);
        hand.wait(1);
        native::nativeCallback(1200000, nullptr);
        shoot("connect_failed", 1);
        const Node* ok = director().runningScene()->findNode("btn_ok");
        if (!ok) return false;
        hand.tap(*ok);
        hand.wait(1);
        return game_.player.waitFor(Screen::Map) && visitSettings();
    }

    // No button opens the settings, so the tour calls the title's handler for one: with the music's slider at
    // its bottom, logged out, and then as a login reaches it.
    bool visitSettings() {
        Hand& hand = game_.hand;
        UserData& user = *UserData::sharedUserData();
        if (!game_.player.tapButton("back") || !game_.player.waitFor(Screen::Title)) return false;
        auto* title = findOnScreen<qova_MainScene>(*director().runningScene());
        if (!title) return false;
        const int musicVolume = user.GetMusicValue();
        user.SetMusicValue(qova_SettingLayer::kLowest);
        title->onSetting(*Button::create(), TouchPhase::Ended);
        shoot("settings", 1);
        notifications().post(note::kFacebookLogin);
        shoot("settings_logged_in", 0.2f);
        hand.pressKey(Key::Back);
        hand.wait(1);
        user.SetMusicValue(musicVolume);
        return !findOnScreen<qova_SettingLayer>(*director().runningScene()) && visitLeaderboard();
    }

    // Nothing opens the leaderboard, and nothing tells it that the games service has connected.
    bool visitLeaderboard() {
        WeakPtr<qova_RankLayer> board = qova_RankLayer::create();
        director().runningScene()->addChild(board.get(), qova_ConnectLayout::kZ);
        shoot("leaderboard", 0.2f);
        notifications().post(note::kConnSucc);
        shoot("leaderboard_connected", 0.2f);
        board->removeFromParent();
        game_.hand.wait(0.2f);
        return !board;
    }

    // The bird's help button shows the birds at work on a board of their own, and then the level again.
    bool visitBirdDemo(const qova_GameLayer& level) {
        const Node* help = director().runningScene()->findNode("bird_help");
        if (!help) return false;
        game_.hand.tap(*help);
        const auto* demo = level.findChild<qova_GuideScene>(qova_GuideScene::kTag);
        if (!demo) return false;
        shoot("pet_bird_demo", 0.6f);
        const auto talkOn = [] {
            return director().runningScene()->findChild(dialogTag::kTutorial) != nullptr;
        };
        const auto tapThroughTalk = [&] {
            for (int i = 0; i < 10 && talkOn(); ++i) {
                game_.hand.tap(director().visibleSize().centre());
                game_.hand.wait(0.3f);
            }
        };
        tapThroughTalk();
        qova_MapLayer& board = *demo->board();
        for (const Place pick : {Place{2, 2}, Place{4, 3}}) {
            game_.hand.tap(board.toWorld(board.positionOfItem(pick)));
            game_.hand.wait(0.8f);
        }
        shoot("pet_bird_demo_swapped", 1.4f);
        game_.hand.waitUntil(talkOn, 2);
        shoot("pet_bird_demo_closing");
        tapThroughTalk();
        return game_.hand.waitUntil([&] { return !level.findChild(qova_GuideScene::kTag); }, 3);
    }

    Game game_;
    std::filesystem::path folder_;
    int count_ = 0;
    std::set<int> panelsShown_;
};

}  // namespace

bool takeTour(Setup setup, const std::filesystem::path& folder) {
    setup.takesPictures = true;
    return Tour(setup, folder).walk();
}

}  // namespace playtest
