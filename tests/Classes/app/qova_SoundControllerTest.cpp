/*
 * Sends effects and music through the shared sound controller into a recorder, using a small table
 * that maps names to files. A test asks for a sound and reads from the recorder what was started.
 * The clock is moved by hand, because a file that has just been started is held back for a moment.
 */
#include "Classes/app/qova_SoundController.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tests/Classes/support/GameStage.h"
#include "tests/support/AudioRecorder.h"

namespace {

using testing::ElementsAre;

struct SoundTest : test::GameStage {
    SoundTest() {
        for (const char* file : {"drop.ogg", "map.ogg", "play.ogg"}) resources.write(file, "");
        resources.write("sounds.json",
                        R"({"soundUrl": [["drop", "drop.ogg"], ["drop", "other.ogg"], ["thud", "drop.ogg"],
                                                        ["mute", ""], ["bgm1", "map.ogg"], ["bgm2", "play.ogg"]]})");
        sound.InitSoundData("sounds.json");
    }

    bool plays(const char* name) {
        sound.effectSound(name);
        // Taking the list also empties it, so the next call sees its own effect alone.
        return !std::exchange(speakers.effects, {}).empty();
    }

    // Stands before the controller, and so exists before the constructor loads the table;
    // otherwise the preloading would go unrecorded.
    test::AudioRecorder speakers;
    qova_SoundController& sound = *qova_SoundController::shareSoundController();
};

TEST_F(SoundTest, AFileIsNotStartedTwiceWithinATenthOfASecond) {
    EXPECT_THAT(speakers.preloaded, ElementsAre("drop.ogg"));
    EXPECT_FALSE(plays("mute"));
    // The names drop and thud share a file, so thud is refused after 0.099 seconds. The next drop
    // comes 0.149 after the last start but 0.05 after the refusal, so a refused call must not
    // begin the wait anew.
    for (int round = 0; round < 20; ++round) {
        EXPECT_TRUE(plays("drop"));
        clock.advance(0.099);
        EXPECT_FALSE(plays("thud"));
        clock.advance(0.05);
    }
    EXPECT_TRUE(plays("drop"));
    // With the clock set back an hour the time since the last start is negative, which must not
    // count as too soon.
    clock.advance(-3600);
    EXPECT_TRUE(plays("drop"));
}

TEST_F(SoundTest, EffectsFollowTheSwitchAtOnce) {
    user().SetIsSoundOn(false);
    EXPECT_FALSE(plays("drop"));
    user().SetIsSoundOn(true);
    // No time has passed since the silent call, so that one must not have counted as a start.
    EXPECT_TRUE(plays("drop"));
}

TEST_F(SoundTest, TheSameMusicResumesAndAnotherNumberStartsAnew) {
    sound.backgroundSound(101, true);
    sound.setBackgroundSound(false);
    sound.backgroundSound(101, true);
    EXPECT_EQ(speakers.audibleMusic(), "map.ogg");
    EXPECT_TRUE(sound.isPauseMusic());
    // Three numbers bring two starts, both of play.ogg, so another number starts its track anew
    // even when the file is the same.
    for (const int number : {102, 103, 7}) sound.backgroundSound(number, false);
    EXPECT_THAT(speakers.tracksStarted, ElementsAre("map.ogg", "play.ogg", "play.ogg"));
    EXPECT_TRUE(speakers.looping);
}

TEST_F(SoundTest, WithMusicOffATrackWaitsPausedForTheSwitch) {
    user().SetIsMusicOn(false);
    sound.backgroundSound(102, true);
    sound.backgroundSound(102, true);
    EXPECT_EQ(speakers.audibleMusic(), "");
    EXPECT_FALSE(sound.isPauseMusic());
    // The track was asked for while the music was off; the switch alone makes it audible.
    sound.setBackgroundSound(true);
    EXPECT_EQ(speakers.audibleMusic(), "play.ogg");
}

TEST_F(SoundTest, ABrokenElementIsSkippedAndTheRestOfTheTablePlays) {
    resources.write("broken.json",
                    R"({"soundUrl": [["new", "drop.ogg"], ["short"], 7, ["odd", 3], ["late", "play.ogg"]]})");
    sound.InitSoundData("broken.json");
    EXPECT_TRUE(plays("new"));
    EXPECT_TRUE(plays("late"));
    EXPECT_TRUE(plays("bgm1")) << "the earlier table stays";
    EXPECT_FALSE(plays("short") || plays("odd"));
    // Three broken elements make one miss for the table, followed by one for each name that could
    // not be played.
    EXPECT_THAT(claimMisses(), ElementsAre("sound table broken.json", "sound short", "sound odd"));

    resources.write("empty.json", R"({"sounds": []})");
    sound.InitSoundData("empty.json");
    // The name new plays drop.ogg, which was started above, so the wait for that file has to run
    // out first.
    clock.advance(1);
    EXPECT_TRUE(plays("new"));
    EXPECT_THAT(claimMisses(), ElementsAre("sound table empty.json"));
}

TEST_F(SoundTest, ANameThatTheTableLacksIsAMissAndAnEmptyNameIsSilence) {
    sound.effectSound("");
    sound.risingSound("drop", 4);
    EXPECT_THAT(std::exchange(speakers.effects, {}), ElementsAre("drop.ogg"));
    EXPECT_THAT(claimMisses(), testing::IsEmpty());

    EXPECT_FALSE(plays("unknown"));
    sound.backgroundSound(104);
    EXPECT_THAT(claimMisses(), ElementsAre("sound unknown", "sound bg_music_Billing"));
}

TEST_F(SoundTest, EveryFileOfTheShippedTableExists) {
    const auto table = engine::JsonDocument::load("JSON/sound.json");
    for (const auto& entry : table.root()["soundUrl"].items()) {
        EXPECT_TRUE(engine::files().find(entry[1].text())) << entry[1].text();
    }
    EXPECT_EQ(table.fault(), "");
}

}  // namespace
