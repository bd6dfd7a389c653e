/*
 * Checks how sprites, nine-slice frames and progress displays lay their pictures out on the
 * screen. Each test writes a picture of coloured cells, changes one property at a time on the same
 * node and compares the sampled cells, so a wrong side, direction or margin shows up as a wrong
 * letter.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/NineSlice.h"
#include "engine/scene/Progress.h"
#include "tests/support/DrawnStage.h"

namespace {

using namespace engine;
using test::Pattern;

using SpriteTest = test::DrawnStage;
using NineSliceTest = test::DrawnStage;
using ProgressTest = test::DrawnStage;

TEST_F(SpriteTest, StandsUprightFlipsInPlaceAndTurnsClockwise) {
    test::writePattern(resources, "flag.png", {"RG", "B."});
    Sprite* sprite = add(Sprite::create(), {10, 10});
    EXPECT_EQ(patternAt({}, 2, 2), (Pattern{"..", ".."}));
    sprite->setPicture("flag.png");
    EXPECT_EQ(patternAt({}, 2, 2), (Pattern{"RG", "B."}));
    sprite->setFlippedX(true);
    EXPECT_EQ(patternAt({}, 2, 2), (Pattern{"GR", ".B"}));
    sprite->setFlippedY(true);
    EXPECT_EQ(patternAt({}, 2, 2), (Pattern{".B", "GR"}));
    sprite->setRotation(90);
    // Both flips are still in force, so it is the pattern above that turns: its left column, read
    // upwards, becomes the top row.
    EXPECT_EQ(patternAt({}, 2, 2), (Pattern{"G.", "RB"}));
}

TEST_F(NineSliceTest, KeepsItsMarginsAndShrinksThemOnlyWhenItMust) {
    test::writePattern(resources, "frame.png", {"RGB", "YWY", "BKR"});
    NineSlice* frame = add(NineSlice::create("frame.png"));
    frame->setAnchor({});
    frame->setSize({50, 40});
    EXPECT_EQ(patternAt({}, 6, 4), (Pattern{"RGGGB.", "YWWWY.", "YWWWY.", "BKKKR."}));
    frame->setSize({600, 40});
    // Samples at x = 8 to 11 show that the margin still ends at 10, although the middle is now 580
    // wide.
    EXPECT_EQ(patternAt({8, 20}, 4, 1, 1), Pattern{"YYWW"});
    frame->setSize({10, 10});
    // Two margins of 10 do not fit into 10, so each shrinks to 5 and the middle vanishes.
    EXPECT_EQ(patternAt({}, 3, 3, 5), (Pattern{"...", "RB.", "BR."}));
}

TEST_F(NineSliceTest, TakesEachMarginFromItsOwnSide) {
    test::writePattern(resources, "frame.png", {"RRGB", "YYWY", "BBKR", "GGKG"});
    // The margins leave a middle of 10 by 10 in the picture, which has to stretch to 20 by 20
    // here. Swapped sides would stretch other cells.
    NineSlice* frame = NineSlice::create("frame.png", {.left = 20, .bottom = 20, .right = 10, .top = 10});
    add(frame, {25, 25})->setSize({50, 50});
    EXPECT_EQ(patternAt({}, 5, 5), (Pattern{"RRGGB", "YYWWY", "YYWWY", "BBKKR", "GGKKG"}));
}

TEST_F(ProgressTest, ABarUncoversItsPictureFromTheLeft) {
    test::writePattern(resources, "bar.png", {"RGBY"});
    ProgressBar* bar = add(ProgressBar::create("bar.png"), {20, 5});
    // Values beyond either end are clamped, and a value that is not a number counts as empty.
    const std::pair<float, std::string> cases[] = {
        {50, "RG..."}, {250, "RGBY."}, {-5, "....."}, {NAN, "....."}};
    for (const auto& [percent, shown] : cases) {
        bar->setPercent(percent);
        EXPECT_EQ(patternAt({}, 5, 1), Pattern{shown}) << percent;
    }
}

TEST_F(ProgressTest, ARingSweepsFromTwelveOClockEitherWay) {
    test::writePattern(resources, "ring.png", {"RRGG", "R..G", "B..Y", "BBYY"});
    ProgressRing* ring = add(ProgressRing::create("ring.png"), {20, 20});
    // A cell shows once the sweep passes its middle. At 58 percent the sweep reaches 209 degrees,
    // past the lower B at 198 but short of the corner at 225.
    const std::tuple<float, bool, Pattern> cases[] = {
        {0, false, {"....", "....", "....", "...."}},  {8, false, {"..G.", "....", "....", "...."}},
        {58, false, {"..GG", "...G", "...Y", ".BYY"}}, {100, false, {"RRGG", "R..G", "B..Y", "BBYY"}},
        {33, true, {"RR..", "R...", "B...", "...."}},
    };
    for (const auto& [percent, reversed, shown] : cases) {
        ring->setPercent(percent);
        ring->setReversed(reversed);
        EXPECT_EQ(patternAt({}, 4, 4), shown) << percent;
    }
}

}  // namespace
