// An irregular board that shows every kind of piece, cell and attachment, drawn as the player sees it. With
// PELLIWICK_PICTURES set to a folder it is saved there as board.png, and again in grey as board_grey.png.
#include <cstdlib>

#include "Classes/data/UserData.h"
#include "tests/Classes/support/Play.h"
#include "tests/support/DrawnStage.h"

namespace test {
namespace {

using namespace engine;

class BoardPictureTest : public DrawnStage {};

// Works on its own copy, so the caller's picture keeps its colours. The weights add up to one,
// which keeps the result within a byte: pure red, 255, becomes 76. Transparency is carried over
// unchanged.
Image inGrey(Image image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Pixel& pixel = image.at(x, y);
            const auto grey =
                static_cast<std::uint8_t>(0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b);
            pixel = {grey, grey, grey, pixel.a};
        }
    }
    return image;
}

// Board, cells and attachments are three grids of nine by nine laid over each other, so an entry
// belongs to the same row and column in each. The range for K has equal ends, which fixes its
// count at 4 in the picture.
const Drawing kEveryKind{
    .board = {"_  A  B  C  D  E  F  _  _",  //
              "A- B| Co Dx E* F+ CQ G  _", "G1 G2 G3 G4 G5 G6 Q2 Q  X", "S2 S  H  I  J  K  M  P  P2",
              "A  B  #  C  D  E  F  A  B", "Ib Kc Md .  .  .  .  .  .", "B  C  D  E  F  A  B  C  _",
              ".  .  _  _  .  .  .  .  _", "_  .  .  .  .  .  .  _  _"},
    .cells = {".  .  .  .  .  .  .  .  .",  //
              ".  .  .  .  .  .  .  .  .", ".  .  .  .  .  .  .  .  .", ".  .  .  .  .  .  .  .  .",
              ".  .  .  .  .  .  .  .  .", ".  .  .  M2 M  Ca Cb Cc Cd", "+H .  .  .  .  .  .  .  .",
              "Ce Cf .  .  M  M2 +I .  .", ".  .  .  .  .  .  .  .  ."},
    .attachments = {".  .  .  .  .  .  .  .  .",  //
                    ".  .  .  .  .  .  .  .  .", ".  .  .  .  .  .  .  .  .", ".  .  .  .  .  .  .  .  .",
                    ".  .  .  .  .  .  .  .  .", ".  .  .  .  .  .  .  .  .", "I2 I  T  J  ^  v  <  >  .",
                    "i1 .  .  .  .  .  .  o1 .", ".  .  .  I  I2 .  .  .  ."},
    .spawn = {{"A", 100}, {"B", 100}, {"C", 100}, {"D", 100}, {"E", 100}, {"F", 100}},
    .ranges = {{"K", {4, 4}}},
};

TEST_F(BoardPictureTest, ShowsEveryKindInsideItsFrame) {
    // Both heights are set before the board is built, because its place on the screen is worked
    // out from them.
    UserData::sharedUserData()->settopHeight(200);
    UserData::sharedUserData()->setbottomHeight(200);
    Play play(*this, kEveryKind);
    tick(30);
    const Image picture = screenshot();

    // Away from the board and its frame the scenery is untouched: nothing of the tiles or pieces strays
    // there, and the holes show it too.
    qova_MapLayer& board = play.board();
    // Hiding the board and drawing again gives the same scene without it, to compare against point
    // by point.
    board.setVisible(false);
    const Image scenery = screenshot();
    board.setVisible(true);
    // Twice half a cell beyond the outer centres is half a cell beyond the board's edge, which
    // leaves room for the frame. With cells of 80 the limit lies 80 from the centres and 40
    // outside the edge.
    const float margin = board.cellSize / 2;
    const Vec2 topLeft = board.positionOfItem(0, 0) + Vec2(-margin, margin) * 2.0f;
    const Vec2 bottomRight =
        board.positionOfItem(board.rows - 1, board.cols - 1) + Vec2(margin, -margin) * 2.0f;
    int strays = 0;
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            // Picture rows count from the top while the stage counts upwards, so row 0 of a
            // picture 1280 high is at height 1279.
            const Vec2 point(x, picture.height() - 1 - y);
            const bool isBeside = point.x > topLeft.x && point.x < bottomRight.x && point.y < topLeft.y &&
                                  point.y > bottomRight.y;
            strays += !isBeside && picture.at(x, y) != scenery.at(x, y);
        }
    }
    EXPECT_EQ(strays, 0);
    // Two holes in the corners and one within the outline. The centre is compared because the
    // frame runs along a hole's sides.
    for (const Place hole : {Place{0, 0}, Place{8, 8}, Place{7, 2}}) {
        const Vec2 centre = board.positionOfItem(hole);
        EXPECT_EQ(picture.at(int(centre.x), picture.height() - 1 - int(centre.y)),
                  scenery.at(int(centre.x), picture.height() - 1 - int(centre.y)))
            << ::testing::PrintToString(hole);
    }

    // Without the variable nothing is written, and the checks above have already been made.
    if (const char* folder = std::getenv("PELLIWICK_PICTURES")) {
        const std::filesystem::path to(folder);
        std::filesystem::create_directories(to);
        EXPECT_TRUE(picture.savePng(to / "board.png"));
        EXPECT_TRUE(inGrey(picture).savePng(to / "board_grey.png"));
    }
}

}  // namespace
}  // namespace test
