/*
 * Runs particle emitters described by small JSON files and checks where particles are drawn, how
 * many live and when an emitter is done. The emitter helper writes the file, loads it and places
 * the result in the middle of the lowest left cell. Tests then advance time in fixed steps and
 * compare drawn cells or counts with values worked out by hand.
 */
#include "engine/scene/Particles.h"

#include "engine/core/Generator.h"
#include "engine/scene/Art.h"
#include "tests/support/DrawnStage.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using test::IsColour;
using test::Pattern;
using testing::ElementsAre;
using testing::HasSubstr;

class ParticlesTest : public test::DrawnStage {
protected:
    ParticlesTest() { test::writePicture(resources, "fx/spark.png", {10, 10}); }

    Particles* emitter(const std::string& members) {
        // A fresh number for each file means that no emitter can be given an earlier file's
        // content.
        const std::string file = "fx/" + std::to_string(++files_) + ".plist";
        // The picture's path is relative to the file itself, so ./spark.png is found in fx.
        resources.write(file, R"({"picture": "./spark.png", )" + members + "}");
        return add(Particles::create(file), {5, 5});
    }

private:
    int files_ = 0;
};

TEST_F(ParticlesTest, FlyAsTheirFileSays) {
    // Angle 0 points up and 90 to the right. Gravity 40 moves a particle 40 / 2 = 20 units in a
    // second. Speed 200 with drag 10 comes to rest after 200 / 10 = 20, while gravity 200 against
    // drag 20 settles at a speed of 10. Half way through a life of 2 the scale is 3, so the
    // picture spans -10 to 20, and the middle colour shows.
    const std::pair<std::string, Pattern> cases[] = {
        {R"("angle": 90, "speed": 20)", {"...", "...", "..W"}},
        {R"("angle": 0, "speed": 10, "gravity": [40, 0])", {"...", "..W", "..."}},
        {R"("angle": 0, "speed": 200, "drag": 10)", {"W..", "...", "..."}},
        {R"("gravity": [200, 0], "drag": 20)", {"...", "...", ".W."}},
        {R"("startScale": 1, "endScale": 5)", {"...", "WW.", "WW."}},
        {R"("colours": ["#ff0000", "#00ff00", "#0000ff"])", {"...", "...", "G.."}},
    };
    for (const auto& [members, afterASecond] : cases) {
        scene().removeAllChildren();
        emitter(R"("burst": 1, "life": 2, )" + members);
        tick(10, 0.1f);
        EXPECT_EQ(patternAt({}, 3, 3), afterASecond) << members;
    }
}

// Half way through its life a particle has opacity 50, and two added together brighten the
// backdrop by 100. The emitter must keep its picture while unused art is forgotten.
TEST_F(ParticlesTest, FadeOverTheirLifeAndMayAddUp) {
    emitter(R"("burst": 2, "life": 1, "blend": "add", "opacities": [100, 0])");
    forgetUnusedArt();
    tick(5, 0.1f);
    EXPECT_THAT(pixelAt({5, 5}), IsColour(kBackdrop.r + 100, kBackdrop.g + 100, kBackdrop.b + 100));
}

// The particle is born at x = 5 before the emitter moves to 25. With trails it stays behind;
// otherwise it is carried along.
TEST_F(ParticlesTest, FollowTheirEmitterUnlessTheyTrail) {
    for (const bool trails : {false, true}) {
        scene().removeAllChildren();
        Particles* particles = emitter(R"("burst": 1, "life": 2)");
        particles->setTrails(trails);
        tick();
        particles->setPosition({25, 5});
        tick();
        EXPECT_EQ(patternAt({}, 3, 1), Pattern{trails ? "W.." : "..W"});
    }
}

TEST_F(ParticlesTest, AreDoneInTheSameFrameDrawnOrNotAndLeaveTheGamesChanceAlone) {
    const Generator untouched = generator();
    const auto framesUntilGone = [&](Draw draw) {
        // The same seed gives both runs the same lives, so the frame counts can differ only
        // through drawing.
        effectsGenerator().seed(7);
        const WeakPtr<Particles> particles =
            emitter(R"("burst": 3, "rate": 30, "duration": 0.5, "life": [0.4, 0.8])");
        particles->setRemovesWhenDone(true);
        int frames = 0;
        // The weak pointer turns null once the emitter has removed itself. The limit of 200 keeps
        // the loop finite if that never happens.
        for (; particles && frames < 200; ++frames) director().tick(test::kFrame, draw);
        return frames;
    };
    const int drawn = framesUntilGone(Draw::Yes);
    EXPECT_EQ(framesUntilGone(Draw::No), drawn);
    // Emission lasts 0.5 seconds and the last life 0.4 to 0.8, so the end falls between 0.9 and
    // 1.3 seconds: 54 to 78 frames at sixty a second.
    EXPECT_GE(drawn, 54);
    EXPECT_LE(drawn, 78);
    // The copy was taken before any effect ran. Drawing equal numbers from both shows that effects
    // use a generator of their own.
    EXPECT_EQ(generator().next(), Generator(untouched).next());
}

TEST_F(ParticlesTest, AnEndlessStreamKeepsItsRateAndItsBoundAndRestsOutsideTheScene) {
    // Held by a RefPtr because it is taken out of the scene and put back later.
    const RefPtr<Particles> steady = emitter(R"("rate": 25, "duration": -1, "life": 2)");
    Particles* flood = emitter(R"("rate": 10000, "duration": -1, "life": 100)");
    EXPECT_FALSE(steady->isDone());
    tick(10, 0.1f);
    EXPECT_EQ(flood->count(), kMostParticles);
    // Outside the scene neither births nor ageing go on, so the 25 particles of the first second
    // are still there. Back inside, the count settles at rate times life, 25 * 2 = 50.
    steady->removeFromParent();
    tick(10, 0.1f);
    EXPECT_EQ(steady->count(), 25);
    add(steady.get());
    tick(30, 0.1f);
    EXPECT_EQ(steady->count(), 50);
}

// One bad member spoils the whole file, even if the rest is valid. An unknown name such as colors
// is an error too, and a wrong list entry is reported with its index.
TEST_F(ParticlesTest, AFileWithAMistakeIsRefusedWholeAndDoneAtOnce) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("burst": 5)", "life: missing"},
        {R"("burst": 5, "life": [0, 1])", "life: expected more than 0"},
        {R"("life": 1, "burst": 1000000)", "burst: expected 0 to 1000"},
        {R"("life": 1, "rate": -1)", "rate: expected"},
        {R"("life": 1, "speed": [1, 2, 3])", "speed: expected a list of 2"},
        {R"("life": 1, "opacities": [0, 256])", "opacities[1]"},
        {R"("life": 1, "burst": 5, "colors": [])", "colors: unknown member"},
        {R"("life": )", "line 1"},
    };
    for (const auto& [members, reason] : cases) {
        test::LogCapture log;
        const WeakPtr<Particles> particles = emitter(members);
        // A refused emitter counts as done from the start, so with this set a single tick is
        // enough to remove and free it.
        particles->setRemovesWhenDone(true);
        tick();
        EXPECT_FALSE(particles) << members;
        EXPECT_THAT(log.problems, ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(claimMisses(), ElementsAre(HasSubstr("particles fx/")));
    }
}

}  // namespace
