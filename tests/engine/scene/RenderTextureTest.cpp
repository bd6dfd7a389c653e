/*
 * Renders nodes into off-screen pictures and checks by sampling the screen what they show, how
 * they clip and what a second rendering leaves of the first. The same small flag, clear in its
 * lower right cell, serves as content, stencil and eraser, so that a flip or a wrong cut changes
 * the sampled pattern.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/DrawnStage.h"

namespace {

using namespace engine;
using test::IsColour;
using test::Pattern;

class RenderTextureTest : public test::DrawnStage {
protected:
    RenderTextureTest() { test::writePattern(resources, "flag.png", {"RG", "B."}); }

    Sprite* flag() {
        Sprite* sprite = Sprite::create("flag.png");
        sprite->setAnchor({});
        return sprite;
    }

    // The node in a picture of the whole screen, the way the board flattens itself.
    Sprite* flattened(Node* node) {
        // A half turn and a mirroring in x add up to a flip in y, which cancels the upside-down
        // picture that a plain sprite would show. Nothing here holds on to the texture, so the
        // sprite has to manage with the picture alone.
        RenderTexture* texture = RenderTexture::create(director().visibleSize());
        texture->render(kBlack, 0, {node});
        Sprite* sprite = Sprite::create(texture->picture());
        sprite->setPosition(director().visibleSize().centre());
        sprite->setRotation(180);
        sprite->setFlippedX(true);
        return sprite;
    }
};

TEST_F(RenderTextureTest, ShowsItsContentUprightWhereASpriteOfItIsUpsideDown) {
    RenderTexture* texture = add(RenderTexture::create({20.7f, 20}), {10, 10});
    EXPECT_EQ(patternAt({}, 2, 2), (Pattern{"..", ".."}));
    texture->render(kBlack, 0, {flag()});
    add(Sprite::create(texture->picture()), {30, 10});
    EXPECT_EQ(patternAt({}, 4, 2), (Pattern{"RGB.", "B.RG"}));
}

TEST_F(RenderTextureTest, ATurnedAndMirroredSpriteOfItIsUprightAndOutlivesIt) {
    scene().addChild(flattened(flag()));
    tick(2);
    EXPECT_EQ(patternAt({}, 3, 2), (Pattern{"RG.", "B.."}));
}

TEST_F(RenderTextureTest, AsAnInvertedStencilItCutsToThePixel) {
    ClippingNode* clipper = add(ClippingNode::create(flattened(flag())));
    clipper->setInverted(true);
    clipper->setAlphaThreshold(0);
    clipper->addChild(ColourLayer::create(kWhite));
    // The samples lie one unit apart across the flag's inner corner at (10, 10). White shows in
    // its clear cell, below and to the right of that point.
    EXPECT_EQ(patternAt({8, 8}, 4, 4, 1), (Pattern{"....", "....", "..WW", "..WW"}));
}

TEST_F(RenderTextureTest, ErasingCutsAHoleInTheDarknessAndRenderingAgainStartsAfresh) {
    add(ColourLayer::create(kWhite));
    RenderTexture* darkness = add(RenderTexture::create({720, 1280}), {360, 640});
    Sprite* hole = flag();
    hole->setBlend(Blend::Erase);
    darkness->render(kBlack, 204, {hole});
    EXPECT_EQ(patternAt({}, 3, 2), (Pattern{"WW?", "W??"}));
    // The flag's clear cell erases nothing, so black at 204 of 255 still lies here and leaves 51
    // of the white.
    EXPECT_THAT(pixelAt({15, 5}), IsColour(51, 51, 51));

    darkness->render({255, 0, 0}, 128, {darkness});
    // This point was in the hole. Red at 128 now covers it and leaves 255 - 128 = 127 of green and
    // blue.
    EXPECT_THAT(pixelAt({5, 5}), IsColour(255, 127, 127));
}

TEST_F(RenderTextureTest, MayBeRenderedWithClipsOfItsOwnInTheMiddleOfAClippedFrame) {
    struct Live : RenderTexture {
        Live(Node* node) : RenderTexture({20, 20}), content(node) {}
        void draw(Renderer& renderer, const Placement& placement) override {
            render(kWhite, kOpaque, {content});
            RenderTexture::draw(renderer, placement);
        }
        // Keeps the content alive, since it is never added to a parent.
        RefPtr<Node> content;
    };
    ClippingNode* inner = ClippingNode::create(flag());
    inner->setAlphaThreshold(0);
    inner->addChild(ColourLayer::create({255, 255, 0}));

    ClippingNode* outer = add(ClippingNode::create(flag()));
    outer->addChild(ColourLayer::create(kBlack));
    Node* live = make<Live>(inner);
    live->setPosition({10, 20});
    outer->addChild(live);
    // The live picture spans y 10 to 30, the outer clip the flag's whole square up to 20. If the
    // nested rendering lost that clip, the top row would read YY.
    EXPECT_EQ(patternAt({}, 3, 3), (Pattern{"...", "YW.", "KK."}));
}

TEST_F(RenderTextureTest, IsHarmlessWithoutARendererAndClearUnderANewOne) {
    RenderTexture* texture = add(RenderTexture::create({20, 20}), {10, 10});
    texture->render(kWhite, kOpaque, {});
    director().setRenderer(nullptr);
    texture->render(kWhite, kOpaque, {flag()});
    tick();
    restartRenderer();
    EXPECT_EQ(patternAt({}, 1, 1), Pattern{"."});
    texture->render(kWhite, kOpaque, {});
    EXPECT_EQ(patternAt({}, 1, 1), Pattern{"W"});
}

}  // namespace
