// One square of the board, or a hole in it. A square may carry a layer, such as moss, that a piece removed on
// it breaks; the cell then gives way to one of its follow-up kind.
#pragma once

#include "Classes/board/BoardNode.h"
#include "Classes/data/qova_GridData.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Sprite.h"

inline constexpr const char* kPlainCellKey = "X";
inline constexpr const char* kEvenTilePicture = "UI/MapUI/game_map_1.png";

class qova_GameGrid : public Collectable {
public:
    // With a row of -1 it has its layer but no tile, as a target's icon should.
    static qova_GameGrid* create(int row, int col, std::string_view identifier);
    // A cell of that kind at that place, with its share of the board's frame. It is not yet on the board.
    static qova_GameGrid* createFramed(qova_MapLayer& board, Place at, std::string_view key);
    void InitGrid(int row, int col, std::string_view identifier);

    const Grid& GetGrid() const { return grid_; }
    const std::string& kindKey() const override { return grid_.key; }

    // Breaks its layer, which counts for a target.
    void RemoveGrid();
    // Becomes plain without counting.
    void recoverToNormal();
    // The glow under a booster's aim.
    void gridSelected(bool show);
    bool isGridSelected() const;

    // Of the board's cell at that place, not of this one.
    bool isNormal(int row, int col) const;
    bool isBarrier(int row, int col) const { return !isNormal(row, col); }
    // The frame inside a hole, and the frame around corners and along the board's sides.
    void createPiece(int row, int col);
    void createCorner(int row, int col);

    engine::Sprite* tileSprite = nullptr;
    // Null for a cell without a layer.
    engine::Armature* gridArmature = nullptr;

    PROPERTY(bool, getIsNull, setIsNull, isNull_) = true;  // it is a hole
    PROPERTY(int, getLevel, setLevel, level_) = 1;
    PROPERTY(float, getGridScale, setGridScale, gridScale_) = 1;

    void addLayer(std::string_view colour);
    void giveWayAfter(std::string_view movement, const std::string& nextKey);
    void giveWay(const std::string& nextKey);

    Grid grid_;
};
