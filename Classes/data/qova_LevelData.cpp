#include "Classes/data/qova_LevelData.h"

#include "Classes/app/UniqueIdentifier.h"
#include "Classes/data/ActionData.h"
#include "Classes/data/qova_BossData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_GameObjData.h"
#include "Classes/data/qova_GridData.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace {

using engine::Json;

// As a target's count: as many as the board starts with.
constexpr int kAllOnBoard = -1;
constexpr std::string_view kRandomPiece = "@";
// The lantern, which is the only colour bomb there is: a long enough line leaves one, always with its letter.
constexpr std::string_view kColourBomb = "CQ";
constexpr std::string_view kColourBombLetter = "C";

const std::vector<OBJ>& pieceKinds() {
    return qova_GameObjData::SharedGameObjData()->GetOBJData();
}

// Visits, in the table's order, each record whose key is a member of the object, with that member's value.
template <class Record, class Visit>
void forEachNamed(const std::vector<Record>& records, const Json& object, Visit visit) {
    if (!object.isObject()) object.refuse(object.exists() ? "expected an object" : "missing");
    for (const Record& record : records) {
        if (const Json value = object[record.key]; value.exists()) visit(record, value);
    }
}

// The cell size is set by the cells that go across the play area's shorter side, and a screen may be turned
// either way, so a longer side would leave cells off the screen, where no finger reaches them.
int readSide(const Json& json) {
    const int longest =
        std::min(qova_ConfigData::SharedConfigData()->gridCount(), LevelContent::kLongestSide);
    const int side = json.integer();
    if (side >= 1 && side <= longest) return side;
    json.refuse(fmt::format("expected 1 to {}", longest));
    return 0;
}

// The board is cut from the flat list, so how the file breaks it into rows does not matter.
std::vector<std::string> readLayer(const Json& json, int positions) {
    std::vector<std::string> codes;
    for (const Json& row : json.items()) {
        for (const Json& code : row.items()) codes.push_back(code.text());
    }
    if (std::ssize(codes) < positions)
        json.refuse(fmt::format("fills only {} of the board's {} positions", codes.size(), positions));
    return codes;
}

void readBoard(const Json& json, LevelContent& level) {
    level.cols = readSide(json["visibleSize"]["width"]);
    level.rows = readSide(json["visibleSize"]["height"]);
    const int positions = level.cols * level.rows;
    level.tiles = readLayer(json["tiles"], positions);
    level.pieces = readLayer(json["pieces"], positions);
    level.attachments = readLayer(json["subjoin"], positions);
}

// Only the first letter counts, so that "M" takes in the "M2" that will become one.
bool isOfFamily(std::string_view code, std::string_view key) {
    return !code.empty() && code.substr(0, 1) == key;
}

int countPieces(const LevelContent& level, std::string_view key) {
    return static_cast<int>(std::ranges::count_if(level.pieces, [key](const std::string& code) {
        return isOfFamily(code, key) && !qova_GridData::SharedGridData()->GetGridByKey(code).isHole();
    }));
}

int countCells(const LevelContent& level, std::string_view key) {
    return static_cast<int>(
        std::ranges::count_if(level.tiles, [key](const std::string& code) { return isOfFamily(code, key); }));
}

// A list in which nothing is left to collect would be met before the first move.
template <class Kind>
std::vector<targetNum> readTargets(const Json& json, const std::vector<Kind>& kinds,
                                   const LevelContent& level,
                                   int (*countAll)(const LevelContent&, std::string_view)) {
    std::vector<targetNum> targets;
    forEachNamed(kinds, json, [&](const Kind& kind, const Json& value) {
        const int count = value.integer() == kAllOnBoard ? countAll(level, kind.key) : value.integer();
        if (count != 0) targets.push_back({kind.key, kind.movementPrefix, count});
    });
    if (std::ranges::none_of(targets, [](const targetNum& target) { return target.count > 0; }))
        json.refuse("names nothing to collect");
    return targets;
}

std::vector<targetNum> readBosses(const Json& json) {
    qova_BossData* bosses = qova_BossData::SharedBossData();
    bosses->initData();
    std::vector<targetNum> targets;
    forEachNamed(bosses->GetBossData(), json, [&](const Boss& boss, const Json& health) {
        targets.push_back({boss.key, boss.armature, health.integer()});
    });
    if (targets.empty()) json.refuse("names no known boss");
    return targets;
}

// A level without a limit that the game knows never ends, and one without a target that it knows is never
// won.
void readObjective(const Json& json, LevelContent& level) {
    LevelObjective& objective = level.objective;
    const int mode = json["levelTpye"].integer();
    if (mode != static_cast<int>(LevelMode::Moves) && mode != static_cast<int>(LevelMode::Time))
        json["levelTpye"].refuse("expected 1 (moves) or 2 (seconds)");
    objective.mode = static_cast<LevelMode>(mode);
    objective.limit = json["levelCondition"].integer();
    // None at all would be lost, or won, with the first move.
    if (objective.limit < 1 || objective.limit > LevelObjective::kLongestLimit)
        json["levelCondition"].refuse(fmt::format("expected 1 to {}", LevelObjective::kLongestLimit));
    const int targetType = json["targetType"].integer();
    if (targetType < static_cast<int>(TargetType::Score) || targetType > static_cast<int>(TargetType::Boss))
        json["targetType"].refuse("expected 1 to 4");
    objective.targetType = static_cast<TargetType>(targetType);

    const Json target = json["target"];
    switch (objective.targetType) {
        case TargetType::Score:
            objective.targetScore = target.integer();
            if (objective.targetScore < 1) target.refuse("expected a score above 0");
            break;
        case TargetType::Pieces:
            level.pieceTargets = readTargets(target, pieceKinds(), level, countPieces);
            break;
        case TargetType::Cells:
            level.cellTargets =
                readTargets(target, qova_GridData::SharedGridData()->GetGridData(), level, countCells);
            break;
        case TargetType::Boss: level.bossTargets = readBosses(target); break;
        case TargetType::None: break;
    }
}

void readChances(const Json& root, LevelContent& level) {
    forEachNamed(pieceKinds(), root["gemSpawnChance"], [&](const OBJ& kind, const Json& weight) {
        // It would come without its letter, or wearing a random piece's.
        if (kind.key == kColourBomb) weight.refuse("a colour bomb is never dealt");
        level.spawnWeights.push_back({kind.key, weight.integer(), kind.colourVariants});
    });
    forEachNamed(pieceKinds(), root["colorObjChance"], [&](const OBJ& kind, const Json& range) {
        const ColorObj entry{kind.key, range["MIN"].integer(), range["MAX"].integer()};
        // A piece dealt with its count run out loses the level on the first move, whatever the player does.
        if (kind.role == Role::Countdown && entry.min < 1)
            range["MIN"].refuse("expected a count of 1 or more");
        if (kind.role == Role::Countdown && entry.max < 1)
            range["MAX"].refuse("expected a count of 1 or more");
        level.ranges.push_back(entry);
    });
    const auto& actions = ActionData::SharedActionData()->GetActionData();
    forEachNamed(actions, root["ActionChance"], [&](const ObjAction& action, const Json& weight) {
        level.actionWeights.push_back({action.key, weight.integer()});
    });
}

// The game makes no colour bomb but the lantern, and no other piece has the movements of going as one. Nor
// has a lantern any look but its own, so it is always a colour bomb and never another special. A kind that
// can be no special at all leaves any letter off.
std::string skillFault(const std::string& code, std::string_view key, const OBJ* kind) {
    const bool isBombLetter = UniqueIdentifier::GetObjSkillByID(code) == kColourBombLetter;
    if (key == kColourBomb)
        return isBombLetter ? ""
                            : fmt::format("\"{}\" is always a colour bomb, not \"{}\"", kColourBomb, code);
    if (isBombLetter && (!kind || kind->canBeSpecial))
        return fmt::format("only \"{}\" can be a colour bomb, not \"{}\"", kColourBomb, code);
    return "";
}

bool isMatchable(const OBJ& kind) {
    return kind.matchable && kind.movable;
}

// What the level deals at random, on the board and into the cells that empty.
bool dealsMatchable(const LevelContent& level) {
    const qova_GameObjData& kinds = *qova_GameObjData::SharedGameObjData();
    if (level.spawnWeights.empty()) {
        return std::ranges::any_of(kinds.GetOBJData(), [](const OBJ& kind) {
            return kind.isPlainColour() && !kind.isColoured() && isMatchable(kind);
        });
    }
    return std::ranges::any_of(
        level.spawnWeights, [&](const ObjProb& entry) { return isMatchable(kinds.GetOBJByKey(entry.key)); });
}

// A board on which nothing can ever be swapped into a line, which no reshuffle could mend, and on which a
// level would only wait.
void checkBoard(const Json& json, const LevelContent& level) {
    const qova_GridData& cells = *qova_GridData::SharedGridData();
    const qova_GameObjData& kinds = *qova_GameObjData::SharedGameObjData();
    bool hasTile = false;
    bool canMatch = false;
    std::string letterFault;  // the first, named only once the board is otherwise sound
    for (int index = 0; index < level.cols * level.rows; ++index) {
        const std::string& code = level.pieces[index];
        const std::string key = UniqueIdentifier::GetObjKeyByID(code);
        const bool isDealt = !isPieceCode(code) || key == kRandomPiece;
        const OBJ* kind = isDealt ? nullptr : kinds.find(key);
        if (!isDealt && !kind)
            return json["pieces"].refuse(fmt::format("no kind of piece is called \"{}\"", key));
        if (letterFault.empty() && isPieceCode(code)) letterFault = skillFault(code, key, kind);
        if (!cells.GetGridByKey(UniqueIdentifier::GetGridKeyByID(level.tiles[index])).hasTile()) continue;
        hasTile = true;
        canMatch = canMatch || (kind ? isMatchable(*kind) : dealsMatchable(level));
    }
    if (!hasTile) return json["tiles"].refuse("every cell is a hole");
    if (!canMatch) return json["pieces"].refuse("nothing on the board can be matched");
    if (!letterFault.empty()) json["pieces"].refuse(letterFault);
}

StarScores readStarScores(const Json& root) {
    return {root["levelMasteryScore1"].integer(), root["levelMasteryScore2"].integer(),
            root["levelMasteryScore3"].integer()};
}

}  // namespace

bool isPieceCode(const std::string& code) {
    return code != " " && UniqueIdentifier::GetObjKeyByID(code) != "Z";
}

namespace {

std::string fileOf(int number) {
    return fmt::format("Level/{}.json", number);
}

// Why the file is refused; empty when it is taken, and then `level` holds it.
std::string read(const std::string& file, LevelContent& level) {
    const auto document = engine::JsonDocument::load(file);
    const Json root = document.root();
    readBoard(root["board"], level);
    readObjective(root["Objective"], level);
    readChances(root, level);
    level.starScores = readStarScores(root);
    if (document.ok()) checkBoard(root["board"], level);
    return document.fault();
}

}  // namespace

bool qova_LevelData::InitLveleData(int number) {
    const std::string file = fileOf(number);
    LevelContent level;
    level.objective.targetScore = level_.objective.targetScore;
    if (const std::string fault = read(file, level); !fault.empty()) {
        engine::logError("{}: {}", file, fault);
        return false;
    }
    level_ = std::move(level);
    return true;
}

bool qova_LevelData::isReadable(int number) {
    LevelContent level;
    return read(fileOf(number), level).empty();
}
