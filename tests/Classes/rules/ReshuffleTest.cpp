// A board without a move is dealt anew, with what may not move left where it is.
#include "Classes/app/Tags.h"
#include "Classes/rules/Moves.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"
#include "tools/playtest/Invariants.h"

namespace test {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

class Reshuffle : public GameStage {
protected:
    // Measures a piece against its own scale factor: with a factor of 0.9 it counts as shrunk
    // below 0.89, and the 0.01 absorbs rounding. Pieces being removed are left out, so that only
    // the shrinking before a deal is seen.
    static bool isShrunk(const qova_GameObj* piece) {
        return piece && !piece->getIsRemoveing() && piece->scale().x < piece->getScaleFactor() - 0.01f;
    }
    static bool anyShrunk(const Play& play) {
        return play.board().objMatrix.any([](const qova_GameObj& piece) { return isShrunk(&piece); });
    }
    // Waits for the flag to go either way, so it serves for the start of a reshuffle as well as
    // for its end.
    bool waitForShuffle(const Play& play, bool isOn) {
        return waitUntil([&] { return play.rules().isReshuffling == isOn; }, 3);
    }
};

// The plain pieces of the drawing offer no move.
TEST_F(Reshuffle, DealsOnlyThePlainPiecesThatMayMoveAndLeavesAMove) {
    Play play(*this, {.board = {"? ? ? ? CQ",  //
                                "? ?- ? ? ?",  //
                                "? ? X ? ?",   //
                                "? ? ? ? ?",   //
                                "Ia ? ? ? H"},
                      .attachments = {"I . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}});
    // The places that must not be dealt: the iced piece in the corner, the CQ, the X, the Ia and
    // the H. The piece drawn as ?- is not among them and has to be dealt with the rest.
    const std::vector<Place> kept{{0, 0}, {0, 4}, {2, 2}, {4, 0}, {4, 4}};
    std::map<std::string, qova_GameObj*> keepers;
    std::vector<std::string> dealt;
    for (const Place at : play.board().places()) {
        if (std::ranges::find(kept, at) != kept.end()) {
            // Kept by address, so that a piece of the same look put in its place would still be
            // noticed.
            keepers[fmt::format("{},{}", at.row, at.col)] = play.at(at);
        } else {
            dealt.push_back(play.symbolAt(at));
        }
    }

    ASSERT_TRUE(waitForShuffle(play, true));
    bool hasKeeperShrunk = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            // Sampled at every check and gathered with |=, because a shrink would be over again by
            // the time the reshuffle ends.
            for (const Place at : kept) hasKeeperShrunk |= isShrunk(play.at(at));
            return !play.rules().isReshuffling;
        },
        3));
    EXPECT_FALSE(hasKeeperShrunk);
    std::vector<std::string> nowDealt;
    for (const Place at : play.board().places()) {
        const auto keeper = keepers.find(fmt::format("{},{}", at.row, at.col));
        if (keeper != keepers.end()) {
            EXPECT_EQ(play.at(at), keeper->second) << keeper->first;
        } else {
            nowDealt.push_back(play.symbolAt(at));
        }
    }
    // Compared without regard to order: the deal may move the pieces about, but may not add, lose
    // or recolour one.
    EXPECT_THAT(nowDealt, UnorderedElementsAreArray(dealt));

    play.rest();
    EXPECT_TRUE(findMove(play.board()));
}

TEST_F(Reshuffle, ABoardThatNoDealCanSaveIsLost) {
    // Six pieces of six kinds: no arrangement of them can bring three alike into a line, so every
    // deal fails.
    Play play(*this, {.board = {"ABC", "DEF"}}, Play::Host::PlayScene);
    ASSERT_TRUE(waitUntil([&] { return scene().findChild(dialogTag::kContinue) != nullptr; }, 20));
    EXPECT_FALSE(play.rules().isReshuffling);
    EXPECT_THAT(playtest::brokenOn(play.board()), IsEmpty()) << "the pieces are back in full";

    wait(2);
    EXPECT_FALSE(anyShrunk(play)) << "it does not try again behind the dialog";
}

// Every piece is held under ice, and nothing may be dealt: waiting would hold the player for ever.
TEST_F(Reshuffle, ABoardWithNothingToDealIsLostAsItIs) {
    Play play(*this, {.board = {"ABC", "DEF"}, .attachments = {"I I I", "I I I"}}, Play::Host::PlayScene);
    const Rows before = play.pieces();
    bool hasShrunk = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            // Looked at before the dialog is searched for, so the frame in which the dialog
            // appears is covered too.
            hasShrunk |= anyShrunk(play);
            return scene().findChild(dialogTag::kLose) != nullptr;
        },
        20));
    EXPECT_FALSE(hasShrunk);
    EXPECT_EQ(play.pieces(), before);
    EXPECT_EQ(scene().findChild(dialogTag::kContinue), nullptr) << "more moves would not mend it";
}

// A reshuffle is announced some time before the pieces shrink. Each case changes the board within
// that pause, and the pieces must then keep their full size.
TEST_F(Reshuffle, WaitsNoLongerForABoardThatHasChangedMeanwhile) {
    struct Case {
        const char* name;
        std::function<void(Play&)> change;
    };
    const Case cases[] = {
        {"a piece is still going",
         [](Play& play) {
             play.at({2, 2})->RemoveObj(SkillType::None);
         }},
        {"two specials side by side",
         [](Play& play) {
             play.at({2, 2})->ChangeObjSkillType(SkillType::Row);
             play.at({2, 3})->ChangeObjSkillType(SkillType::Column);
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Play play(*this, {.board = {"?????", "?????", "?????"}});
        ASSERT_TRUE(waitForShuffle(play, true));
        // Long enough to be well into the pause, yet before the first piece shrinks; a later
        // change would meet a deal already begun.
        wait(0.45f);
        row.change(play);

        bool hasShrunk = false;
        // The condition never holds, so this runs for the full 0.3 seconds and looks for a shrink
        // all the while. Its result says nothing and is not checked.
        waitUntil(
            [&] {
                hasShrunk |= anyShrunk(play);
                return false;
            },
            0.3f);
        EXPECT_FALSE(hasShrunk);
        play.rest();
    }
}

TEST_F(Reshuffle, DealsWithoutAPieceThatWentWhileTheOthersShrank) {
    Play play(*this, {.board = {"?????", "?????", "?????"}});
    // Waits for a shrunken piece and not for the flag, which goes up earlier, since the piece has
    // to leave after the shrinking has begun.
    ASSERT_TRUE(waitUntil([&] { return anyShrunk(play); }, 3));
    // Late enough that it is still going when the deal is due.
    wait(0.45f);
    // A weak pointer, because the piece may be destroyed before the check below. It then reads as
    // null, which equals no piece's address, so the check holds whether the piece has been freed
    // or merely taken off.
    const engine::WeakPtr<qova_GameObj> gone(play.at({1, 2}));
    gone->RemoveObj(SkillType::None);

    ASSERT_TRUE(waitForShuffle(play, false));
    EXPECT_FALSE(play.board().objMatrix.any([&](const qova_GameObj& piece) { return &piece == gone.get(); }));
    play.rest();
    EXPECT_TRUE(findMove(play.board()));
}

}  // namespace
}  // namespace test
