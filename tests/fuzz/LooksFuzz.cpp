// What the engine reads for looks: a layout or scene file, an animation file of armatures, or a particle
// file, as the first byte says. Each is read, put on the stage, and its clips or movements played out.
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureLibrary.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Timeline.h"
#include "tests/fuzz/Harness.h"

namespace {

using namespace engine;

constexpr const char* kLayout = "UI/fuzz/fuzz.json";
constexpr const char* kAnimations = "OBJ/fuzz/fuzz.ExportJson";
constexpr const char* kParticles = "Particle/fuzz/fuzz.plist";

// Long enough for a clip to loop, short enough for a fuzzer.
void playFor(test::Rig& rig, float seconds) {
    rig.wait(seconds);
}

// The names that a reader would be asked for are those in the file; a file that is not JSON has none.
std::vector<std::string> membersOf(const Json& json) {
    std::vector<std::string> names;
    if (json.isObject()) {
        for (const auto& [name, value] : json.members()) names.push_back(name);
    }
    return names;
}

void layout(test::Rig& rig, std::string_view input) {
    Node* root = loadLayout(kLayout);
    if (!root) return;
    rig.scene().addChild(root);
    const JsonDocument document = JsonDocument::parse(input);
    Timeline& timeline = Timeline::of(*root);
    for (const std::string& clip : membersOf(document.root()["clips"])) {
        timeline.play(clip);
        playFor(rig, 0.5f);
        timeline.showFrame(clip, 3);
    }
    playLayoutAction(fileNameOf(kLayout), "fuzz");
    playFor(rig, 0.2f);
    root->removeFromParent();
}

void animations(test::Rig& rig, std::string_view input) {
    armatures().forget(kAnimations);
    armatures().load(kAnimations);
    const JsonDocument document = JsonDocument::parse(input);
    for (const auto& [name, armature] : document.root()["armatures"].membersIfAny()) {
        if (!armatures().find(name)) continue;
        Armature* figure = rig.add(Armature::create(name), {360, 640});
        for (const std::string& movement : membersOf(armature["movements"])) {
            figure->play(movement);
            playFor(rig, 0.5f);
        }
        figure->removeFromParent();
    }
    armatures().forget(kAnimations);
}

void particles(test::Rig& rig) {
    rig.add(Particles::create(kParticles), {360, 640})->setName("fuzz");
    playFor(rig, 1);
    rig.scene().findChild("fuzz")->removeFromParent();
    rig.tick();
    particleEffects().forgetUnused();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::Rig& rig = fuzz::rig();
    std::string_view input = fuzz::text(data, size);
    switch (fuzz::takeByte(input) % 3) {
        case 0:
            fuzz::write(kLayout, input);
            layout(rig, input);
            break;
        case 1:
            fuzz::write(kAnimations, input);
            animations(rig, input);
            break;
        default: fuzz::write(kParticles, input); particles(rig);
    }
    rig.tick(2);
    fuzz::forgetMisses();
    return 0;
}
