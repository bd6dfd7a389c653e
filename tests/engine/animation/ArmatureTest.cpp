/*
 * Writes a small animation file, plays its movements and checks the poses and the order in which
 * handlers hear of events. At normal speed a plain tick advances a movement by one frame. Later
 * tests cover pausing, handlers that act on their own armature, data that has been forgotten,
 * missing names and broken files. The handlers record into one shared list, which tests clear when
 * they want to hear only what follows.
 */
#include "engine/animation/Armature.h"

#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using test::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

struct ArmatureTest : test::Stage {
    ArmatureTest() {
        // The body rests at (0, 5) with scale 2, and the tracks work on top of that: positions are
        // added and scales multiplied. The idle movement has no tracks, so it shows the resting
        // pose.
        resources.write("frog.ExportJson", R"({"armatures": {"frog": {
            "bounds": [-20, -10, 40, 50],
            "bones": [{"name": "body", "position": [0, 5], "scale": 2}],
            "movements": {
                "hop": {"length": 12, "events": [[0, "off"], [3, "top"], [4, "croak"], [12, "down"]],
                        "tracks": {"body": {"position": [[0, [0, 0]], [12, [60, 0]]],
                                            "scale": [[0, 1], [12, [1, 3], "quadIn"]]}}},
                "idle": {"length": 2, "loop": true, "events": [[1, "blink"]]}}}}})");
        armatures().load("frog.ExportJson");
        frog = add(Armature::create("frog"));
    }

    void listen() {
        frog->setMovementHandler([this](Armature&, MovementEvent event, const std::string& movement) {
            // The event's value is the index here, so the names must stand in the order of the
            // MovementEvent enumerators.
            const char* names[] = {":start", ":complete", ":loop"};
            heard.push_back(movement + names[static_cast<int>(event)]);
        });
        frog->setFrameHandler([this](Armature&, const std::string& event) { heard.push_back(event); });
    }

    Armature* frog;
    std::vector<std::string> heard;
};

TEST_F(ArmatureTest, StartGoesAtOnceToTheHandlerOfThatMoment) {
    listen();
    frog->play("idle");
    EXPECT_THAT(heard, ElementsAre("idle:start"));

    heard.clear();
    // With no movement handler at the moment of play, the start of hop is lost; the handler set
    // afterwards hears the complete but no late start.
    frog->setMovementHandler(nullptr);
    frog->play("hop");
    listen();
    tick(12);
    EXPECT_THAT(heard, ElementsAre("off", "top", "croak", "down", "hop:complete"));
}

TEST_F(ArmatureTest, EventsFireOnceEachAndInOrderAcrossALongFrame) {
    frog->play("hop");
    listen();
    // A frame of one second covers all 12 frames of hop at once, yet its events must come in
    // order; the second long frame must add nothing.
    tick(2, 1);
    EXPECT_THAT(heard, ElementsAre("off", "top", "croak", "down", "hop:complete"));

    heard.clear();
    frog->play("idle");
    // Five frames run through a loop of two: blink falls on frames 1, 3 and 5, and the loop ends
    // on 2 and 4.
    tick(1, 5.0f / 60);
    EXPECT_THAT(heard, ElementsAre("idle:start", "blink", "idle:loop", "blink", "idle:loop", "blink"));
}

TEST_F(ArmatureTest, WhatAHandlerDoesDecidesWhatIsStillDelivered) {
    const struct {
        std::function<void()> onTop;
        std::vector<std::string> rest;
    } cases[] = {
        {[&] { listen(); }, {"croak", "down", "hop:complete"}},
        {[&] { listen(), frog->stop(); }, {}},
        {[&] { listen(), frog->play("hop"); }, {"hop:start"}},
        {[&] { listen(), frog->removeFromParent(); }, {}},
    };
    for (const auto& row : cases) {
        frog = add(Armature::create("frog"));
        frog->play("hop");
        frog->setFrameHandler([&](Armature&, const std::string& event) {
            if (event == "top") row.onTop();
        });
        heard.clear();
        // One row removes the armature from inside its own handler; this reference keeps it alive
        // for the rest of the tick and for the removal below.
        const RefPtr<Armature> held = frog;
        tick(1, 1);
        EXPECT_EQ(heard, row.rest);
        frog->removeFromParent();
    }
}

TEST_F(ArmatureTest, AnEndedMovementHoldsItsLastFrameAndIsNotPlayingInItsComplete) {
    frog->play("hop");
    // Left empty until the handler runs, so a complete that never came would not pass for false.
    std::optional<bool> playing;
    frog->setMovementHandler([&](Armature& armature, auto&&...) { playing = armature.isPlaying(); });
    // Half way through hop the position track gives 30. The quadIn scale has gained a quarter of
    // the way from 1 to 3, which is 1.5, and the resting scale of 2 makes it 3.
    tick(6);
    EXPECT_THAT(frog->poseOf("body").position, IsNear(Vec2(30, 5)));
    EXPECT_THAT(frog->poseOf("body").scale, IsNear(Vec2(2, 3)));
    wait(1);
    EXPECT_EQ(playing, false);
    EXPECT_THAT(frog->poseOf("body").position, IsNear(Vec2(60, 5)));

    frog->play("idle");
    EXPECT_THAT(frog->poseOf("body").position, IsNear(Vec2(0, 5)));
}

TEST_F(ArmatureTest, PausesOnAFrameAndGoesOnAtItsSpeed) {
    frog->play("hop");
    listen();
    // Jumps straight to frame 4, a third of the way, so x is 20 and the events of frames 0 and 3
    // are skipped. The event on frame 4 itself waits until the movement resumes.
    frog->pauseAt(4);
    wait(1);
    EXPECT_THAT(frog->poseOf("body").position, IsNear(Vec2(20, 5)));
    frog->setSpeed(2);
    frog->resumeMovement();
    // Eight frames are left, which take four ticks at double speed.
    tick(4);
    EXPECT_THAT(heard, ElementsAre("croak", "down", "hop:complete"));
}

TEST_F(ArmatureTest, AHandlerEndsWithItsOwner) {
    int events = 0;
    Node* owner = add(Node::create());
    // The handler is tied to the owner node, so once that is removed only one of hop's four events
    // has been counted.
    frog->setFrameHandler({owner, [&](Armature&, const std::string&) { ++events; }});
    frog->play("hop");
    owner->removeFromParent();
    wait(1);
    EXPECT_EQ(events, 1);
}

TEST_F(ArmatureTest, ForgettingItsFileDoesNotHarmALiveArmature) {
    frog->play("idle");
    armatures().forget("frog.ExportJson");
    EXPECT_EQ(armatures().find("frog"), nullptr);
    // A movement started after forgetting still plays, so the armature must hold on to its data by
    // itself.
    frog->play("hop");
    wait(1);
    EXPECT_THAT(frog->poseOf("body").position, IsNear(Vec2(60, 5)));
    EXPECT_EQ(frog->bounds(), (Rect{{-20, -10}, {40, 50}}));
}

TEST_F(ArmatureTest, WhatIsMissingIsLoggedOnceAndCompletesInTheNextFrame) {
    test::LogCapture log;
    // The second round must add no further log line, but its complete must come all the same, so
    // that code waiting for it goes on. Even a looping request completes once.
    for (int i = 0; i < 2; ++i) {
        frog->play("fly", Looping::Yes);
        listen();
        heard.clear();
        tick(3);
        EXPECT_THAT(heard, ElementsAre("fly:complete"));
        EXPECT_FALSE(Armature::create("toad")->isPlaying());
    }
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("frog/fly"), HasSubstr("toad")));
    EXPECT_THAT(claimMisses(), ElementsAre("movement frog/fly", "armature toad"));
}

TEST_F(ArmatureTest, ABrokenFileIsRefusedWholeWithOneLine) {
    // Wraps a clip as movement m of an armature whose only bone is a, which is why a track for b
    // has no bone.
    const auto withMovement = [](const std::string& clip) {
        return R"("bones": [{"name": "a"}], "movements": {"m": )" + clip + "}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {R"("bones": [)", "line 1"},
        {R"("bones": 3)", "armatures.bad.bones: expected a list"},
        {R"("bones": [{"name": "a", "parent": "a"}])", "bones[0].parent: no earlier bone"},
        {R"("bones": [{"name": "a", "picture": 7}])", "bones[0].picture: expected a text"},
        {R"("bones": [{"name": "a", "postion": [1, 2]}])", "bones[0].postion: unknown member"},
        {withMovement(R"({"length": 0, "loop": true})"), "m.length: a clip lasts"},
        {withMovement(R"({"length": 5, "events": [[6, "late"]]})"), "events[0][0]: the frame lies outside"},
        {withMovement(R"({"length": 5, "tracks": {"b": {}}})"), "tracks.b: no bone"},
        {withMovement(R"({"length": 5, "tracks": {"a": {"scale": [[3, 1], [2, 1]]}}})"), "frames must rise"},
        {withMovement(R"({"length": 5, "tracks": {"a": {"scale": [[3, 1, "wobbly"]]}}})"), "no such ease"},
    };
    // The first row leaves a list open and breaks the JSON itself, so it is reported by line; the
    // others parse and are reported by the path of the offending member.
    for (const auto& [content, reason] : cases) {
        test::LogCapture log;
        // The sound armature comes first in the file, so not finding it afterwards shows that
        // nothing is kept from a file with a later error.
        resources.write("bad.ExportJson",
                        R"({"armatures": {"good": {"bones": []}, "bad": {)" + content + "}}}");
        armatures().load("bad.ExportJson");
        EXPECT_THAT(log.problems, ElementsAre(AllOf(HasSubstr("bad.ExportJson"), HasSubstr(reason))));
        EXPECT_EQ(armatures().find("good"), nullptr);
        EXPECT_THAT(claimMisses(), ElementsAre("animation file bad.ExportJson"));
    }
}

}  // namespace
