// What cells, pieces and attachments have in common: a place on a board, whose cell size they take.
#pragma once

#include <string>

#include "Classes/app/Property.h"
#include "Classes/board/BoardTerms.h"
#include "engine/scene/Node.h"

class qova_MapLayer;

class BoardNode : public engine::Node {
public:
    void SetMapLayer(qova_MapLayer* board);

    Place place() const { return {row_, col_}; }
    void setPlace(Place place) {
        row_ = place.row;
        col_ = place.col;
    }
    // The centre of its cell, where it stands or is on its way to.
    engine::Vec2 home() const;
    bool isOnItsWay() const { return hasAction(actionTag::kMove); }

    // Null for one that is only shown, such as a target's icon.
    qova_MapLayer* mapLayer = nullptr;

    PROPERTY(int, getRow, setRow, row_) = 0;
    PROPERTY(int, getCol, setCol, col_) = 0;
    PROPERTY(float, getScaleFactor, setScaleFactor, scaleFactor_) = 1;  // its scale at rest
    PROPERTY(bool, getIsRemoveing, setIsRemoveing, isRemoving_) = false;
};

// A piece or a cell: something that a level can ask the player to collect.
class Collectable : public BoardNode {
public:
    virtual const std::string& kindKey() const = 0;

    // Its place in the order of a removal, and how many go with it.
    PROPERTY(int, getRemoveIndex, setRemoveIndex, removeIndex_) = 0;
    PROPERTY(int, getRemoveCount, setRemoveCount, removeCount_) = 0;

    // On a target's icon: how many are asked for, have arrived, and have set out.
    PROPERTY(int, gettargetNum, settargetNum, required_) = 0;
    PROPERTY(int, gettargetNowNum, settargetNowNum, arrived_) = 0;
    PROPERTY(int, gettargetNowNum2, settargetNowNum2, dispatched_) = 0;
};
