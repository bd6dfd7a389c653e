// The booster and pet-skill object on its own: the pet slot's energy bar, and the bird, which waits for its
// pieces instead of acting.
#include "Classes/app/Notes.h"
#include "Classes/board/qova_GamePropObj.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using namespace engine;

// A pet that borrows the mallet's look, so that it needs no art of its own.
PetSkillData petLike(std::string skill) {
    PetSkillData pet;
    pet.id = 1009;
    pet.armatureName = "mallet";
    pet.armatureFile = "OBJ/mallet/mallet.ExportJson";
    pet.skillType = std::move(skill);
    pet.chargeMovement = pet.idleMovement = pet.fullMovement = pet.resetMovement = "mallet_Strike";
    return pet;
}

class GamePropObjTest : public GameStage {
protected:
    static ProgressBar& bar(const qova_GamePropObj& pet) {
        for (Node* child : pet.children())
            if (auto* found = dynamic_cast<ProgressBar*>(child)) return *found;
        throw std::runtime_error("no energy bar");
    }
    static std::string label(const qova_GamePropObj& pet) {
        return dynamic_cast<Label&>(*bar(pet).children().front()).text();
    }
};

TEST_F(GamePropObjTest, TheEnergyBarCountsUpToItsMostAndNoFurther) {
    Play play(*this, {.board = {"A B C", "B C A", "C A B"}});
    qova_GamePropObj* pet = qova_GamePropObj::create(petLike("A"));
    scene().addChild(pet);
    pet->InitPetProgress(3);
    EXPECT_EQ(label(*pet), " 0/ 3");

    struct Step {
        bool quiet;
        int energy;
        const char* label;
        float percent;
    };
    // Quiet, the last unit fills the bar without the fanfare, which would need the selected pet's art.
    const Step steps[] = {
        {true, 1, " 1/ 3", 33}, {true, 2, " 2/ 3", 66}, {true, 3, " 3/ 3", 100}, {false, 3, " 3/ 3", 100}};
    for (const Step& step : steps) {
        pet->UpProgress(step.quiet);
        EXPECT_EQ(pet->getEnergy(), step.energy);
        EXPECT_EQ(label(*pet), step.label);
        EXPECT_EQ(bar(*pet).percent(), step.percent);
    }
    EXPECT_TRUE(pet->isPetPropAble());
    EXPECT_EQ(director().runningScene()->findChild(qova_GamePropObj::kActivateTag), nullptr);

    pet->resetProgress();
    EXPECT_EQ(pet->getEnergy(), 0);
    EXPECT_EQ(label(*pet), " 0/ 3");
    EXPECT_FALSE(pet->isPetPropAble());

    qova_GamePropObj* uncharged = qova_GamePropObj::create(petLike("A"));
    scene().addChild(uncharged);
    uncharged->InitPetProgress(0);
    uncharged->UpProgress(false);
    EXPECT_EQ(uncharged->getEnergy(), 0);
    EXPECT_EQ(label(*uncharged), " 0/ 0");
}

TEST_F(GamePropObjTest, TheBirdNeverActsAtOnceButWaitsAndThenIsUsed) {
    Play play(*this, {.board = {"A B C", "B C A", "C A B"}});
    listenFor({note::kPetBirdStep1, note::kPetBirdUsed});
    for (int release = 0; release < 2; ++release) {
        qova_GamePropObj* bird = qova_GamePropObj::create(petLike("D"));
        bird->setMapLayer(&play.board());
        scene().addChild(bird);
        const WeakPtr<qova_GamePropObj> kept(bird);
        EXPECT_FALSE(bird->triggerPetPropSkill(play.board().toWorld(play.board().positionOfItem(1, 1))));
        tick();
        EXPECT_FALSE(kept);
    }
    EXPECT_THAT(takeHeard(), testing::ElementsAre(note::kPetBirdStep1, note::kPetBirdUsed));
    EXPECT_FALSE(user().getpropBirdSelected());
}

// The bottle, the rabbit and the horse take the whole board, so they stand on its middle cell wherever they
// are dropped: on a tall board, and on one twice as wide as it is tall.
TEST_F(GamePropObjTest, TheBottleTheRabbitAndTheHorseStandOnTheMiddleCell) {
    for (const BoardShape& shape : kMiddleCells) {
        SCOPED_TRACE(::testing::PrintToString(shape.middle));
        Play play(*this, {.board = blankBoard(shape.rows, shape.cols)});
        qova_MapLayer& board = play.board();
        const Vec2 dropped = board.toWorld(board.positionOfItem(0, 0));
        const Vec2 middle = board.positionOfItem(shape.middle);

        qova_GamePropObj* bottle =
            qova_GamePropObj::create(qova_GamePropData::getInstance()->GetPropByKey("C"));
        bottle->setMapLayer(&board);
        board.addChild(bottle);
        ASSERT_TRUE(bottle->triggerPropSkill(dropped));
        EXPECT_EQ(bottle->target().row, shape.middle.row);
        EXPECT_EQ(bottle->target().col, shape.middle.col);
        EXPECT_EQ(bottle->position(), middle);
        EXPECT_EQ(user().getBottleMouth1().x, middle.x);
        bottle->removeFromParent();

        for (const int id : {1002, 1003}) {
            SCOPED_TRACE(id);
            qova_GamePropObj* pet =
                qova_GamePropObj::create(qova_PetData::SharedPetData()->getPetSkillDataByIndex(id));
            pet->setMapLayer(&board);
            board.addChild(pet);
            pet->createDragItem();
            const WeakPtr<qova_GamePropObj> kept(pet);
            ASSERT_TRUE(pet->triggerPetPropSkill(dropped));
            // The rabbit hops there; its animation lasts longer than the hop.
            wait(0.9f);
            ASSERT_TRUE(kept);
            EXPECT_EQ(pet->position(), middle);
            pet->removeFromParent();
        }
    }
}

}  // namespace
}  // namespace test
