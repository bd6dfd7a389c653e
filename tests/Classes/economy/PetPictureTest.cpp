// The four pets as the play screen shows them: each movement that their table, the pet slot and the bird's
// skill name, and the events that the pet object waits for. With PELLIWICK_PICTURES set to a folder, each
// movement is saved there as pets_MOVEMENT.png, the four pets side by side.
#include <cstdlib>
#include <filesystem>

#include "Classes/data/qova_ConfigData.h"
#include "Classes/economy/qova_PetData.h"
#include "engine/animation/Armature.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "tests/Classes/support/Play.h"
#include "tests/support/DrawnStage.h"

namespace test {
namespace {

using namespace engine;

class PetPicture : public DrawnStage {};

constexpr int kPets[] = {1001, 1002, 1003, 1004};

struct Shown {
    const char* picture;
    // The movement of each pet's own armature, or of its demo.
    std::string (*movement)(const PetSkillData&);
    bool isDemo = false;
};

std::string prefixed(const PetSkillData& pet, std::string_view suffix) {
    return pet.armatureName + std::string(suffix);
}

const Shown kShown[] = {
    {"standby", [](const PetSkillData& pet) { return pet.idleMovement; }},
    {"charge", [](const PetSkillData& pet) { return pet.chargeMovement; }},
    {"full", [](const PetSkillData& pet) { return pet.fullMovement; }},
    {"reset", [](const PetSkillData& pet) { return pet.resetMovement; }},
    {"activate", [](const PetSkillData& pet) { return prefixed(pet, "_Activate"); }},
    {"selected", [](const PetSkillData& pet) { return prefixed(pet, "_Selected"); }},
    {"demo", [](const PetSkillData& pet) { return prefixed(pet, "_demo_Loop"); }, true},
};

TEST_F(PetPicture, EveryPetPlaysWhatTheGameAsksOfIt) {
    loadGame();
    const Size screen = director().visibleSize();
    for (const Shown& shown : kShown) {
        SCOPED_TRACE(shown.picture);
        director().replaceScene(Scene::create());
        tick();
        scene().addChild(ColourLayer::create(Colour{27, 88, 97}));
        std::vector<Armature*> pets;
        for (int i = 0; const int id : kPets) {
            const PetSkillData& pet = qova_PetData::SharedPetData()->getPetSkillDataByIndex(id);
            Armature* armature =
                Armature::create(shown.isDemo ? pet.armatureName + "_demo" : pet.armatureName);
            armature->setPosition({screen.width * (0.14f + 0.24f * i++), screen.height / 2});
            armature->setScale(1.5f);
            armature->play(shown.movement(pet));
            scene().addChild(armature);
            pets.push_back(armature);
        }
        tick(20);
        if (const char* folder = std::getenv("PELLIWICK_PICTURES")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(screenshot().savePng(std::filesystem::path(folder) /
                                             fmt::format("pets_{}.png", shown.picture)));
        }
        for (Armature* pet : pets) EXPECT_TRUE(pet->hasMovement(pet->movement())) << pet->movement();
    }
}

TEST_F(PetPicture, TheBirdFliesAndEachDemoIsConfigured) {
    loadGame();
    Armature* bird =
        Armature::create(qova_PetData::SharedPetData()->getPetSkillDataByIndex(1004).armatureName);
    scene().addChild(bird);
    EXPECT_TRUE(bird->hasMovement("bird_Fly"));
    for (const int id : kPets) {
        for (const std::string& key : qova_PetData::SharedPetData()->getPetSkillDataByIndex(id).demoList) {
            const std::string demo = qova_ConfigData::SharedConfigData()->getValueByKey(key, "");
            EXPECT_NE(demo.find(';'), std::string::npos) << key;
        }
    }
}

// The pet object goes back to standby at "to_standby1", and takes the activation off the screen at "end".
TEST_F(PetPicture, TheMovementsThatEndHandTheirEventsOn) {
    loadGame();
    for (const int id : kPets) {
        const PetSkillData& pet = qova_PetData::SharedPetData()->getPetSkillDataByIndex(id);
        for (const auto& [movement, event] :
             {std::pair{pet.chargeMovement, "to_standby1"}, std::pair{pet.resetMovement, "to_standby1"},
              std::pair{prefixed(pet, "_Activate"), "end"}}) {
            Armature* armature = Armature::create(pet.armatureName);
            scene().addChild(armature);
            std::vector<std::string> heard;
            armature->setFrameHandler(
                {armature, [&heard](Armature&, const std::string& name) { heard.push_back(name); }});
            armature->play(movement);
            wait(3);
            EXPECT_EQ(heard, std::vector<std::string>{event}) << movement;
            armature->removeFromParent();
        }
    }
}

}  // namespace
}  // namespace test
