// The level being played or looked at, read from "Level/N.json". It knows only the kinds that the tables
// know, so those are loaded first, and each of its lists is in the order of its table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/app/Shared.h"
#include "engine/core/Geometry.h"

enum class LevelMode { None = 0, Moves = 1, Time = 2 };
enum class TargetType { None = 0, Score = 1, Pieces = 2, Cells = 3, Boss = 4 };

struct LevelObjective {
    // Moves or seconds; far more than any level needs, as many as the bake allows.
    static constexpr int kLongestLimit = 999;

    LevelMode mode = LevelMode::None;
    int limit = 0;  // moves or seconds
    TargetType targetType = TargetType::None;
    int targetScore = 0;  // means something only for TargetType::Score
};

// The scores for one, two and three stars.
using StarScores = std::array<int, 3>;

struct targetNum {
    std::string key;
    std::string name;  // the kind's movement prefix, or the boss's armature
    int count = 0;     // for a boss, its health

    bool operator==(const targetNum&) const = default;
};

// How often a kind is drawn for a random piece.
struct ObjProb {
    std::string key;
    int weight = 0;
    int colourVariants = 0;

    bool operator==(const ObjProb&) const = default;
};

// A range, whose meaning the kind's Role gives.
struct ColorObj {
    std::string key;
    int min = 0;
    int max = 0;

    // A range over every int is wider than an int holds; below 0 when the most is below the least.
    std::int64_t width() const { return std::int64_t{max} - min; }

    bool operator==(const ColorObj&) const = default;
};

// The chance, in percent, that a new piece carries an action.
struct ActionProb {
    std::string key;
    int weight = 0;

    bool operator==(const ActionProb&) const = default;
};

// False for a position that the file leaves without a piece; "@" deals one at random.
bool isPieceCode(const std::string& code);

struct LevelContent {
    // A board is no longer on either side than the cells that the settings put across the play area; this
    // only bounds that number, for the lists that are sized by it.
    static constexpr int kLongestSide = 32;

    int cols = 0;
    int rows = 0;
    // Identifiers, row by row from the top left. Each layer has one for every position.
    std::vector<std::string> tiles;
    std::vector<std::string> pieces;
    std::vector<std::string> attachments;

    LevelObjective objective;
    std::vector<targetNum> pieceTargets;
    std::vector<targetNum> cellTargets;
    std::vector<targetNum> bossTargets;  // never empty on a boss level
    StarScores starScores{};

    std::vector<ObjProb> spawnWeights;
    std::vector<ColorObj> ranges;
    std::vector<ActionProb> actionWeights;
};

class qova_LevelData {
public:
    static qova_LevelData* getInstance() { return Shared<qova_LevelData>::get(); }

    // False, with the reason in the log, for a file that is missing or faulty. The level read before it then
    // stays, and must not be played in this one's name.
    [[nodiscard]] bool InitLveleData(int number);
    // Whether InitLveleData would take the level, asked without reading it in or saying why not; the screen
    // that then reads it tells of a refusal.
    static bool isReadable(int number);

    // What these refer to changes with the next level that is read.
    engine::Size GetViewSize() const {
        return {static_cast<float>(level_.cols), static_cast<float>(level_.rows)};
    }
    const std::vector<std::string>& GetGridTiles() const { return level_.tiles; }
    const std::vector<std::string>& GetGridPieces() const { return level_.pieces; }
    const std::vector<std::string>& GetGridSubjoin() const { return level_.attachments; }
    LevelObjective GetLevelTpye() const { return level_.objective; }
    StarScores GetStarScore() const { return level_.starScores; }
    const std::vector<targetNum>& GetTargetObjNum() const { return level_.pieceTargets; }
    const std::vector<targetNum>& GetTargetGridNum() const { return level_.cellTargets; }
    const std::vector<targetNum>& GetTargetBoss() const { return level_.bossTargets; }
    const std::vector<ObjProb>& GetObjProb() const { return level_.spawnWeights; }
    const std::vector<ColorObj>& GetColorObj() const { return level_.ranges; }
    const std::vector<ActionProb>& GetActionProb() const { return level_.actionWeights; }

    // For a screen that reads another level for a while and then puts this one back.
    const LevelContent& content() const { return level_; }
    void restore(LevelContent level) { level_ = std::move(level); }

private:
    LevelContent level_;
};
