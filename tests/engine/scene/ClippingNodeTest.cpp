/*
 * Checks which cells of a row stay visible when content is clipped by the shape of a stencil node.
 * Each test builds stencils and content from rows of letters, ten units per cell, and reads the
 * drawn row back as a string in which a dot is the bare backdrop. Stencils are transparent where
 * their row has a dot, so the alpha threshold decides whether those cells count as part of the
 * shape.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/DrawnStage.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using test::Pattern;

class ClippingNodeTest : public test::DrawnStage {
protected:
    // With its lower left corner on the origin.
    Sprite* shape(std::string_view row) {
        // The row is both the picture's content and its file name, so equal rows simply write the
        // same file again.
        test::writePattern(resources, std::string(row) + ".png", {row});
        Sprite* sprite = Sprite::create(std::string(row) + ".png");
        sprite->setAnchor({});
        return sprite;
    }

    ClippingNode* clip(Node* stencil, bool inverted, Node* content) {
        ClippingNode* clipper = ClippingNode::create(stencil);
        // With a threshold of 0 the transparent cells of a stencil fall outside its shape; the
        // default would count its whole quad.
        clipper->setAlphaThreshold(0);
        clipper->setInverted(inverted);
        clipper->addChild(content);
        return clipper;
    }

    std::string row(int cells) { return patternAt({}, cells, 1).front(); }
};

// The clipper stands at x = 10, so its layer never reaches cell 0, not even when inverted. At the
// end an opacity of 100, about 0.39, stays below the threshold of 0.5: the shape becomes empty and
// its inverse shows the whole layer.
TEST_F(ClippingNodeTest, WholeQuadsCountUntilThereIsAThreshold) {
    ClippingNode* clipper = add(ClippingNode::create(shape("R.R")), {10, 0});
    clipper->addChild(ColourLayer::create(kWhite));
    EXPECT_EQ(row(5), ".WWW.");
    clipper->setAlphaThreshold(0);
    EXPECT_EQ(row(5), ".W.W.");
    clipper->setInverted(true);
    EXPECT_EQ(row(5), "..W.W");
    clipper->stencil()->setOpacity(100);
    clipper->setAlphaThreshold(0.5f);
    EXPECT_EQ(row(5), ".WWWW");
}

// An empty shape hides all content, and inverted it hides none.
TEST_F(ClippingNodeTest, NoStencilIsAnEmptyShape) {
    ClippingNode* clipper = add(clip(nullptr, false, shape("W")));
    EXPECT_EQ(row(1), ".");
    clipper->setInverted(true);
    EXPECT_EQ(row(1), "W");
}

// The inner content must pass both clips. With only the outer one inverted, cells 2 and 3 remain;
// the inner shape holds cells 0 and 2, so white shows in 2 and the outer blue in 3.
TEST_F(ClippingNodeTest, ClipsNestWhicheverIsInverted) {
    const std::tuple<bool, bool, std::string> cases[] = {
        {false, false, "WB.."}, {false, true, "BW.."}, {true, false, "..WB"}, {true, true, "..BW"}};
    for (const auto& [outerInverted, innerInverted, shown] : cases) {
        scene().removeAllChildren();
        ClippingNode* outer = add(clip(shape("RR.."), outerInverted, shape("BBBB")));
        outer->addChild(clip(shape("R.R."), innerInverted, shape("WWWW")));
        EXPECT_EQ(row(4), shown);
    }
}

// Green is left with cell 0. Blue would have cells 1 and 3 and yellow 2 and 3, but the outer clip
// ends after cell 2. White in cell 4 comes after the clipper and must be free of it.
TEST_F(ClippingNodeTest, AClipLeavesNothingForItsSiblingsOrForWhatFollows) {
    ClippingNode* outer = add(clip(shape("RRR.."), false, clip(shape("R...."), false, shape("GGGGG"))));
    outer->addChild(clip(shape(".R.R."), false, shape("BBBBB")));
    outer->addChild(shape("..YY."));
    add(shape("....W"));
    EXPECT_EQ(row(5), "GBY.W");
}

// The inner clipper cuts cell 1 out of RRR. and so acts as the shape R.R. for the white content.
TEST_F(ClippingNodeTest, AStencilMayItselfBeClipped) {
    add(clip(clip(shape(".R.."), true, shape("RRR.")), false, shape("WWWW")));
    EXPECT_EQ(row(4), "W.W.");
}

TEST_F(ClippingNodeTest, NestingBeyondTheStencilBufferIsReportedAndHarmless) {
    test::LogCapture log;
    Node* content = shape("WW");
    // All ten stencils are alike, so the right picture is the same however many of the levels
    // really clip.
    for (int depth = 0; depth < 10; ++depth) content = clip(shape("R."), false, content);
    add(content);
    EXPECT_EQ(row(2), "W.");
    EXPECT_EQ(claimMisses().size(), 1u);
}

// The stencil moves 600 units in a second, about 10 a frame at sixty frames a second, so after two
// frames it uncovers cell 2. It acts like a child, yet is not listed among the children.
TEST_F(ClippingNodeTest, TheStencilActsWhileTheClipperIsInTheSceneAndMayOutliveIt) {
    const RefPtr<Node> stencil = shape("R");
    stencil->run(moveTo(1, {600, 0}));
    ClippingNode* clipper = add(clip(stencil, false, shape("WWWW")));
    EXPECT_EQ(clipper->children().size(), 1u);
    tick(2);
    EXPECT_EQ(row(4), "..W.");

    // The stencil's actions end with the removal itself. The clipper lives until the frame ends,
    // and after that the stencil, still held by the RefPtr, must have neither a parent nor an
    // active state.
    clipper->removeFromParent();
    EXPECT_EQ(stencil->actionCount(), 0);
    tick();
    EXPECT_FALSE(stencil->isActive());
    EXPECT_EQ(stencil->parent(), nullptr);
}

}  // namespace
