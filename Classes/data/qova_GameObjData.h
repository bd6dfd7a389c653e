// The kinds of piece, from "CSV/GameObj.csv". The rules ask a kind's record what it does, and know only a
// few kinds by their keys.
#pragma once

#include "Classes/data/KindColumns.h"
#include "engine/core/Colour.h"

// What a piece does of its own accord after each move.
enum class Motion {
    None,
    Wanders,  // hops onto a neighbour and takes its cell
    Climbs,   // trades places with the piece above; the level is lost when there is none
    Other,    // stays put like None, but no wanderer lands on it
};

// How a piece leaves the board, blasts and boosters apart.
enum class Removal {
    None,       // a line of them is left standing
    Line,       // in a line, for a score
    AddedLine,  // the same, and it plays "Add" when it is put in another piece's place
    Merge,      // a line of them becomes one piece
    Collector,  // together with the piece above it, once that is of its colour
};

// What a level's MIN and MAX mean for the kind.
enum class Role {
    None,
    ToppedUp,   // how many to keep on the board, by changing pieces on its marked cells
    DroppedIn,  // how many to keep on the board, by refilling its marked cells with them
    Countdown,  // how many moves a new one has left
};

struct OBJ {
    static constexpr int kPlainColours = 6;
    // The whole-board clear passes over a kind of this colour.
    static constexpr int kSparedColour = 100;

    std::string key;
    int colour = 0;          // pieces of one colour match; beyond the plain ones each kind has its own
    int colourVariants = 0;  // above 0, each piece of the kind also wears one of the plain colours...
    int colourNumber = 0;    // ...which is this, in the piece's own copy; 0 in the table

    bool matchable = false;    // makes lines, and may be a colour bomb's partner
    bool normal = false;       // is shuffled, may be landed on or picked at random, and hurts a boss
    bool movable = false;      // can be touched and swapped
    Flag falls = Flag::Unset;  // No: never falls; all but Yes: stops the slides that fill gaps
    Motion motion = Motion::None;
    Role role = Role::None;
    bool canBeSpecial = false;    // a long line of it makes a special
    bool canCarryAction = false;  // may be dealt a bomb or a time bonus

    Removal removal = Removal::None;
    std::string mergesInto;        // identifier of what a merge leaves; empty for nothing
    bool stopsMerge = false;       // a merging line with this piece in it just goes
    std::string followUp;          // takes the cell once this piece is gone; empty for none
    bool hitByBlasts = false;      // by specials and bombs
    bool hitByLightning = false;   // shows a colour bomb's strike, takes over its special, and may be drawn
                                   // by a boss, a pet or the end-of-level bonus
    bool hitByNeighbours = false;  // goes when a piece beside it harms its neighbours...
    int neighbourColour = 0;       // ...and is of this colour; 0 for any
    KeyList boosters;
    KeyList petSkills;

    bool harmsNeighbours = false;   // when it is removed...
    bool harmsWhenBlasted = false;  // ...even by a blast
    bool hitsCell = false;          // its removal reaches the attachment or the cell under it

    // Starts each movement's name, with "%d" for the colour number. It also names a plain colour's armature,
    // and the sound of being hit by a neighbour.
    std::string movementPrefix;
    std::string armature;  // for a plain colour, the family of its specials' overlays instead
    std::string animationFile;
    std::string removeSound;
    engine::Colour scoreColour;

    // One of the colours that pooled armatures, random colours and coloured kinds draw on.
    bool isPlainColour() const { return colour <= kPlainColours; }
    bool isColoured() const { return colourVariants > 0; }
    // The colour number of a target icon: for a coloured kind the neutral look that follows its variants.
    int iconColour() const { return isColoured() ? colourVariants + 1 : 0; }
    std::string movementPrefixFor(int number) const { return fillPattern(movementPrefix, number); }
    std::vector<std::string> animationFiles() const { return numberedFiles(animationFile, iconColour()); }
};

class qova_GameObjData {
public:
    static qova_GameObjData* SharedGameObjData() { return Shared<qova_GameObjData>::get(); }

    void initData();

    const std::vector<OBJ>& GetOBJData() const { return table_.records(); }
    // The last kind for an unknown key.
    const OBJ& GetOBJByKey(std::string_view key) const { return table_.findOrLast(&OBJ::key, key); }
    const OBJ* find(std::string_view key) const { return table_.find(&OBJ::key, key); }
    // Those of every kind before the first that has neither a file nor colour variants.
    std::vector<std::string> animationFiles() const;

private:
    Table<OBJ> table_;
};
