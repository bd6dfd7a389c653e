/*
 * Draws small scenes and compares the resulting pixels, draw calls and texture bytes with values
 * worked out by hand. Most tests add nodes to the stage's scene, let a frame be drawn by tick or
 * by reading a pattern, and then query the renderer. Patterns are rows of letters from top to
 * bottom, one letter per cell, with a cell of ten units unless a size is passed. Counts such as
 * drawCalls refer to the frame drawn last, so they are read after it.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/support/DrawnStage.h"

namespace {

using namespace engine;
using test::IsColour;
using test::Pattern;

using RendererTest = test::DrawnStage;

// The pixels are made by a callback, which captures its values by copy because it may run after
// this function has returned.
Sprite* plain(int width, int height, Pixel pixel) {
    return Sprite::create(std::make_shared<Picture>(Size{float(width), float(height)},
                                                    [=] { return Image(width, height, pixel); }));
}

Sprite* plain(int width, int height, char letter) {
    return plain(width, height, test::pixelFor(letter));
}

// Uses plain TEST, not the fixture, so no stage has prepared a context. The failure arrives as a
// null result with the reason in the string passed by reference.
TEST(Renderer, SaysWhyItCannotStartWithoutAContext) {
    std::string problem;
    EXPECT_EQ(Renderer::create(problem), nullptr);
    EXPECT_FALSE(problem.empty());
}

// The white parent spans x 0 to 40. Red covers 0 to 20, and green, arriving later at the same z,
// paints over it from 10 to 30. Blue spans 30 to 50 but lies behind the parent, so it shows from
// 40 on.
TEST_F(RendererTest, EqualZDrawsInOrderOfArrivalAndNegativeZBehindTheParent) {
    Sprite* parent = add(plain(40, 10, 'W'), {20, 5});
    const auto addChild = [&](char letter, float x, int z) {
        Sprite* child = plain(20, 10, letter);
        child->setPosition({x, 5});
        parent->addChild(child, z);
    };
    addChild('R', 10, 0);
    addChild('G', 20, 0);
    addChild('B', 40, -1);
    EXPECT_EQ(patternAt({}, 6, 1), Pattern{"RGGWB."});
}

// Half covering red gives 255 * 128 / 255 = 128 and leaves 200 * 127 / 255, about 100, of the
// blue. The white sprite takes its tint times its opacity, about 100 green. Additive blending
// keeps all 200 of the blue under the red.
TEST_F(RendererTest, BlendsTintsAndAddsPremultiplied) {
    add(ColourLayer::create({0, 0, 200}));
    add(plain(10, 10, {255, 0, 0, 128}), {5, 5});
    Sprite* tinted = add(plain(10, 10, 'W'), {15, 5});
    tinted->setColour({0, 200, 0});
    tinted->setOpacity(128);
    add(plain(10, 10, {255, 0, 0, 128}), {25, 5})->setBlend(Blend::Add);

    EXPECT_THAT(pixelAt({5, 5}), IsColour(128, 0, 100));
    EXPECT_THAT(pixelAt({15, 5}), IsColour(0, 100, 100));
    EXPECT_THAT(pixelAt({25, 5}), IsColour(128, 0, 200));
}

// Opaque pixels alone do not mean that what lies behind can be ignored: the blue must come back
// once the node adds or fades. Adding gives 255 and 200; opacity 128 gives 128 and 100.
TEST_F(RendererTest, ALargeOpaquePictureStillFadesAndAdds) {
    add(ColourLayer::create({0, 0, 200}));
    Sprite* background = add(plain(720, 1280, 'R'), {360, 640});
    EXPECT_THAT(pixelAt({5, 5}), IsColour(255, 0, 0));
    background->setBlend(Blend::Add);
    EXPECT_THAT(pixelAt({5, 5}), IsColour(255, 0, 200));
    background->setBlend(Blend::Normal);
    background->setOpacity(128);
    EXPECT_THAT(pixelAt({5, 5}), IsColour(128, 0, 100));
}

// At scale 20 each 3 by 3 picture becomes 60 by 60, so smoothing at its edges would be visible.
// The white background reveals darkening around transparent pixels, and the red pictures added in
// between are there to be caught bleeding in from the atlas.
TEST_F(RendererTest, EnlargedEdgesShowNeitherADarkFringeNorTheirNeighboursOnTheAtlas) {
    add(ColourLayer::create(kWhite));
    test::writePattern(resources, "dot.png", {"WW.", "W..", "..W"}, 1);
    add(plain(3, 3, 'R'), {200, 200});
    add(Sprite::create("dot.png"), {30, 30})->setScale(20);
    add(plain(3, 3, 'R'), {200, 200});
    add(plain(3, 3, 'G'), {90, 30})->setScale(20);
    add(plain(3, 3, 'R'), {200, 200});
    EXPECT_EQ(patternAt({}, 120, 60, 1), Pattern(60, std::string(60, 'W') + std::string(60, 'G')));
}

// One call is possible only if normal and additive sprites, plain fills and both kinds of label
// can share a batch. The heights vary from 30 to 69, so the sprites are not copies of one picture.
TEST_F(RendererTest, FiveHundredSpritesWithFillsGlowsAndTextTakeOneCall) {
    for (int i = 0; i < 500; ++i) {
        add(plain(40, 30 + i % 40, 'R'), Vec2(i, 2 * i))->setBlend(i % 3 ? Blend::Normal : Blend::Add);
        if (i % 100 != 0) continue;
        add(ColourLayer::create(kBlack, 20));
        add(Label::create("Score", "UI/Export/json/res/text_font.fnt"), {300, 300});
        add(Label::createFromFace("Tap", "UI/Export/json/res/text_font.ttf", 40), {300, 300});
    }
    tick();
    EXPECT_EQ(renderer().drawCalls(), 1);
}

TEST_F(RendererTest, DrawsMoreQuadsThanABatchHolds) {
    const PicturePtr dot = plain(1, 1, 'R')->picture();
    // Positions name a sprite's centre, so kCentre shifts each 1 by 1 dot to fill one pixel.
    // Together they tile 100 by 50 without a gap, and a quad lost between batches would leave a
    // hole.
    for (int i = 0; i < 5000; ++i) add(Sprite::create(dot), Vec2(i % 100, i / 100) + kCentre);
    EXPECT_EQ(patternAt({}, 100, 50, 1), Pattern(50, std::string(100, 'R')));
}

TEST_F(RendererTest, WhatCannotBeSeenIsNotEvenDecoded) {
    // The decoder itself fails the test, so merely asking for the pixels is noticed, even if
    // nothing gets drawn.
    const auto picture = std::make_shared<Picture>(Size{10, 10}, [] {
        ADD_FAILURE();
        return std::nullopt;
    });
    // Ten units wide around x = -6 ends at -1, just left of the screen; around y = 1286 it starts
    // at 1281, just above the 1280 high screen.
    add(Sprite::create(picture), {-6, 50});
    add(Sprite::create(picture), {50, 1286});
    add(Sprite::create(picture), {50, 50})->setOpacity(0);
    add(Sprite::create(picture), {50, 50})->setScale(0);
    // Comparisons with NaN are false, so a check for being outside the screen can miss such a
    // position unless it is phrased as being inside.
    add(Sprite::create(picture), {NAN, 50});
    tick();
    EXPECT_EQ(renderer().drawCalls(), 0);
}

// Each round brings new picture sizes, a very wide strip and a render texture. At four bytes a
// pixel the first 100 by 400 picture alone takes 160,000 bytes, more than the growth allowed, so
// pictures must reuse room that was already counted at the start.
TEST_F(RendererTest, TwoHundredScenesLeaveNoTexturesBehind) {
    const std::size_t atFirst = renderer().textureBytes();
    std::size_t most = 0;
    for (int i = 0; i < 200; ++i) {
        scene().removeAllChildren();
        add(plain(100 + i, 400 - i, 'R'), {100, 100});
        add(plain(1100, 4, 'G'), {100, 100});
        add(RenderTexture::create({50, 50}))->render(kBlack, kOpaque, {});
        tick();
        most = std::max(most, renderer().textureBytes());
    }
    scene().removeAllChildren();
    tick(2);
    EXPECT_LT(most, atFirst + 100'000);
    EXPECT_EQ(renderer().textureBytes(), atFirst);
}

// Twenty large pictures arrive between the early and the late one, pushing those two onto
// different pages.
TEST_F(RendererTest, PicturesScatteredOverPagesAreBroughtTogether) {
    const std::size_t onePage = renderer().textureBytes();
    const PicturePtr early = add(plain(500, 500, 'R'))->picture();
    std::vector<PicturePtr> stillCached;
    // Holding these pictures keeps them alive after their sprites are gone, so the memory falls
    // back to one page although the pictures still exist.
    stillCached.reserve(20);
    for (int i = 0; i < 20; ++i) stillCached.push_back(add(plain(500, 500, 'B'))->picture());
    const PicturePtr late = add(plain(500, 500, 'G'))->picture();
    tick();
    ASSERT_GT(renderer().textureBytes(), onePage);

    scene().removeAllChildren();
    for (int i = 0; i < 40; ++i)
        add(Sprite::create(i % 2 ? late : early), Vec2(5 + 10 * i, 5))->setSize({10, 10});
    tick();
    // Neighbouring sprites alternate between two pages, which costs one call each. Reading the
    // pattern draws another frame, and by then both pictures share a page and one call suffices.
    ASSERT_EQ(renderer().drawCalls(), 40);
    EXPECT_EQ(patternAt({}, 4, 1), Pattern{"RGRG"});
    EXPECT_EQ(renderer().drawCalls(), 1);
    EXPECT_EQ(renderer().textureBytes(), onePage);
}

// The viewport shows the 720 by 1280 scene at half size, 10 pixels in from the left and bottom.
// The window's clip, x 20 to 60 and y 0 to 20 in the scene, therefore lands on x 20 to 40 and 10
// to 20 pixels from the bottom.
TEST_F(RendererTest, AViewportScalesTheSceneAndItsClipsAndLeavesTheBackdropAround) {
    struct Window : Node {
        void draw(Renderer& renderer, const Placement& placement) override {
            renderer.pushClip({{0, 0}, {40, 20}}, placement.transform);
            renderer.fill({{-500, -500}, {5000, 5000}}, {placement.transform, {1, 0, 0}});
            renderer.popClip();
        }
    };
    // Scaled to three times the screen, the white layer would spill into the margin if drawing
    // were not confined to the viewport.
    add(ColourLayer::create(kWhite))->setScale(3);
    add(make<Window>(), {20, 0});
    tick();
    renderer().setViewport({{10, 10}, {360, 640}});
    tick();
    EXPECT_EQ(renderer().readPixels().width(), 360);

    // Widened without another tick, so that the read covers the margin around the frame just
    // drawn. Image rows count from the top: row 1269 is 10 pixels above the bottom, row 1260 is
    // the last red one and row 1259 is already white.
    renderer().setViewport({{}, {720, 1280}});
    const Image surface = renderer().readPixels();
    EXPECT_THAT(surface.at(5, 1265), IsColour(kBackdrop.r, kBackdrop.g, kBackdrop.b));
    EXPECT_THAT(surface.at(19, 1265), IsColour(255, 255, 255));
    EXPECT_THAT(surface.at(20, 1269), IsColour(255, 0, 0));
    EXPECT_THAT(surface.at(39, 1260), IsColour(255, 0, 0));
    EXPECT_THAT(surface.at(39, 1259), IsColour(255, 255, 255));
}

// The turned square reaches 14.1 units from its centre along the axes. The middle cells of the
// sides lie 10 away and are inside; the corner cells, 10 off in both directions, are outside.
// Clipping to the bounds would fill all nine.
TEST_F(RendererTest, ATurnedRectangleClipsToItselfAndNotToItsBounds) {
    struct Diamond : Node {
        void draw(Renderer& renderer, const Placement& placement) override {
            renderer.pushClip({{-10, -10}, {20, 20}}, placement.transform);
            renderer.fill({{-50, -50}, {100, 100}}, placement);
            renderer.popClip();
        }
    };
    add(make<Diamond>(), {15, 15})->setRotation(45);
    EXPECT_EQ(patternAt({}, 3, 3), (Pattern{".W.", "WWW", ".W."}));
}

}  // namespace
