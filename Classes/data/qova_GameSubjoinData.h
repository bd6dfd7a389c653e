// The kinds of attachment, from "CSV/Subjoin.csv": what lies on a cell together with its piece.
#pragma once

#include "Classes/data/KindColumns.h"

enum class SubjoinCategory {
    Cover,      // only lies there
    Collector,  // removes the pieces that it is made for
    Jumper,     // moves to a neighbouring piece after each move
    Wall,       // forbids swaps across one edge of its cell
    Transfer,   // one end of a passage for falling pieces
};

enum class WallSide { None, Top, Bottom, Left, Right };
enum class TransferEnd { None, Entrance, Exit };

struct Subjoin {
    std::string key;

    SubjoinCategory category = SubjoinCategory::Cover;
    int collectsColour = 0;                       // a collector takes pieces whose kind has this colour...
    int collectsColourNumber = 0;                 // ...and that wear this one; 0 for any
    WallSide wallSide = WallSide::None;           // None for all but walls
    TransferEnd transferEnd = TransferEnd::None;  // None for all but transfers
    int transferNumber = 0;  // pairs the ends, in an attachment's own copy; 0 in the table

    bool pieceCanMove = false;     // the piece under it may be swapped and shuffled
    Flag open = Flag::Unset;       // No: its piece never falls; all but Yes: stops the slides that fill gaps
    bool entersFromAbove = false;  // a piece may fall into its cell

    bool takesHit = false;      // it goes, in the cell's stead, when its piece is removed...
    bool pieceGoesToo = false;  // ...and without this the piece is spared
    std::string followUp;       // takes its place once it is gone; empty for none
    KeyList boosters;           // any other booster or pet skill leaves its piece alone
    KeyList petSkills;

    std::string movementPrefix;  // starts each movement's name, with "%d" for the transfer number
    std::string armature;        // with "%d" for the transfer number
    std::string animationFile;   // empty for none
    int fileVariants = 0;
    std::string removeSound;

    // Its cell is closed, yet takes a falling piece when it is empty.
    bool isReceiving() const { return open != Flag::Yes && entersFromAbove; }
    std::string numberedPrefix() const { return numbered(movementPrefix); }
    std::string numberedArmature() const { return numbered(armature); }
    std::vector<std::string> animationFiles() const { return numberedFiles(animationFile, fileVariants); }

private:
    std::string numbered(const std::string& pattern) const {
        return transferNumber > 0 ? fillPattern(pattern, transferNumber) : pattern;
    }
};

class qova_GameSubjoinData {
public:
    static qova_GameSubjoinData* SharedGameSubjoinData() { return Shared<qova_GameSubjoinData>::get(); }

    void initData();

    const std::vector<Subjoin>& GetGameSubjoinData() const { return table_.records(); }
    // The last kind for an unknown key.
    const Subjoin& GetSubjoinByKey(std::string_view key) const {
        return table_.findOrLast(&Subjoin::key, key);
    }
    std::vector<std::string> animationFiles() const { return animationFilesOf(GetGameSubjoinData()); }

private:
    Table<Subjoin> table_;
};
