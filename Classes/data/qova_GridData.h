// The kinds of cell, from "CSV/Grid.csv": the plain square, holes, and the layers that lie under pieces.
#pragma once

#include "Classes/data/KindColumns.h"

struct Grid {
    std::string key;
    int colourVariants = 0;  // above 0, each cell of the kind has one of the plain colours...
    int colourNumber = 0;    // ...which is this, in the cell's own copy; 0 in the table

    Flag hole = Flag::Unset;  // Yes: a hole to the outline and to falling pieces; No: has a tile
    bool closed = false;      // nothing falls out of it or through it

    bool breakable = false;    // a piece removed on it breaks it, if that piece is of the cell's colour...
    bool brokenByAny = false;  // ...or whatever it is...
    std::string brokenByKind;  // ...or if it has this key
    std::string followUp;      // takes its place once it is broken; empty for none

    // Starts each movement's name, and names the armature that shows it as a target before the level.
    std::string movementPrefix;
    std::string armature;       // with "%d" for the colour number; then it starts the movements' names too
    std::string animationFile;  // empty for a cell without a layer
    std::string removeSound;

    bool isHole() const { return hole == Flag::Yes; }
    bool hasTile() const { return hole == Flag::No; }
    bool hasLayer() const { return !animationFile.empty(); }
    bool isColoured() const { return colourVariants > 0; }
    std::string armatureFor(int number) const { return fillPattern(armature, number); }
    std::vector<std::string> animationFiles() const { return numberedFiles(animationFile, colourVariants); }
};

class qova_GridData {
public:
    static qova_GridData* SharedGridData() { return Shared<qova_GridData>::get(); }

    void initData();

    const std::vector<Grid>& GetGridData() const { return table_.records(); }
    // The last kind for an unknown key.
    const Grid& GetGridByKey(std::string_view key) const { return table_.findOrLast(&Grid::key, key); }
    std::vector<std::string> animationFiles() const { return animationFilesOf(GetGridData()); }

private:
    Table<Grid> table_;
};
