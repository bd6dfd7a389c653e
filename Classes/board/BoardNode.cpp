/*
 * Fits a node to its board; `home` asks that board, so `SetMapLayer` must come first.
 */
#include "Classes/board/BoardNode.h"

#include "Classes/board/qova_MapLayer.h"

void BoardNode::SetMapLayer(qova_MapLayer* board) {
    mapLayer = board;
    // Cells of 39 give a scale of 0.5.
    scaleFactor_ = board->cellSize / kDrawnCellSize;
    setScale(scaleFactor_);
}

engine::Vec2 BoardNode::home() const {
    return mapLayer->positionOfItem(row_, col_);
}
