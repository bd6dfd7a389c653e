/*
 * Checks text layout, drawing and font handling for bitmap fonts, character atlases and typefaces.
 * The fixture writes a tiny font whose glyphs are coloured squares, so that a drawn label can be
 * read back as rows of letters and compared with the expected layout. Fonts stay cached between
 * labels, which is why some tests tick to let labels die and then call forgetUnusedArt before they
 * go on. Failed loads leave an empty label and a recorded miss, which the tests collect with
 * claimMisses.
 */
#include "engine/scene/Label.h"

#include <filesystem>

#include <glm/common.hpp>

#include "engine/scene/Art.h"
#include "tests/support/DrawnStage.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using test::Pattern;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kFace = "UI/Export/json/res/text_font.ttf";
const std::string kOpening = "common lineHeight=10 base=8\r\npage id=0 file=\"the page.png\"\r\n";

// Every letter is a square of its own colour; "é" is yellow, and "." a white one that hangs below its line.
class LabelTest : public test::DrawnStage {
protected:
    // Codes 82, 71 and 66 are R, G and B. The kerning pair puts 10 extra units, one whole cell,
    // between a B and a following R, so that kerning shows up as a gap.
    LabelTest() {
        test::writePattern(resources, "fonts/the page.png", {"RGB", "YW."});
        resources.write("fonts/blocks.fnt", kOpening + R"(
char id=32  x=0  y=0  width=0  height=0  xoffset=0  yoffset=0  xadvance=10
char id=82  x=0  y=0  width=10 height=10 xoffset=0  yoffset=0  xadvance=10
char id=71  x=10 y=0  width=10 height=10 xoffset=0  yoffset=0  xadvance=10
char id=66  x=20 y=0  width=10 height=10 xoffset=0  yoffset=0  xadvance=10
char id=233 x=0  y=10 width=10 height=10 xoffset=0  yoffset=0  xadvance=10
char id=46  x=10 y=10 width=10 height=10 xoffset=10 yoffset=10 xadvance=20
kerning first=66 second=82 amount=10)");
    }

    // The area read back comes from the label's own size, so a wrong size fails the comparison
    // just as a wrong drawing does. An empty label yields no rows.
    Pattern shown(Label* label) {
        scene().removeAllChildren();
        add(label)->setAnchor({});
        return patternAt({}, static_cast<int>(label->size().width / 10),
                         static_cast<int>(label->size().height / 10));
    }
};

TEST_F(LabelTest, LaysOutWrapsAndAligns) {
    struct Case {
        std::string text;
        float width;
        Align alignment;
        Pattern shown;
    };
    // BR needs 10 + 10 + 10 = 30 units with its kerning and so breaks at width 20. Spaces at a
    // break or at the end take no room, a word wider than the line is split, and a line keeps at
    // least one character. In the last case \xc1\x92 is an overlong form of R and must not show as
    // one, while the cut off \xe2\x82 must not swallow the G after it.
    const Case cases[] = {
        {"", 0, Align::Left, {}},
        {"RG Bé", 0, Align::Left, {"RG.BY"}},
        {"RBR", 0, Align::Left, {"RB.R"}},
        {"R.\n\nG", 0, Align::Left, {"R..", "..W", "G.."}},
        {"RRR\nG", 0, Align::Centre, {"RRR", ".G."}},
        {"RRR\nG", 0, Align::Right, {"RRR", "..G"}},
        {"R GG   BB", 40, Align::Right, {"R.GG", "..BB"}},
        {"R GGGGG B", 30, Align::Left, {"R..", "GGG", "GG.", "B.."}},
        {"RR  ", 20, Align::Left, {"RR"}},
        {"BR", 20, Align::Left, {"B", "R"}},
        {"RG", 1, Align::Left, {"R", "G"}},
        {"R雪😀\x80\xffG\xc1\x92\xe2\x82G\xc3", 0, Align::Left, {"RGG"}},
    };
    for (const Case& each : cases) {
        // Starts with another text and no width, so each setter has to lay out the existing label
        // again.
        Label* label = Label::create("BBBBBB", "fonts/blocks.fnt");
        label->setLineWidth(each.width);
        label->setAlignment(each.alignment);
        label->setText(each.text);
        EXPECT_EQ(shown(label), each.shown) << each.text;
    }
}

// Centred on (10.4, 5.3), the 20 by 10 label would begin at (0.4, 0.3); it must be drawn on whole
// pixels instead, 10 red and 10 black with no blended column. Green tinted red is black. The label
// keeps its font alive while unused art is forgotten.
TEST_F(LabelTest, StaysSharpBetweenPixelsAndSurvivesTheForgettingOfItsFont) {
    add(Label::create("RG", "fonts/blocks.fnt"), {10.4f, 5.3f})->setColour({255, 0, 0});
    forgetUnusedArt();
    EXPECT_EQ(patternAt({0, 9}, 21, 1, 1), Pattern{"RRRRRRRRRRKKKKKKKKKK."});
}

TEST_F(LabelTest, AScreenChangeKeepsTheFontsThatNothingHoldsAndTheEndLetsThemGo) {
    Label::create("R", "fonts/blocks.fnt");
    tick();
    // With the file gone, the next label can get its size only from the cached font.
    std::filesystem::remove(resources.path() / "fonts/blocks.fnt");

    forgetUnusedArt(KeptArt::Fonts);
    EXPECT_EQ(Label::create("RG", "fonts/blocks.fnt")->size(), (Size{20, 10}));
    tick();
    // The tick before this let the last label go, so now nothing holds the font and it is dropped.
    // The label that follows has to read the missing file and ends up empty.
    forgetUnusedArt();
    EXPECT_EQ(Label::create("RG", "fonts/blocks.fnt")->size(), Size{});
    EXPECT_THAT(claimMisses(), ElementsAre("font fonts/blocks.fnt"));
}

// Cells are 10 by 20, so the two rows of letters form three tall cells for 0, 1 and 2. The
// characters just outside that range, / and 3, take no room, but a space advances by one cell.
TEST_F(LabelTest, ACharacterAtlasHasItsCellsInOrderOfCodes) {
    test::writePattern(resources, "digits.png", {"RGB", "WWY"});
    EXPECT_EQ(shown(Label::createFromAtlas("2 /301", "digits.png", {10, 20}, '0')),
              (Pattern{"B.RG", "Y.WW"}));
}

TEST_F(LabelTest, ATypefaceDrawsInsideTheSizeThatItHasWithoutARenderer) {
    // The size is read while the director has no renderer, so it must come from the typeface alone
    // and agree with what is drawn later.
    director().setRenderer(nullptr);
    Label* label = add(Label::createFromFace("Tap\xff to go!雪", kFace, 40), {200, 100});
    label->setColour({255, 255, 0});
    const Size undrawn = label->size();
    EXPECT_EQ(undrawn, Label::createFromFace("Tap to go!", kFace, 40)->size());
    EXPECT_NEAR(undrawn.height, 50, 8);

    const Image screen = screenshot();
    const Rect bounds = label->worldBounds();
    // The limits start inverted, so the first matching pixel replaces both. If no pixel matched,
    // low would stay far outside the bounds and fail the check below.
    Vec2 low(1e6f), high(0);
    // Image rows count from the top while the scene counts from the bottom, hence height - y.
    // Starting at row 1000 covers the lowest 280 units, where the label sits around y = 100.
    for (int y = 1000; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (!test::looksLike(screen.at(x, y), {255, 255, 0})) continue;
            low = glm::min(low, Vec2(x, screen.height() - y));
            high = glm::max(high, Vec2(x, screen.height() - y));
        }
    }
    EXPECT_TRUE(bounds.contains(low) && bounds.contains(high));
    EXPECT_NEAR(high.x - low.x, undrawn.width, 8);
    EXPECT_GT(high.y - low.y, 30);
}

TEST_F(LabelTest, ABrokenFontIsOneLineInTheLogAndAnEmptyLabel) {
    const std::string glyph = "char id=82 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 ";
    const std::pair<std::string, std::string> cases[] = {
        {"", "no glyphs"},
        {"\x89PNG = \"\n==", "no glyphs"},
        {"common base=3", "line 1: lineHeight is missing"},
        {"page file=\"other.png\"", "fonts/other.png"},
        {glyph + "x=0", "no page"},
        {kOpening + kOpening, "line 4: a font has only one page"},
        {kOpening + glyph + "x=1x", "line 3: x is no whole number"},
        {kOpening + glyph + "x=21", "not on the page"},
        {kOpening + glyph + "x=2000000000", "too large"},
    };
    for (const auto& [content, reason] : cases) {
        test::LogCapture log;
        resources.write("fonts/bad.fnt", content);
        EXPECT_EQ(Label::create("R\nR", "fonts/bad.fnt")->size(), Size{});
        EXPECT_THAT(log.problems, ElementsAre(AllOf(HasSubstr("fonts/bad.fnt"), HasSubstr(reason))));
        EXPECT_THAT(claimMisses(), ElementsAre("font fonts/bad.fnt"));
        // The same file name is used for each case, so the label must die and the font be
        // forgotten before the next content is read.
        tick();
        forgetUnusedArt();
    }
}

// Covers three missing files, a cell without width, a file that is no typeface and a negative
// size. Each gives a label that can be added and drawn, and each counts as one miss.
TEST_F(LabelTest, EveryKindOfFontHasAStandIn) {
    test::LogCapture log;
    add(Label::create("1", "gone.fnt"));
    add(Label::createFromAtlas("1", "gone.png", {10, 10}, '0'));
    add(Label::createFromAtlas("1", "fonts/the page.png", {0, 10}, '0'));
    add(Label::createFromFace("1", "gone.ttf", 20));
    add(Label::createFromFace("1", "fonts/blocks.fnt", 20));
    add(Label::createFromFace("1", kFace, -1));
    tick();
    EXPECT_EQ(claimMisses().size(), 6u);
}

}  // namespace
