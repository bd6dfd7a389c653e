/*
 * Walks the folder of baked resources, opens each file in the way its extension calls for, and
 * puts whatever yields a node on the stage for one frame. Animations and sounds are only loaded,
 * as they yield no node here.
 */
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundDevice.h"
#include "engine/io/Json.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "tests/support/DrawnStage.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

struct ShippedResourcesTest : test::DrawnStage {
    // Null for a file that shows nothing.
    static Node* open(const fs::path& file) {
        const std::string path = file;
        const std::string kind = file.extension();
        if (kind == ".ExportJson") armatures().load(path);
        if (kind == ".ogg") audio().preloadEffect(path);
        if (kind == ".png" || kind == ".jpg") return Sprite::create(path);
        if (kind == ".fnt") return Label::create("Pelliwick 120;3000", path);
        if (kind == ".ttf") return Label::createFromFace("Pelliwick", path, 40);
        if (kind == ".plist") return Particles::create(path);
        // A .json file counts as a layout only if it has a root member; other JSON is still parsed
        // by this check, so broken syntax is met as well.
        if (kind == ".csb" || (kind == ".json" && JsonDocument::load(path).root()["root"].exists())) {
            return loadLayout(path);
        }
        return nullptr;
    }
};

// The stage fails the test on any miss.
TEST_F(ShippedResourcesTest, TheEngineCanReadAndDrawEverythingThatIsBaked) {
    // SDL reads the variable when it opens its audio, so it must be set first; the dummy driver
    // needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = openSoundDevice();
    ASSERT_TRUE(device);
    audio().setOutput(device.get());

    int shown = 0;
    for (const auto& entry : fs::recursive_directory_iterator(test::bakedResources())) {
        Node* node = open(entry.path().lexically_relative(test::bakedResources()));
        if (!node) continue;
        add(node, {10, 10});
        tick();
        node->removeFromParent();
        ++shown;
    }
    // Without this, a folder with nothing to show would pass.
    EXPECT_GT(shown, 0);
}

}  // namespace
