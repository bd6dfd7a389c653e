// The booster bar and its shop, played through real touches: a booster is picked from its slot, aimed at a
// cell and fired, and whichever way that ends the bar is as it was and the board takes moves again.
#include <map>

#include "Classes/app/NativeEntries.h"
#include "Classes/app/Notes.h"
#include "Classes/app/Tags.h"
#include "Classes/app/UniqueIdentifier.h"
#include "Classes/economy/qova_PropStoreLayer.h"
#include "Classes/rules/Busy.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"
#include "tests/support/LogCapture.h"
#include "tools/playtest/Bot.h"

namespace test {
namespace {

using namespace engine;

constexpr int kMallet = 1;
constexpr int kBottle = 3;
constexpr int kWand = 4;

// No line anywhere, and a move of the Bs keeps the board from being dealt anew.
Drawing quietBoard() {
    return {.board = {"A ? ? A ?", "? ? A ? ?", "B B ? B ?", "? ? ? ? A", "? ? ? ? ?"}};
}

class Boosters : public GameStage {
protected:
    Play& start(const Drawing& drawing, int unlocked) {
        user().SetUnlockLevel(unlocked, true);
        play_.emplace(*this, drawing, Play::Host::PlayScene);
        return *play_;
    }
    qova_GameLayer& level() { return play_->level(); }
    qova_GameScene& playScene() { return *play_->board().gameScene; }
    Node& slot(int booster) { return named(fmt::format("Panel_game_cell_{}", booster)); }
    Node& named(std::string_view name) {
        if (Node* found = scene().findNode(name)) return *found;
        throw std::runtime_error("nothing is named " + std::string(name));
    }
    Vec2 cell(Place at) { return play_->board().toWorld(play_->board().positionOfItem(at)); }
    qova_PropStoreLayer* openShop() {
        for (Node* child : playScene().children())
            if (auto* found = dynamic_cast<qova_PropStoreLayer*>(child)) return found;
        return nullptr;
    }
    int lightedCells() {
        int lit = 0;
        for (const qova_GameGrid& square : play_->board().gridMatrix) lit += square.isGridSelected();
        return lit;
    }

    // Fired, and then over: its animation has ended and the board is still.
    void fire(int booster, Place at) {
        tap(slot(booster));
        ASSERT_TRUE(playScene().isPropTouchBegan());
        tap(cell(at));
        ASSERT_TRUE(waitUntil([] { return !user().getIsPropUsed(); }, 6));
        play_->rest();
    }

    void expectBarAtRest() {
        EXPECT_EQ(level().findChild(qova_GameLayer::kAimingDimTag), nullptr) << "the dim";
        for (const int booster : {kMallet, kBottle, kWand}) {
            SCOPED_TRACE(booster);
            EXPECT_EQ(slot(booster).findChild(90000 + booster), nullptr) << "a cover";
            EXPECT_EQ(slot(booster).findChild(90100 + booster), nullptr) << "a light";
            EXPECT_EQ(slot(booster).opacity(), kOpaque);
        }
        EXPECT_EQ(level().getDragItem(), nullptr);
        EXPECT_FALSE(playScene().isPropTouchBegan());
        EXPECT_FALSE(user().getIsPropUsed());
        EXPECT_EQ(lightedCells(), 0);
        EXPECT_TRUE(playScene().takesMoves());
    }

    std::optional<Play> play_;
};

TEST_F(Boosters, ASlotOpensAtItsLevelWithItsFreeStockOnce) {
    struct Case {
        int unlocked;
        std::vector<bool> shown;  // the mallet, the bottle and the wand
        std::vector<int> stock;
    };
    const Case cases[] = {
        {6, {false, false, false}, {0, 0, 0}},
        {7, {true, false, false}, {3, 0, 0}},
        {12, {true, true, false}, {3, 3, 0}},
        {18, {true, true, true}, {3, 3, 2}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.unlocked);
        for (int again = 0; again < 2; ++again) {
            start(quietBoard(), row.unlocked);
            std::vector<bool> shown;
            std::vector<int> stock;
            for (const int booster : {kMallet, kBottle, kWand}) {
                shown.push_back(slot(booster).isVisible());
                stock.push_back(user().GetPropCnt(booster));
                if (!slot(booster).isVisible()) continue;
                EXPECT_TRUE(slot(booster).findNode("game_circle")->isVisible());
                EXPECT_FALSE(slot(booster).findNode("game_btn_add")->isVisible());
                EXPECT_EQ(slot(booster).findNode<Text>("game_prop_label")->text(),
                          std::to_string(user().GetPropCnt(booster)));
            }
            EXPECT_EQ(shown, row.shown);
            EXPECT_EQ(stock, row.stock);
        }
    }
    EXPECT_EQ(user().getbottomHeight(), named("Panel_prop_1").size().height + 55);
}

TEST_F(Boosters, TheMalletKnocksOutTheOnePieceItIsAimedAt) {
    start(quietBoard(), 7);
    const WeakPtr<qova_GameObj> aimed = play_->at({1, 2});
    const WeakPtr<qova_GameObj> beside = play_->at({1, 1});
    fire(kMallet, {1, 2});
    EXPECT_TRUE(!aimed || !aimed->isOnBoard());
    EXPECT_TRUE(beside && beside->isOnBoard());
    EXPECT_EQ(user().GetPropCnt(kMallet), 2);
    EXPECT_EQ(slot(kMallet).findNode<Text>("game_prop_label")->text(), "2");
    expectBarAtRest();
}

TEST_F(Boosters, APickIsUndoneByItsOwnSlotAndRefusesCoveredSlotsAndBadAims) {
    Drawing drawing = quietBoard();
    drawing.board[4] = "? ? CQ ? ?";
    start(drawing, 18);
    tap(slot(kMallet));
    EXPECT_NE(level().findChild(qova_GameLayer::kAimingDimTag), nullptr);
    EXPECT_NE(slot(kBottle).findChild(90000 + kBottle), nullptr);
    EXPECT_NE(slot(kMallet).findChild(90100 + kMallet), nullptr);
    EXPECT_EQ(slot(kMallet).opacity(), 100);

    // A covered slot, a cell off the board and the colour ball leave the mallet picked and unspent.
    tap(slot(kBottle));
    EXPECT_EQ(level().selectedPropId, 3000 + kMallet);
    tap(cell({2, 2}) + Vec2(0, 2000));
    tap(cell({4, 2}));
    EXPECT_TRUE(playScene().isPropTouchBegan());
    EXPECT_NE(level().getDragItem(), nullptr);
    EXPECT_EQ(user().GetPropCnt(kMallet), 3);
    EXPECT_TRUE(play_->at({4, 2}) && play_->at({4, 2})->kindKey() == "CQ");

    tap(slot(kMallet));
    expectBarAtRest();
    EXPECT_EQ(user().GetPropCnt(kMallet), 3);
    play_->swap({2, 2}, {2, 3});
    EXPECT_EQ(level().movesLeft, 19);
}

// A played drag's start reaches the bar only while a booster is held: then it acts as a touch on that slot.
TEST_F(Boosters, APlayedDragsStartTouchesTheBarOnlyWhileABoosterIsHeld) {
    start(quietBoard(), 18);
    const Vec2 mallet = slot(kMallet).worldBounds().centre();
    level().touchBeginSimulate(mallet);
    EXPECT_EQ(level().getDragItem(), nullptr) << "nothing held, nothing picked";
    expectBarAtRest();

    tap(slot(kMallet));
    ASSERT_NE(level().getDragItem(), nullptr);
    level().touchBeginSimulate(mallet);
    expectBarAtRest();
    EXPECT_EQ(user().GetPropCnt(kMallet), 3);
}

// What the aim lights before the finger lifts: the mallet its piece, the wand every piece of that kind, and
// the bottle nothing, since it takes the whole board.
TEST_F(Boosters, TheAimLightsTheCellsThatTheBoosterWouldHit) {
    struct Case {
        int booster;
        Place at;
        bool isTarget;
        int lit;
    };
    const Case cases[] = {
        {kMallet, {1, 2}, true, 1}, {kMallet, {4, 2}, false, 0}, {kWand, {0, 0}, true, 4},
        {kWand, {1, 2}, true, 4},   {kBottle, {3, 3}, true, 0},  {kBottle, {9, 9}, false, 0},
    };
    Drawing drawing = quietBoard();
    drawing.board[4] = "? ? CQ ? ?";
    start(drawing, 18);
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::PrintToString(row.at));
        tap(slot(row.booster));
        ASSERT_TRUE(playScene().isPropTouchBegan());
        const Vec2 point = row.at.row < 9 ? cell(row.at) : cell({0, 0}) + Vec2(-500, 0);
        EXPECT_EQ(level().preTriggerProp(point), row.isTarget);
        EXPECT_EQ(lightedCells(), row.lit);
        tap(slot(row.booster));
        expectBarAtRest();
    }
}

TEST_F(Boosters, TheFirecrackerClearsTheBlockAroundItsCellAndNoMoreOnACorner) {
    start(quietBoard(), 7);
    qova_MapLayer& board = play_->board();
    std::vector<WeakPtr<qova_GameObj>> block;
    for (const Place at : std::initializer_list<Place>{{0, 0}, {0, 1}, {1, 0}, {1, 1}})
        block.emplace_back(play_->at(at));
    const WeakPtr<qova_GameObj> outside = play_->at({2, 2});
    qova_GamePropObj* firecracker =
        qova_GamePropObj::create(qova_GamePropData::getInstance()->GetPropByKey("B"));
    firecracker->setMapLayer(&board);
    level().addChild(firecracker, 600);
    ASSERT_TRUE(firecracker->triggerPropSkill(cell({0, 0})));
    user().setIsPropUsed(true);
    ASSERT_TRUE(waitUntil([] { return !user().getIsPropUsed(); }, 6));
    play_->rest();
    for (const auto& piece : block) EXPECT_TRUE(!piece || !piece->isOnBoard());
    EXPECT_TRUE(outside && outside->isOnBoard());
}

TEST_F(Boosters, TheBottleShufflesEveryPieceAndLeavesNoneInside) {
    start(quietBoard(), 12);
    std::multiset<std::string> before;
    for (const Place at : play_->board().places()) before.insert(play_->symbolAt(at));
    fire(kBottle, {2, 2});
    // The invariants of the rest have it that every piece is back on its cell, seen and at full size.
    std::multiset<std::string> after;
    for (const Place at : play_->board().places()) after.insert(play_->symbolAt(at));
    if (level().score == 0) {
        EXPECT_EQ(after, before);
    }
    EXPECT_TRUE(static_cast<qova_MoveMode&>(*play_->board().removeLogic).shuffleList.empty());
    EXPECT_EQ(user().GetPropCnt(kBottle), 2);
    expectBarAtRest();
}

// The board's turn waits while the bottle holds its pieces; whatever else comes over a cell meanwhile, each
// piece that is poured out has a cell of its own, none is left inside and none comes back from elsewhere.
TEST_F(Boosters, ThePourGivesEachPieceACellOfItsOwnWhateverChangedMeanwhile) {
    struct Case {
        const char* name;
        // On the piece that left that cell, while it is inside.
        std::function<void(qova_MapLayer&, qova_GameObj&)> change;
        bool isBackInItsCell;
    };
    const Case cases[] = {
        {"its cell iced over",
         [](qova_MapLayer& board, qova_GameObj& piece) {
             board.addAttachment(piece.place(), UniqueIdentifier::GenerateSubjoinUID("I", "0", "0"),
                                 boardZ::kAttachment);
         },
         true},
        {"it gave its cell to another",
         [](qova_MapLayer& board, qova_GameObj& piece) {
             const Place at = piece.place();
             piece.RemoveGameObj();
             board.addPiece(at, pieceIdentifier("B"));
         },
         false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        start(quietBoard(), 12);
        const Place changed{1, 1};
        const WeakPtr<qova_GameObj> piece = play_->at(changed);
        tap(slot(kBottle));
        tap(cell({2, 2}));
        ASSERT_TRUE(waitUntil(
            [&] { return !play_->rules().shuffleList.empty() && !busy::withMoves(play_->board()); }, 3))
            << "all inside";
        row.change(play_->board(), *piece);
        const WeakPtr<qova_GameObj> inItsCell = play_->at(changed);

        ASSERT_TRUE(waitUntil([&] { return play_->rules().shuffleList.empty(); }, 3)) << "poured";
        if (row.isBackInItsCell) {
            EXPECT_EQ(play_->at(changed), piece.get()) << "it may not be moved";
        } else {
            EXPECT_TRUE(!piece || !piece->isOnBoard()) << "it is back";
            EXPECT_EQ(play_->at(changed), inItsCell.get()) << "the newcomer is not the bottle's";
        }
        ASSERT_TRUE(waitUntil([] { return !user().getIsPropUsed(); }, 6));
        play_->rest();
        expectBarAtRest();
    }
}

// Pieces that an attachment spared keep their places in the line that lay across. Flying into the bottle, the
// one of each pair that stands nearer the bottle gets there first, from the left as from the right.
TEST_F(Boosters, OfALineThatLayAcrossThePieceNearerTheBottleFliesInFirst) {
    start(quietBoard(), 12);
    const Place pairs[][2] = {{{0, 0}, {0, 1}}, {{4, 4}, {4, 3}}};
    std::vector<std::pair<WeakPtr<qova_GameObj>, WeakPtr<qova_GameObj>>> farAndNear;
    for (const auto& [far, near] : pairs) {
        const int farFirst = far.col < near.col ? 0 : 1;
        for (const Place at : {far, near}) {
            qova_GameObj& piece = *play_->at(at);
            piece.setRemoveCount(2);
            piece.setRemoveNumType(1);
            piece.setRemoveNum(at == far ? farFirst : 1 - farFirst);
        }
        farAndNear.emplace_back(play_->at(far), play_->at(near));
    }

    tap(slot(kBottle));
    tap(cell({2, 2}));
    // The frame on which each got there.
    std::map<const qova_GameObj*, int> arrived;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& pair : farAndNear) {
                for (const qova_GameObj* piece : {pair.first.get(), pair.second.get()}) {
                    if (glm::distance(piece->position(), user().getBottleMouth1()) < 1)
                        arrived.try_emplace(piece, frames);
                }
            }
            return arrived.size() == 4;
        },
        3));
    for (const auto& [far, near] : farAndNear) {
        SCOPED_TRACE(::testing::PrintToString(near->place()));
        EXPECT_LT(arrived[near.get()], arrived[far.get()]);
    }
    ASSERT_TRUE(waitUntil([] { return !user().getIsPropUsed(); }, 6));
    play_->rest();
    expectBarAtRest();
}

TEST_F(Boosters, TheWandTakesEveryPieceOfTheAimedKindOnceAndPlaysOnce) {
    start(quietBoard(), 18);
    listenFor({note::kProp3Step3, note::kClearPropMask});
    fire(kWand, {0, 0});
    EXPECT_EQ(play_->board().countPieces("A"), 0);
    EXPECT_THAT(takeHeard(), testing::ElementsAre(note::kProp3Step3, note::kClearPropMask));
    wait(3);
    EXPECT_THAT(takeHeard(), testing::IsEmpty());
    EXPECT_EQ(user().GetPropCnt(kWand), 1);
    expectBarAtRest();
}

// The wand's picture stands on the middle cell of the board, on the shipped shape and on one twice as wide
// as it is tall.
TEST_F(Boosters, TheWandStandsOnTheMiddleCell) {
    for (const BoardShape& shape : kMiddleCells) {
        SCOPED_TRACE(::testing::PrintToString(shape.middle));
        Rows board = blankBoard(shape.rows, shape.cols);
        board.front().replace(0, 1, "A");
        start({.board = board}, 18);
        tap(slot(kWand));
        ASSERT_TRUE(playScene().isPropTouchBegan());
        tap(cell({0, 0}));
        qova_GamePropObj* wand = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (Node* child : level().children()) {
                    auto* shown = dynamic_cast<qova_GamePropObj*>(child);
                    if (shown && shown != level().getDragItem() && !shown->wasRemoved()) wand = shown;
                }
                return wand != nullptr;
            },
            2));
        EXPECT_EQ(wand->booster().key, "D");
        EXPECT_EQ(wand->worldPosition(), cell(shape.middle));
        ASSERT_TRUE(waitUntil([] { return !user().getIsPropUsed(); }, 6));
        play_->rest();
    }
}

// The booster is paid for when it is fired, so a request that finds pieces on their way waits for them.
TEST_F(Boosters, ARequestThatFindsTheBoardBusyActsOnceItIsStill) {
    start(quietBoard(), 7);
    qova_GameObj& falling = *play_->at({4, 4});
    falling.run(delay(0.5f), actionTag::kMove);
    const WeakPtr<qova_GameObj> aimed = play_->at({1, 2});
    play_->rules().UseGameProp({.key = "A", .type = 1, .row = 1, .col = 2});
    tick();
    EXPECT_TRUE(aimed && aimed->isOnBoard() && !aimed->getIsNeedRemove());
    EXPECT_FALSE(aimed->hasAction(actionTag::kMove)) << "it shakes while the board is busy";
    play_->rest();
    EXPECT_TRUE(!aimed || !aimed->isOnBoard());
}

TEST_F(Boosters, AnEmptySlotOpensTheShopWhichSellsAPackForGold) {
    start(quietBoard(), 7);
    user().SetPropCnt(kMallet, 0);
    level().updatePropStatus();
    EXPECT_TRUE(slot(kMallet).findNode("game_btn_add")->isVisible());
    EXPECT_FALSE(slot(kMallet).findNode("game_circle")->isVisible());
    listenFor({note::kOpenShop, note::kGoldModify, note::kPurchaseProp});

    // Closed without buying.
    tap(slot(kMallet));
    ASSERT_NE(openShop(), nullptr);
    EXPECT_FALSE(playScene().isTouchEnabled());
    EXPECT_EQ(named("label_prop_cost").isVisible(), true);
    wait(1);
    tap(named("common_btn_close"));
    wait(1);
    EXPECT_EQ(openShop(), nullptr);
    expectBarAtRest();

    // Too little gold: the gold shop, over the booster shop, sells a pack.
    user().SetUserGold(14);
    tap(slot(kMallet));
    ASSERT_NE(openShop(), nullptr);
    EXPECT_EQ(static_cast<Text&>(named("label_prop_cost")).text(), "15");
    EXPECT_EQ(static_cast<Text&>(named("label_prop_cnt")).text(), "*3");
    wait(1);
    tap(named("btn_prop_purchase"));
    EXPECT_THAT(takeHeard(), testing::ElementsAre(note::kOpenShop));
    EXPECT_EQ(user().GetUserGold(), 14);
    EXPECT_FALSE(openShop()->isVisible());
    EXPECT_EQ(user().openDialogStack.size(), 1);
    wait(1);
    java.takeCalls();
    tap(named("shop_btn_buy_1"));
    EXPECT_THAT(java.takeCalls(), testing::Contains(R"(callLaunchPurchaseFlow("com.larvisto.free.1"))"));
    native::paySucc("com.larvisto.free.1");
    EXPECT_EQ(user().GetUserGold(), 39);
    takeHeard();
    pressKey(Key::Back);
    wait(1);
    ASSERT_TRUE(openShop()->isVisible());
    EXPECT_EQ(user().openDialogStack.size(), 1);
    const LogCapture log;
    tap(named("btn_prop_purchase"));
    EXPECT_THAT(takeHeard(),
                testing::ElementsAre(note::kGoldModify, std::string(note::kPurchaseProp) + ":1"));
    EXPECT_EQ(user().GetUserGold(), 39 - 15);
    EXPECT_EQ(user().GetPropCnt(kMallet), 3);
    EXPECT_THAT(log.notes, testing::Contains("analytics: buy(1, 3, 5)"));
    tick();
    EXPECT_EQ(openShop(), nullptr);

    // The pack of three is shown over the level and flies into its slot; the slot counts
    // it when it lands.
    const Node* pack = level().findChild(3 * 100 + kMallet);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->children().size(), 1);
    EXPECT_EQ(dynamic_cast<const Label&>(*pack->children().front()).text(), "*3");
    EXPECT_EQ(user().openDialogStack.size(), 1);
    EXPECT_FALSE(slot(kMallet).findNode("game_circle")->isVisible());
    wait(0.9f);
    EXPECT_EQ(level().findChild(3 * 100 + kMallet), pack);
    ASSERT_TRUE(waitUntil([&] { return level().findChild(3 * 100 + kMallet) == nullptr; }, 2));
    EXPECT_TRUE(user().openDialogStack.empty());
    EXPECT_TRUE(slot(kMallet).findNode("game_circle")->isVisible());
    EXPECT_EQ(slot(kMallet).findNode<Text>("game_prop_label")->text(), "3");
    EXPECT_FALSE(slot(kMallet).findNode("game_btn_add")->isVisible());
    expectBarAtRest();
    wait(2);
    fire(kMallet, {1, 2});
    EXPECT_EQ(user().GetPropCnt(kMallet), 2);
}

// The player opened the shop as they open the pause dialog: while it stands over a timed level, and the gold
// shop over it, the clock holds and nothing ends the level. However the shop goes, the clock runs on from
// where it stood, and the second visit holds it as the first did.
TEST_F(Boosters, WhileAShopStandsOverATimedLevelItsClockHolds) {
    struct Case {
        const char* name;
        int gold;
        std::function<void()> takeDown;
    };
    const auto buyGold = [this] {
        tap(named("btn_prop_purchase"));
        wait(1);
        EXPECT_EQ(openShop()->isVisible(), false);
        const int left = level().timeLeft;
        wait(10);
        EXPECT_EQ(level().timeLeft, left) << "under the gold shop";
        tap(named("shop_btn_buy_1"));
        native::paySucc("com.larvisto.free.1");
    };
    const Case cases[] = {
        {"closed", 0, [this] { tap(named("common_btn_close")); }},
        {"a purchase", 100, [this] { tap(named("btn_prop_purchase")); }},
        {"the gold shop closed, then the shop", 0,
         [&, this] {
             buyGold();
             pressKey(Key::Back);
             wait(1);
             ASSERT_TRUE(openShop()->isVisible());
             const int left = level().timeLeft;
             wait(10);
             EXPECT_EQ(level().timeLeft, left) << "back over the shop";
             tap(named("common_btn_close"));
         }},
        {"a purchase after the gold shop", 0,
         [&, this] {
             buyGold();
             tap(*scene().findChild(dialogTag::kGoldShop)->findNode("common_btn_close"));
             wait(1);
             tap(named("btn_prop_purchase"));
         }},
    };
    Drawing drawing = quietBoard();
    drawing.mode = LevelMode::Time;
    drawing.limit = 25;
    start(drawing, 7);
    const std::vector<playtest::Swap> legal = playtest::legalSwaps(play_->board());
    ASSERT_FALSE(legal.empty());
    play_->swap(legal.front().from, legal.front().to);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        user().SetUserGold(row.gold);
        user().SetPropCnt(kMallet, 0);
        level().updatePropStatus();
        play_->rest();
        tap(slot(kMallet));
        ASSERT_NE(openShop(), nullptr);
        wait(1);
        const int left = level().timeLeft;
        ASSERT_GT(left, 5);
        wait(left + 5.0f);
        EXPECT_EQ(level().timeLeft, left);
        EXPECT_FALSE(level().isLimitReached);
        EXPECT_EQ(scene().findChild(dialogTag::kContinue), nullptr);

        row.takeDown();
        wait(1);
        EXPECT_EQ(openShop(), nullptr);
        EXPECT_TRUE(playScene().takesMoves());
        const int after = level().timeLeft;
        EXPECT_LE(left - after, 1);
        wait(3);
        EXPECT_GE(after - level().timeLeft, 2) << "the clock runs again";
        EXPECT_LE(after - level().timeLeft, 3);
    }
    ASSERT_TRUE(waitUntil([this] { return scene().findChild(dialogTag::kContinue) != nullptr; }, 30));
    EXPECT_EQ(level().timeLeft, 0);
}

// The shop is told its booster by a code whose last digit is the booster; only the four boosters are for
// sale.
TEST_F(Boosters, TheShopSellsOnlyTheFourBoostersWhateverCodeItIsGiven) {
    struct Case {
        int code;
        int booster;  // 0: nothing for sale
        std::string price;
    };
    for (const auto& [code, booster, price] : {Case{3004, kWand, "30"}, Case{3000, 0, ""}, Case{3005, 0, ""},
                                               Case{3009, 0, ""}, Case{-3001, 0, ""}}) {
        SCOPED_TRACE(code);
        start(quietBoard(), 7);
        user().SetUserGold(100);
        std::vector<int> stock;
        for (int id = 0; id <= 9; ++id) stock.push_back(user().GetPropCnt(id));
        listenFor({note::kGoldModify, note::kPurchaseProp});
        const LogCapture log;

        playScene().setTouchEnabled(false);
        auto* shop = qova_PropStoreLayer::create();
        playScene().addChild(shop, 500);
        shop->updatePropInfo(code);
        for (int number = 1; number <= 4; ++number)
            EXPECT_EQ(named(fmt::format("Image_prop_{}", number)).isVisible(), number == booster) << number;
        EXPECT_EQ(static_cast<Text&>(named("label_prop_cost")).text(), price);
        wait(1);
        tap(named("btn_prop_purchase"));
        tick();
        if (booster == 0) {
            EXPECT_THAT(takeHeard(), testing::IsEmpty());
            EXPECT_EQ(user().GetUserGold(), 100);
            for (int id = 0; id <= 9; ++id) EXPECT_EQ(user().GetPropCnt(id), stock[id]) << id;
            EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr(std::to_string(code))));
            ASSERT_EQ(openShop(), shop) << "it stays until it is closed";
            tap(named("common_btn_close"));
            wait(1);
        } else {
            EXPECT_EQ(user().GetUserGold(), 70);
            EXPECT_EQ(user().GetPropCnt(booster), stock[booster] + 3);
        }
        EXPECT_EQ(openShop(), nullptr);
        EXPECT_TRUE(playScene().isTouchEnabled());
        takeHeard();
    }
}

// The pack's dim counts as a dialog. A level left before the pack has flown, by an answer from the store that
// comes just as the player quits, must not leave it counted, or the map would ignore its back key.
TEST_F(Boosters, ALevelLeftWhileABoughtPackIsShownLeavesNoDialogOpen) {
    start(quietBoard(), 7);
    notifications().post(note::kPurchaseProp, kMallet);
    tick();
    ASSERT_NE(level().findChild(3 * 100 + kMallet), nullptr);
    EXPECT_EQ(user().openDialogStack.size(), 1);
    director().replaceScene(Scene::create());
    tick();
    EXPECT_TRUE(user().openDialogStack.empty());
}

}  // namespace
}  // namespace test
