/*
 * Checks the audio calls first without a working device and then through the real SDL mixer. The
 * first tests look at the reported misses and at a recorder that notes volumes and music. The
 * later ones share a fixture that opens the device on SDL's disk driver, writes small wave files
 * and reads the mixed samples back from the tape. A track starts with a tick, while volume, pause
 * and effects are heard without one.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/SoundDevice.h"
#include "engine/io/Files.h"
#include "tests/support/AudioRecorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

using AudioTest = test::Stage;

// junk.ogg exists, so it is no miss although it holds no sound: without a device its content is
// not looked at. b.ogg is asked for twice and reported once.
TEST_F(AudioTest, WithoutADeviceMissingFilesAreNoticedAndNothingIsDecoded) {
    const test::LogCapture log;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(openSoundDevice(), nullptr);

    resources.write("junk.ogg", "junk");
    audio().playEffect("junk.ogg");
    audio().playMusic("a.ogg", true);
    audio().playEffect("b.ogg");
    audio().playEffect("b.ogg");
    audio().preloadEffect("c.ogg");
    EXPECT_THAT(claimMisses(), ElementsAre("sound a.ogg", "sound b.ogg", "sound c.ogg"));
}

TEST_F(AudioTest, VolumesStayInRangeAndAMissingTrackIsSilence) {
    resources.write("map.ogg", "");
    audio().setMusicVolume(-1);
    audio().setEffectsVolume(7);
    // Made after the volumes were set, yet it must know them: -1 has become 0 and 7 has become 1.
    const test::AudioRecorder heard;
    EXPECT_EQ(heard.musicVolume, 0);
    EXPECT_EQ(heard.effectsVolume, 1);

    audio().playMusic("map.ogg", true);
    EXPECT_EQ(heard.audibleMusic(), "map.ogg");
    // The failed start must also end map.ogg, or the old track would play on.
    audio().playMusic("play.ogg", true);
    EXPECT_EQ(heard.audibleMusic(), "");
    EXPECT_THAT(claimMisses(), ElementsAre("sound play.ogg"));
}

// The real mixer, playing into a file. Each sound is one steady level, so a sample tells what is playing.
class SoundDeviceTest : public test::Stage {
protected:
    static constexpr std::size_t kBytesPerSecond = 44100 * 4;

    void SetUp() override {
        // SDL reads these when the device is opened, so they have to be set before that.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", tape_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);
        device_ = openSoundDevice();
        ASSERT_TRUE(device_);
        audio().setOutput(device_.get());
    }

    void writeSound(std::string_view name, std::int16_t level, float seconds) {
        // A frame is two channels of two bytes: 0.1 s gives 4410 frames, 17640 bytes and 8820
        // samples. Cutting to whole frames comes before the multiplication, so both channels stay
        // equally long.
        const auto size = static_cast<std::uint32_t>(seconds * 44100) * 4;
        std::string wave;
        const auto put = [&](auto... values) {
            (wave.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
        };
        wave += "RIFF";
        put(size + 36);
        wave += "WAVEfmt ";
        // The type of each argument sets the width of its header field, so an int16_t must not
        // become a plain int. The bytes go out in the machine's own order, which has to be
        // little-endian for RIFF.
        put(16, std::int16_t{1}, std::int16_t{2}, 44100, 44100 * 4, std::int16_t{4}, std::int16_t{16});
        wave += "data";
        put(size);
        for (std::uint32_t i = 0; i < size / 2; ++i) put(level);
        resources.write(name, wave);
    }

    // Lets half a second be played, and gives all samples since the device was opened.
    std::vector<std::int16_t> listen() {
        // Counted from the size at the time of the call, so the last samples were mixed after
        // whatever the test did before it. Half a second is 88200 bytes.
        const auto enough = std::filesystem::file_size(tape_) + kBytesPerSecond / 2;
        while (std::filesystem::file_size(tape_) < enough) std::this_thread::sleep_for(2ms);
        const std::string bytes = *files().read(tape_);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
    int level() { return listen().back(); }
    // Searches the whole tape, so a short sound long past still shows, where level() sees just the
    // last sample.
    int loudestSoFar() { return std::ranges::max(listen()); }

private:
    const std::string tape_ = saveFolder.path() / "tape.raw";
    std::unique_ptr<AudioOutput> device_;
};

TEST_F(SoundDeviceTest, ATrackPausedInTheFrameThatStartedItIsNotHeardUntilResumed) {
    writeSound("map.wav", 1000, 0.1f);
    audio().playMusic("map.wav", true);
    // Half a second without a tick: the track has not started yet when the pause comes.
    listen();
    audio().pauseMusic();
    tick();
    EXPECT_EQ(loudestSoFar(), 0);

    audio().resumeMusic();
    tick();
    EXPECT_EQ(level(), 1000);
    audio().setMusicVolume(0.5f);
    EXPECT_EQ(level(), 500);
    audio().pauseMusic();
    EXPECT_EQ(level(), 0);
    audio().resumeMusic();
    EXPECT_EQ(level(), 500);
    // The device stays open after the runtime is gone, so the looping track has to be stopped on
    // the way out.
    runtime.reset();
    EXPECT_EQ(level(), 0);
}

TEST_F(SoundDeviceTest, ANewTrackReplacesAPausedOneAndEndsUnlessItLoops) {
    writeSound("map.wav", 1000, 0.1f);
    writeSound("win.wav", 3000, 0.1f);
    audio().playMusic("map.wav", true);
    tick();
    audio().pauseMusic();
    audio().playMusic("win.wav", false);
    tick();
    EXPECT_EQ(loudestSoFar(), 3000);
    audio().resumeMusic();
    tick();
    // win.wav lasts 0.1 s and listen() waits for 0.5 s, so it is over. Had the resume brought
    // map.wav back, this would be 1000.
    EXPECT_EQ(level(), 0);
}

TEST_F(SoundDeviceTest, ManyEffectsSoundTogetherAndTheNewestIsNeverDropped) {
    writeSound("pop.wav", 20, 20);
    writeSound("bell.wav", 2000, 20);
    audio().setEffectsVolume(0.5f);
    for (int i = 0; i < 40; ++i) audio().playEffect("pop.wav");
    audio().playEffect("bell.wav");
    // Of 41 sounds 32 are heard: the bell at 2000 * 0.5 and 31 pops at 20 * 0.5, together 1310.
    // Both files last 20 s, so none of them ends by itself in the meantime.
    EXPECT_EQ(level(), 31 * 10 + 1000);
}

TEST_F(SoundDeviceTest, AFileThatCannotBeDecodedIsAMiss) {
    const test::LogCapture log;
    // These files are there, so a miss can come only from decoding them.
    for (const char* name : {"a.ogg", "b.ogg"}) resources.write(name, "OggS and then nonsense");
    resources.write("c.ogg", "");
    audio().playMusic("a.ogg", true);
    audio().playEffect("b.ogg");
    audio().preloadEffect("c.ogg");
    tick();
    EXPECT_THAT(claimMisses(), ElementsAre("sound a.ogg", "sound b.ogg", "sound c.ogg"));
}

}  // namespace
