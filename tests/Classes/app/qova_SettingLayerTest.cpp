// The settings dialog, played through touches: its sliders snap to their ends and set the volumes, the
// music's pauses and resumes the music, the box switches hints, and the social network can close it at once.
#include "Classes/app/qova_SettingLayer.h"

#include "Classes/app/UIUtil.h"
#include "Classes/app/qova_SoundController.h"
#include "Classes/social/qova_ConnectLayout.h"
#include "engine/core/Notifications.h"
#include "engine/ui/CheckBox.h"
#include "tests/Classes/support/MenuStage.h"

namespace test {
namespace {

using namespace engine;

struct SettingLayerTest : MenuStage {
    void SetUp() override { loadGame(); }

    qova_SettingLayer* open() {
        auto* dialog = add(qova_SettingLayer::create());
        // The opening has to finish before a test touches anything, since the touches are aimed at
        // where the controls stand on the screen.
        wait(kSettle);
        return dialog;
    }
    std::vector<qova_SettingLayer*> dialogs() { return all<qova_SettingLayer>(); }
    Slider& slider(std::string_view name) { return named<Slider>(fmt::format("setting_slider_{}", name)); }
    bool offMark(std::string_view name) { return named(fmt::format("setting_{}_close", name)).isVisible(); }

    // Takes the knob from where it stands to that percent of the track.
    void slide(std::string_view name, int percent) {
        const Rect track = slider(name).worldBounds();
        // Turns a share of the track into a point on its middle line: on a track that starts at
        // 100 and is 300 wide, 40 percent lies at 220.
        const auto at = [&](int share) {
            return Vec2(track.left() + track.size.width * static_cast<float>(share) / 100, track.centre().y);
        };
        // The touch begins on the knob itself, wherever the last slide left it, and then moves in
        // one step to the goal.
        press(at(slider(name).percent()));
        moveFinger(at(percent));
        lift();
    }
};

TEST_F(SettingLayerTest, SlidersSnapToTheirEndsAndSetTheVolumes) {
    struct Case {
        int to;
        int stands;
        bool on;
        float volume;
    };
    // Up to 10 the knob stands at 10 and the sound is off; from 90 on it stands at 90 with full
    // volume. Between them the volume is (percent - 10) / 80, so 11 gives 1 / 80 = 0.0125 and 60
    // gives 50 / 80 = 0.625.
    const Case cases[] = {{5, 10, false, 0},
                          {95, 90, true, 1},
                          {11, 11, true, 0.0125f},
                          {10, 10, false, 0},
                          {60, 60, true, 0.625f}};
    open();
    // All cases run on one dialog, so they also cover the way back: the third drags from 90 down
    // to 11, and the fifth switches the sound on again from the bottom.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.to);
        slide("sound", each.to);
        EXPECT_EQ(slider("sound").percent(), each.stands);
        EXPECT_EQ(user().GetSoundValue(), each.stands);
        EXPECT_EQ(user().GetIsSoundOn(), each.on);
        EXPECT_EQ(offMark("sound"), !each.on);
        EXPECT_FLOAT_EQ(speaker.effectsVolume, each.volume);

        slide("music", each.to);
        EXPECT_EQ(slider("music").percent(), each.stands);
        EXPECT_EQ(user().GetMusicValue(), each.stands);
        EXPECT_EQ(user().GetIsMusicOn(), each.on);
        EXPECT_EQ(offMark("music"), !each.on);
        EXPECT_FLOAT_EQ(speaker.musicVolume, each.volume);
    }
}

TEST_F(SettingLayerTest, TheMusicSliderPausesAndResumesTheMusic) {
    qova_SoundController& sound = *qova_SoundController::shareSoundController();
    sound.backgroundSound(music::kMap);
    tick();
    const std::string track = speaker.audibleMusic();
    // Silence reads as an empty name here, so without a playing track the comparisons below would
    // prove nothing.
    ASSERT_FALSE(track.empty());
    open();
    // Three percent snaps to the bottom, which switches the music off and pauses the track. In
    // this state isPauseMusic gives false; it gives true once the track is heard again.
    slide("music", 3);
    EXPECT_EQ(speaker.audibleMusic(), "");
    EXPECT_FALSE(sound.isPauseMusic());
    // The effects play on while the music is off.
    slide("sound", 40);
    EXPECT_TRUE(user().GetIsSoundOn());
    slide("music", 30);
    EXPECT_EQ(speaker.audibleMusic(), track);
    EXPECT_TRUE(sound.isPauseMusic());
    EXPECT_EQ(speaker.tracksStarted.size(), 1) << "the track goes on where it was";
}

TEST_F(SettingLayerTest, OpensOnTheStoredValuesRaisedToTheBottom) {
    struct Case {
        int stored;
        bool on;
        int stands;
        bool mark;
    };
    // The mark shows when the switch is off or the value stands at the bottom, so a stored 10 is
    // marked even with the switch on. Opening raises 0 and 9 to 10 but leaves 95 as it is, whereas
    // a drag to 95 would end at 90.
    for (const auto& [stored, on, stands, mark] : {Case{0, true, 10, true},
                                                   {9, true, 10, true},
                                                   {10, true, 10, true},
                                                   {40, false, 40, true},
                                                   {40, true, 40, false},
                                                   {95, true, 95, false}}) {
        SCOPED_TRACE(testing::Message() << stored << " " << on);
        user().SetSoundValue(stored);
        user().SetMusicValue(stored);
        // The switches are stored by their keys, apart from the values, so that a round can
        // combine a low value with a switch that is on. All of it has to be in place before the
        // dialog opens and reads it.
        user().setBoolWithKey("SOUND_ON", on);
        user().setBoolWithKey("MUSIC_ON", on);
        auto* dialog = open();
        for (const char* name : {"sound", "music"}) {
            EXPECT_EQ(slider(name).percent(), stands);
            EXPECT_EQ(offMark(name), mark);
        }
        // The raised value is also written back: after opening on a stored 9 the user data holds
        // 10.
        EXPECT_EQ(user().GetSoundValue(), stands);
        EXPECT_EQ(user().GetMusicValue(), stands);
        // The old dialog has to be gone before the next round, because sliders and marks are
        // looked up by name and two dialogs would carry the same names.
        dialog->removeFromParent();
        tick();
    }
}

TEST_F(SettingLayerTest, TheBoxSwitchesHints) {
    // Set before opening, because the box and its text take their first state from the stored
    // flag.
    user().setIsTips(false);
    open();
    auto& box = named<CheckBox>("setting_ckb_tips");
    EXPECT_FALSE(box.isSelected());
    EXPECT_EQ(text("setting_ckb_text"), "Hints off");
    tap(box);
    EXPECT_TRUE(user().getIsTips());
    EXPECT_EQ(text("setting_ckb_text"), "Hints on");
    tap(box);
    EXPECT_FALSE(user().getIsTips());
    EXPECT_EQ(text("setting_ckb_text"), "Hints off");
}

TEST_F(SettingLayerTest, ConnectsAndLogsOutAndShowsTheButtonThatFits) {
    const auto shown = [this] {
        return std::pair(named("btn_connect").isVisible(), named("btn_loginOut").isVisible());
    };
    open();
    EXPECT_EQ(shown(), std::pair(true, false));
    tap(named("btn_connect"));
    // The answer to a login or logout is given a few frames to arrive before the buttons are
    // compared.
    tick(3);
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_TRUE(plugin.loggedIn);
    tap(named("btn_loginOut"));
    tick(3);
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_FALSE(plugin.loggedIn);

    // Opened while logged in, it offers the way out.
    plugin.loggedIn = true;
    // The login state was changed without telling the open dialog, so a new one is opened to read
    // it afresh.
    dialogs().at(0)->removeFromParent();
    open();
    EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(SettingLayerTest, NoConnectionClosesItAtOnceAndUndimsForTheConnectionDialog) {
    open();
    notifications().post("no_internet");
    // No time passes between the notice and this check, so the dialog must leave within the call
    // itself, without a closing clip. Its entry on the stack and the dim go with it.
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(user().openDialogStack.empty());
    EXPECT_EQ(scene().findChild(UIUtil::kDimTag)->opacity(), 0);

    activity.online = false;
    open();
    EXPECT_EQ(user().openDialogStack.size(), 1);
    // Offline, the tap replaces the settings with the connection dialog in the same moment. The
    // settings must give up their place on the stack then, or closing the other dialog would leave
    // one entry behind.
    tap(named("btn_connect"));
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(all<qova_ConnectLayout>().size(), 1);
    EXPECT_EQ(user().openDialogStack.size(), 1) << "only the connection dialog counts";
    pressKey(Key::Back);
    wait(kSettle);
    EXPECT_TRUE(user().openDialogStack.empty());
    EXPECT_EQ(scene().findChild(UIUtil::kDimTag)->opacity(), 0);
}

TEST_F(SettingLayerTest, TheCloseButtonOrAnyKeyClosesItBehindItsClip) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        open();
        if (byKey) {
            pressKey(static_cast<Key>(31));
        } else {
            tap(named("common_btn_close"));
        }
        EXPECT_TRUE(sounded("btnClick"));
        // The dialog is still there while its clip plays and is gone once the wait is over.
        EXPECT_EQ(dialogs().size(), 1);
        wait(kSettle);
        EXPECT_TRUE(dialogs().empty());
        EXPECT_TRUE(user().openDialogStack.empty());
    }
}

TEST_F(SettingLayerTest, NothingInItTakesATouchOnceItIsClosing) {
    open();
    auto& box = named<CheckBox>("setting_ckb_tips");
    tap(named("common_btn_close"));
    tick();
    // The box was fetched before the close and belongs to the dialog, so it may be used below just
    // as long as the dialog still exists.
    ASSERT_EQ(dialogs().size(), 1);
    // The dialog is on its way out, and these touches must change neither the stored values nor
    // the box: both volumes stay at 50 and the hints stay on.
    slide("sound", 80);
    slide("music", 80);
    tap(box);
    EXPECT_EQ(user().GetSoundValue(), 50);
    EXPECT_EQ(user().GetMusicValue(), 50);
    EXPECT_TRUE(user().getIsTips());
    EXPECT_TRUE(box.isSelected());
    wait(kSettle);
    EXPECT_TRUE(dialogs().empty());
}

}  // namespace
}  // namespace test
