// The frame around the board is put together from small pictures, which each cell picks by its neighbours.
#include "Classes/board/qova_GameGrid.h"

#include "Classes/board/qova_MapLayer.h"

using namespace engine;
using namespace towards;

namespace {

constexpr int kDiagonalZ = 100;

struct Quarter {
    Place diagonal;
    // Inside a hole, by which of the quarter's neighbours are squares.
    const char* besideBoth;
    const char* belowOrAbove;
    const char* besideOne;
    const char* diagonalOnly;
    // Outside a square that is this corner of the board.
    const char* boardCorner;
};

constexpr Quarter kQuarters[] = {
    {kUpLeft, "1", "C_1", "C_3", "Corner_4", "C_4_1"},
    {kUpRight, "2", "C_1", "C_4", "Corner_3", "C_4_2"},
    {kDownLeft, "3", "C_2", "C_3", "Corner_2", "C_4_3"},
    {kDownRight, "4", "C_2", "C_4", "Corner_1", "C_4_4"},
};

struct Side {
    Place outwards;
    Place earlier;
    const char* straight;
    // Beside a hole, where the straight run of the square before it or after it ends.
    const char* earlierEnd;
    const char* laterEnd;
};

constexpr Side kBoardSides[] = {
    {kLeft, kUp, "C_3_4", "C_4_3", "C_4_1"},
    {kRight, kUp, "C_3_3", "C_4_4", "C_4_2"},
    {kUp, kLeft, "C_3_2", "C_4_2", "C_4_1"},
    {kDown, kLeft, "C_3_1", "C_4_4", "C_4_3"},
};

Vec2 halfOf(Place step) {
    return Vec2(step.col, -step.row) / 2.0f;
}

// `onTile` counts in tiles from the tile's centre, and `shift` in the picture's own size.
void lay(Sprite& tile, const char* name, Vec2 onTile, Vec2 shift = {}, int z = 0) {
    Sprite* piece = Sprite::create(fmt::format("UI/Piece/Piece_{}.png", name));
    piece->setPosition(tile.size().at(kCentre + onTile) + piece->size().at(shift));
    tile.addChild(piece, z);
}

}  // namespace

void qova_GameGrid::createPiece(int row, int col) {
    for (const Quarter& quarter : kQuarters) {
        const bool vertical = isNormal(row + quarter.diagonal.row, col);
        const bool side = isNormal(row, col + quarter.diagonal.col);
        const char* name =
            vertical ? (side ? quarter.besideBoth : quarter.belowOrAbove) : (side ? quarter.besideOne : "C");
        lay(*tileSprite, name, halfOf(quarter.diagonal) / 2.0f);
    }
}

void qova_GameGrid::createCorner(int row, int col) {
    const auto isSquare = [&](Place step) { return isNormal(row + step.row, col + step.col); };
    const auto isOutside = [&](Place step) { return !mapLayer->gridMatrix.contains(Place{row, col} + step); };
    const bool square = isNormal(row, col);

    for (const Side& side : kBoardSides) {
        if (!isOutside(side.outwards)) continue;
        const Vec2 out = halfOf(side.outwards);
        const Vec2 along = halfOf(side.earlier);
        if (square) {
            lay(*tileSprite, side.straight, out + along / 2.0f, out);
            lay(*tileSprite, side.straight, out - along / 2.0f, out);
            continue;
        }
        if (isSquare(side.earlier)) lay(*tileSprite, side.earlierEnd, out + along, out - along);
        if (isSquare({-side.earlier.row, -side.earlier.col}))
            lay(*tileSprite, side.laterEnd, out - along, out + along);
    }

    for (const Quarter& quarter : kQuarters) {
        const Place vertical{quarter.diagonal.row, 0};
        const Place side{0, quarter.diagonal.col};
        const Vec2 corner = halfOf(quarter.diagonal);
        if (square && isOutside(vertical) && isOutside(side))
            lay(*tileSprite, quarter.boardCorner, corner, corner);
        if (!square && isSquare(quarter.diagonal) && !isSquare(vertical) && !isSquare(side))
            lay(*tileSprite, quarter.diagonalOnly, corner / 2.0f, {}, kDiagonalZ);
    }
}
