// Boosters and pets reached for on a board that has no move, while it waits to be dealt anew, while its
// pieces shrink, and in the frames before the deal. Whatever the moment, the board comes to rest whole: every
// piece on a cell of its own, none left over and none lost.
#include "Classes/rules/Busy.h"
#include "engine/action/Actions.h"
#include "engine/core/Generator.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"
#include "tools/playtest/Invariants.h"
#include "tools/playtest/Player.h"

namespace test {
namespace {

using namespace engine;

constexpr int kBottle = 3;
constexpr int kBird = 1004;

// Each row and each column holds five colours, so no swap lines up three; a deal can.
Drawing deadBoard() {
    return {.board = {"A B C D E", "C D E A B", "E A B C D", "B C D E A", "D E A B C"}};
}

enum class Moment {
    // As soon as the board is seen to have no move.
    AtOnce,
    // Late in the half second before the pieces shrink, so that the booster comes while they shrink.
    LateInTheWait,
    // With the pieces shrunk away, in the frames before they are dealt.
    BeforeTheDeal,
};

struct Case {
    Moment moment;
    int framesPerSecond;
};

constexpr const char* kMomentNames[] = {"AtOnce", "LateInTheWait", "BeforeTheDeal"};

void PrintTo(const Case& row, std::ostream* out) {
    *out << kMomentNames[static_cast<int>(row.moment)] << " at " << row.framesPerSecond << " fps";
}

class DeadBoard : public GameStage, public ::testing::WithParamInterface<Case> {
protected:
    Play& start(const Drawing& drawing, int pet = 0) {
        frameTime = 1.0f / GetParam().framesPerSecond;
        user().SetUnlockLevel(18, true);
        playtest::choosePet(pet);
        play_.emplace(*this, drawing, Play::Host::PlayScene);
        return *play_;
    }
    qova_GameLayer& level() { return play_->level(); }
    Node& slot(int booster) { return *scene().findNode(fmt::format("Panel_game_cell_{}", booster)); }
    Vec2 cell(Place at) { return play_->board().toWorld(play_->board().positionOfItem(at)); }

    bool isShrunkAway() {
        return play_->board().objMatrix.any([](const qova_GameObj& piece) {
            return piece.scale().x < 0.01f;
        }) && !busy::withMoves(play_->board());
    }
    // Until the moment of the case has come.
    void waitForTheMoment() {
        ASSERT_TRUE(waitUntil([&] { return play_->rules().isReshuffling; }, 2)) << "the board has a move";
        switch (GetParam().moment) {
            case Moment::AtOnce: return;
            case Moment::LateInTheWait: return wait(0.3f);
            case Moment::BeforeTheDeal: ASSERT_TRUE(waitUntil([&] { return isShrunkAway(); }, 2));
        }
    }

    // Every piece that was on the board is on it now, on its own cell, or has been taken by a line.
    void expectNoneLost(const std::vector<RefPtr<qova_GameObj>>& pieces) {
        for (const RefPtr<qova_GameObj>& piece : pieces) {
            EXPECT_TRUE(piece->isOnBoard() || piece->getIsRemove())
                << "the piece from " << ::testing::PrintToString(piece->place()) << " is lost";
        }
    }
    // Tapped until the bird takes it, as a player would once its birds are up. Answers the piece that it
    // took.
    WeakPtr<qova_GameObj> chooseForTheBird(Place at) {
        const std::size_t chosen = user().getbirdSelectedObjPos().size();
        const bool isTaken = waitUntil(
            [&] {
                if (level().areBirdsFlying()) return false;
                tap(cell(at));
                return user().getbirdSelectedObjPos().size() > chosen;
            },
            5);
        EXPECT_TRUE(isTaken) << ::testing::PrintToString(at);
        return play_->at(at);
    }
    // Until the bottle is done and every piece that went in has landed again. Answers the cells that pieces
    // left for the bottle and that were dealt elsewhere, lined up or struck before they landed.
    std::set<std::string> watchTheBottle(const std::vector<RefPtr<qova_GameObj>>& pieces) {
        const std::vector<RefPtr<qova_GameObj>>& inside = play_->rules().shuffleList;
        const auto isInside = [&](const qova_GameObj& piece) {
            return std::ranges::find(inside, &piece) != inside.end();
        };
        std::map<const qova_GameObj*, Place> cellsLeft;
        const auto isOut = [&](const qova_GameObj& piece) {
            return !cellsLeft.contains(&piece) || (!isInside(piece) && !piece.hasAction(actionTag::kMove));
        };
        std::set<std::string> taken;
        const bool isDone = waitUntil(
            [&] {
                // The lines that the deal made go first, and the bottle takes a board without one.
                if (cellsLeft.empty() && !inside.empty()) {
                    EXPECT_THAT(playtest::brokenOn(play_->board()),
                                ::testing::Not(::testing::Contains(::testing::HasSubstr("in a line"))))
                        << "a line went into the bottle";
                }
                for (const RefPtr<qova_GameObj>& piece : inside)
                    cellsLeft.try_emplace(piece.get(), piece->place());
                for (const RefPtr<qova_GameObj>& piece : pieces) {
                    if (isOut(*piece)) continue;
                    const Place left = cellsLeft.at(piece.get());
                    if (piece->getIsNeedRemove() || piece->getIsRemoveing() || !piece->isOnBoard() ||
                        (isInside(*piece) && piece->place() != left))
                        taken.insert(::testing::PrintToString(left));
                }
                return !user().getIsPropUsed() &&
                       std::ranges::all_of(pieces, [&](const auto& piece) { return isOut(*piece); });
            },
            10);
        EXPECT_TRUE(isDone);
        EXPECT_FALSE(cellsLeft.empty()) << "nothing went in";
        return taken;
    }
    std::vector<RefPtr<qova_GameObj>> piecesNow() {
        std::vector<RefPtr<qova_GameObj>> pieces;
        for (qova_GameObj& piece : play_->board().objMatrix) pieces.emplace_back(&piece);
        return pieces;
    }

    std::optional<Play> play_;
};

TEST_P(DeadBoard, TheBottleGivesBackEveryPieceItTookEachToACellOfItsOwn) {
    // Each its own deal and its own pour.
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        generator().seed(seed);
        start(deadBoard());
        user().SetPropCnt(kBottle, 3);
        const std::vector<RefPtr<qova_GameObj>> before = piecesNow();
        waitForTheMoment();
        tap(slot(kBottle));
        ASSERT_TRUE(play_->board().gameScene->isPropTouchBegan());
        tap(cell({2, 2}));
        ASSERT_TRUE(user().getIsPropUsed());

        const std::set<std::string> taken = watchTheBottle(before);
        EXPECT_THAT(taken, ::testing::IsEmpty()) << "taken from the bottle";
        play_->rest();
        expectNoneLost(before);
        EXPECT_EQ(user().GetPropCnt(kBottle), 2);
    }
}

// The boosters and pets that strike: whatever they take goes the usual way, and the rest is dealt or stays.
TEST_P(DeadBoard, WhatStrikesLeavesTheBoardWhole) {
    struct Use {
        const char* name;
        int booster;  // or a pet
        Place aim;
    };
    const Use uses[] = {{"mallet", 1, {1, 2}},
                        {"wand", 4, {1, 2}},
                        {"squirrel", 1001, {1, 2}},
                        {"rabbit", 1002, {2, 2}},
                        {"horse", 1003, {2, 2}}};
    for (const Use& use : uses) {
        SCOPED_TRACE(use.name);
        const bool isPet = use.booster > 1000;
        start(deadBoard(), isPet ? use.booster : 0);
        const std::vector<RefPtr<qova_GameObj>> before = piecesNow();
        if (isPet) {
            qova_GamePropObj& pet = *level().getPetProp();
            while (!pet.isPetPropAble()) pet.UpProgress(true);
        }
        waitForTheMoment();
        if (isPet) {
            tap(level().getPetProp()->armature()->worldBounds().centre());
        } else {
            tap(slot(use.booster));
        }
        ASSERT_TRUE(play_->board().gameScene->isPropTouchBegan());
        tap(cell(use.aim));
        ASSERT_TRUE(user().getIsPropUsed());
        ASSERT_TRUE(waitUntil([] { return !user().getIsPropUsed(); }, 10));
        play_->rest();
        expectNoneLost(before);
    }
}

// The pieces that the player picked trade places, not whichever the deal has put on their cells since.
TEST_P(DeadBoard, TheBirdSwapsThePiecesThatThePlayerChose) {
    start(deadBoard(), kBird);
    qova_GamePropObj& pet = *level().getPetProp();
    while (!pet.isPetPropAble()) pet.UpProgress(true);
    waitForTheMoment();
    tap(pet.armature()->worldBounds().centre());
    ASSERT_TRUE(user().getpropBirdSelected());

    const Place one{0, 0}, other{4, 4};
    const WeakPtr<qova_GameObj> first = chooseForTheBird(one);
    const WeakPtr<qova_GameObj> second = chooseForTheBird(other);
    ASSERT_TRUE(waitUntil([] { return !user().getpropBirdSelected(); }, 5));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->place(), other);
    EXPECT_EQ(second->place(), one);
    play_->rest();
    EXPECT_FALSE(play_->board().objMatrix.any([](const qova_GameObj& piece) { return piece.getIsSelect(); }))
        << "a piece still looks chosen";
}

std::string nameOf(const ::testing::TestParamInfo<Case>& row) {
    return fmt::format("{}{}fps", kMomentNames[static_cast<int>(row.param.moment)],
                       row.param.framesPerSecond);
}

INSTANTIATE_TEST_SUITE_P(At, DeadBoard,
                         ::testing::Values(Case{Moment::AtOnce, 60}, Case{Moment::LateInTheWait, 60},
                                           Case{Moment::BeforeTheDeal, 60}, Case{Moment::AtOnce, 10},
                                           Case{Moment::LateInTheWait, 10}, Case{Moment::BeforeTheDeal, 10}),
                         nameOf);

}  // namespace
}  // namespace test
