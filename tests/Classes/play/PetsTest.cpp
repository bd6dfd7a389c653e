// The pets on the play screen, played through real touches: a pet charges with the player's matches, is
// picked in its slot once full, and dropped on the board; the bird takes two pieces and swaps them, or is
// called off. Whichever way a pick ends, the slot is as it was and the board takes moves again.
#include "Classes/app/Notes.h"
#include "Classes/data/qova_ComboData.h"
#include "Classes/rules/Busy.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"
#include "tools/playtest/Player.h"

namespace test {
namespace {

using namespace engine;

constexpr int kSquirrel = 1001;
constexpr int kRabbit = 1002;
constexpr int kHorse = 1003;
constexpr int kBird = 1004;

constexpr int kPickedTag = 3016;
constexpr int kSparksTag = 3017;
constexpr int kBirdDimTag = 10012;
constexpr int kFirstBirdTag = 100001;
constexpr int kBirdFlightTag = 123;

// No line anywhere, and a move of the Bs keeps the board from being dealt anew.
Drawing quietBoard() {
    return {.board = {"A ? ? A ?", "? ? A ? ?", "B B ? B ?", "? ? ? ? A", "? ? ? ? ?"}};
}

class Pets : public GameStage {
protected:
    Play& start(const Drawing& drawing, int pet) {
        user().SetUnlockLevel(7, true);
        playtest::choosePet(pet);
        play_.emplace(*this, drawing, Play::Host::PlayScene);
        return *play_;
    }
    qova_GameLayer& level() { return play_->level(); }
    qova_GameScene& playScene() { return *play_->board().gameScene; }
    qova_GamePropObj& pet() { return *level().getPetProp(); }
    Node& slotPanel() { return *pet().parent(); }
    Vec2 cell(Place at) { return play_->board().toWorld(play_->board().positionOfItem(at)); }
    Vec2 petSlot() { return pet().armature()->worldBounds().centre(); }

    void charge() {
        while (!pet().isPetPropAble()) pet().UpProgress(true);
    }
    // Picked, and its light has given way to its own picked look.
    void pick() {
        tap(petSlot());
        ASSERT_TRUE(playScene().isPropTouchBegan());
        ASSERT_TRUE(waitUntil([&] { return slotPanel().findChild(kSparksTag) != nullptr; }, 2));
        EXPECT_FALSE(pet().isVisible());
        EXPECT_TRUE(level().isPetSelected()) << "the picked look keeps the light's tag";
    }
    // Dropped on a cell, and over: its animation has ended and the board is still. Answers how many pieces it
    // struck, before any cascade that they set off.
    int useAt(Place at) {
        tap(cell(at));
        EXPECT_EQ(pet().getEnergy(), 0) << "spent";
        const auto marked = [&] {
            int count = 0;
            for (const qova_GameObj& piece : play_->board().objMatrix)
                count += piece.getIsNeedRemove() || piece.getIsRemoveing();
            return count;
        };
        EXPECT_TRUE(waitUntil([&] { return marked() > 0; }, 6));
        const int struck = marked();
        EXPECT_TRUE(waitUntil([] { return !user().getIsPropUsed(); }, 6));
        play_->rest();
        return struck;
    }

    // With the board at rest, its invariants hold too.
    void expectSlotAtRest() {
        play_->rest();
        EXPECT_EQ(level().findChild(kBirdDimTag), nullptr) << "the bird's dim";
        EXPECT_EQ(level().findChild("toContinueLabel"), nullptr);
        for (const int tag : {kFirstBirdTag, kFirstBirdTag + 1}) EXPECT_EQ(level().findChild(tag), nullptr);
        EXPECT_EQ(slotPanel().findChild(kPickedTag), nullptr);
        EXPECT_EQ(slotPanel().findChild(kSparksTag), nullptr);
        EXPECT_TRUE(pet().isVisible());
        EXPECT_EQ(level().getDragItem(), nullptr);
        EXPECT_FALSE(playScene().isPropTouchBegan());
        EXPECT_FALSE(user().getpropBirdSelected());
        EXPECT_FALSE(user().getIsPropUsed());
        for (const qova_GameGrid& square : play_->board().gridMatrix) EXPECT_FALSE(square.isGridSelected());
        EXPECT_TRUE(playScene().takesMoves());
    }
    std::optional<Play> play_;
};

TEST_F(Pets, APetChargesWithMatchesAndCannotBePickedBeforeItIsFull) {
    start(quietBoard(), kSquirrel);
    EXPECT_EQ(pet().getEnergy(), 0);
    play_->swap({2, 3}, {2, 2});
    EXPECT_EQ(pet().getEnergy(), 1) << "a move's first match";
    tap(petSlot());
    EXPECT_FALSE(playScene().isPropTouchBegan());
    expectSlotAtRest();
}

// A cascade of three matches, as the board reports it: its first match and its later ones charge the pet, and
// the cheer comes once, when the count is reported again at rest, from the table's row for one less.
TEST_F(Pets, EveryMatchOfACascadeChargesThePetAndTheCheerComesOnceAtTheEnd) {
    start(quietBoard(), kSquirrel);
    qova_RemoveLogic& rules = *play_->board().removeLogic;
    const std::string cheerOfThree = qova_ComboData::sharedComboData()->getComboData(2).movement;
    ASSERT_FALSE(cheerOfThree.empty());
    const auto cheer = [&]() -> const Armature* {
        for (const Node* child : level().children()) {
            const auto* armature = dynamic_cast<const Armature*>(child);
            if (armature && armature->isVisible() && armature->movement() == cheerOfThree) return armature;
        }
        return nullptr;
    };
    rules.isNewMove = true;
    for (int match = 0; match < 3; ++match) rules.ObjCombo();
    EXPECT_EQ(rules.comboCount, 3);
    EXPECT_EQ(pet().getEnergy(), 3);
    EXPECT_EQ(cheer(), nullptr);

    rules.isNewMove = true;
    rules.PlayCombo();
    EXPECT_EQ(pet().getEnergy(), 3) << "the count said again charges nothing";
    EXPECT_NE(cheer(), nullptr);
}

TEST_F(Pets, APickUndoneWhileItsLightStillPlaysLeavesThePetAsItWas) {
    start(quietBoard(), kRabbit);
    charge();
    tap(petSlot());
    ASSERT_NE(slotPanel().findChild(kPickedTag), nullptr) << "the light";
    tap(petSlot());
    wait(1);
    EXPECT_TRUE(pet().isPetPropAble());
    expectSlotAtRest();
}

TEST_F(Pets, ASquirrelAimedAtWhatRefusesItStaysPickedAndKeepsItsCharge) {
    Drawing drawing = quietBoard();
    drawing.board[4] = "? ? H ? ?";
    start(drawing, kSquirrel);
    charge();
    pick();
    tap(cell({4, 2}));
    tap(cell({2, 2}) + Vec2(0, 2000));
    wait(1);
    EXPECT_TRUE(level().isPetSelected());
    EXPECT_TRUE(pet().isPetPropAble());
    EXPECT_EQ(play_->symbolAt({4, 2}), "H");
    tap(petSlot());
    expectSlotAtRest();
    EXPECT_TRUE(pet().isPetPropAble());
}

struct Skill {
    int pet;
    Drawing drawing;
    Place aim;
    int least, most;  // pieces that go
};

TEST_F(Pets, EachPetIsPickedDroppedAndSpentForItsEffect) {
    const Skill skills[] = {
        {kSquirrel, quietBoard(), {1, 2}, 1, 1},
        {kRabbit, quietBoard(), {2, 2}, 3, 4},
        {kHorse, {.board = {"A ? G A ?", "? ? A ? ?", "B B ? B ?", "? G ? ? A", "? ? ? ? ?"}}, {2, 2}, 2, 2},
    };
    for (const Skill& skill : skills) {
        SCOPED_TRACE(skill.pet);
        start(skill.drawing, skill.pet);
        charge();
        const WeakPtr<qova_GameObj> aimed = play_->at(skill.aim);
        pick();
        const int struck = useAt(skill.aim);
        EXPECT_GE(struck, skill.least);
        EXPECT_LE(struck, skill.most);
        if (skill.pet == kSquirrel) {
            EXPECT_TRUE(!aimed || !aimed->isOnBoard());
        }
        if (skill.pet == kHorse) {
            EXPECT_THAT(play_->pieces(), testing::Each(testing::Not(testing::HasSubstr("G"))))
                << "both crates";
        }
        expectSlotAtRest();
    }
}

// The skill comes at the end of the pet's animation; if the board is still busy then, it waits.
TEST_F(Pets, ASkillThatFindsTheBoardBusyStillTakesItsPiece) {
    start(quietBoard(), kSquirrel);
    charge();
    const WeakPtr<qova_GameObj> aimed = play_->at({1, 2});
    pick();
    tap(cell({1, 2}));
    qova_GameObj* elsewhere = play_->at({4, 4});
    elsewhere->run(delay(3), actionTag::kMove);
    ASSERT_TRUE(waitUntil([] { return !user().getIsPropUsed(); }, 6));
    EXPECT_EQ(pet().getEnergy(), 0);
    EXPECT_TRUE(aimed && aimed->isOnBoard()) << "not while the board is busy";
    play_->rest();
    EXPECT_TRUE(!aimed || !aimed->isOnBoard());
    expectSlotAtRest();
}

TEST_F(Pets, TheBirdSwapsTheTwoPiecesThatThePlayerTouches) {
    start(quietBoard(), kBird);
    charge();
    pick();
    ASSERT_NE(level().findChild(kBirdDimTag), nullptr)
        << "released on the bar, the bird waits for its pieces";
    EXPECT_NE(level().findChild(kFirstBirdTag), nullptr);
    EXPECT_NE(level().findChild(kFirstBirdTag + 1), nullptr);
    EXPECT_NE(level().findChild("toContinueLabel"), nullptr);
    wait(1);

    const WeakPtr<qova_GameObj> first = play_->at({0, 0});
    const WeakPtr<qova_GameObj> second = play_->at({4, 2});
    const int movesBefore = level().movesLeft;
    tap(cell({0, 0}));
    tap(cell({0, 0}));
    EXPECT_EQ(user().getbirdSelectedObjPos().size(), 1u) << "the same piece twice is one target";
    tap(cell({4, 2}));
    ASSERT_TRUE(user().getBirdStep3()) << "the birds are on their way";
    tap(*scene().findNode("bird_close"));
    ASSERT_TRUE(waitUntil([] { return !user().getpropBirdSelected(); }, 6)) << "too late to call them off";
    play_->rest();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->place(), (Place{4, 2}));
    EXPECT_EQ(second->place(), (Place{0, 0}));
    EXPECT_EQ(level().movesLeft, movesBefore) << "the bird's swap costs no move";
    EXPECT_EQ(pet().getEnergy(), 0);
    wait(1);
    expectSlotAtRest();
}

// While the two birds rise from the slot, or fly to their pieces, the board takes no target.
TEST_F(Pets, TheBirdTakesNoPieceWhileItsBirdsAreInFlight) {
    start(quietBoard(), kBird);
    charge();
    pick();
    const auto isFlying = [&] {
        return level().findChild(kFirstBirdTag)->hasAction(kBirdFlightTag) ||
               level().findChild(kFirstBirdTag + 1)->hasAction(kBirdFlightTag);
    };
    ASSERT_TRUE(isFlying());
    tap(cell({0, 0}));
    EXPECT_TRUE(user().getbirdSelectedObjPos().empty()) << "still rising";

    ASSERT_TRUE(waitUntil([&] { return !isFlying(); }, 2));
    tap(cell({0, 0}));
    EXPECT_EQ(user().getbirdSelectedObjPos().size(), 1u);
}

TEST_F(Pets, TheBirdCalledOffKeepsItsCharge) {
    enum class Off { CloseButton, SecondRelease };
    for (const Off off : {Off::CloseButton, Off::SecondRelease}) {
        SCOPED_TRACE(static_cast<int>(off));
        start(quietBoard(), kBird);
        charge();
        pick();
        ASSERT_TRUE(waitUntil([&] { return !level().areBirdsFlying(); }, 2)) << "the birds are up";
        const WeakPtr<qova_GameObj> chosen = play_->at({0, 0});
        tap(cell({0, 0}));
        ASSERT_EQ(user().getbirdSelectedObjPos().size(), 1u);
        if (off == Off::CloseButton) {
            Node* close = scene().findNode("bird_close");
            ASSERT_NE(close, nullptr);
            tap(*close);
        } else {
            tap(petSlot());  // undoes the pick, and the bird still waits
            tap(petSlot());
        }
        play_->rest();
        EXPECT_TRUE(pet().isPetPropAble()) << "the charge is kept";
        EXPECT_TRUE(user().getbirdSelectedObjPos().empty());
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->place(), (Place{0, 0}));
        expectSlotAtRest();
    }
}

}  // namespace
}  // namespace test
