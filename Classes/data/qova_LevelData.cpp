#include "Classes/data/qova_LevelData.h"

#include "Classes/data/ActionData.h"
#include "Classes/data/qova_BossData.h"
#include "Classes/data/qova_GameObjData.h"
#include "Classes/data/qova_GridData.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace {

using engine::Json;

// As a target's count: as many as the board starts with.
constexpr int kAllOnBoard = -1;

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

int readSide(const Json& json) {
    const int side = json.integer();
    if (side >= 1 && side <= LevelContent::kLongestSide) return side;
    json.refuse(fmt::format("expected 1 to {}", LevelContent::kLongestSide));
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

template <class Kind>
std::vector<targetNum> readTargets(const Json& json, const std::vector<Kind>& kinds,
                                   const LevelContent& level,
                                   int (*countAll)(const LevelContent&, std::string_view)) {
    std::vector<targetNum> targets;
    forEachNamed(kinds, json, [&](const Kind& kind, const Json& value) {
        const int count = value.integer() == kAllOnBoard ? countAll(level, kind.key) : value.integer();
        if (count != 0) targets.push_back({kind.key, kind.movementPrefix, count});
    });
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

void readObjective(const Json& json, LevelContent& level) {
    LevelObjective& objective = level.objective;
    objective.mode = static_cast<LevelMode>(json["levelTpye"].integer());
    objective.limit = json["levelCondition"].integer();
    objective.targetType = static_cast<TargetType>(json["targetType"].integer());

    const Json target = json["target"];
    switch (objective.targetType) {
        case TargetType::Score: objective.targetScore = target.integer(); break;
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
        level.spawnWeights.push_back({kind.key, weight.integer(), kind.colourVariants});
    });
    forEachNamed(pieceKinds(), root["colorObjChance"], [&](const OBJ& kind, const Json& range) {
        level.ranges.push_back({kind.key, range["MIN"].integer(), range["MAX"].integer()});
    });
    const auto& actions = ActionData::SharedActionData()->GetActionData();
    forEachNamed(actions, root["ActionChance"], [&](const ObjAction& action, const Json& weight) {
        level.actionWeights.push_back({action.key, weight.integer()});
    });
}

StarScores readStarScores(const Json& root) {
    return {root["levelMasteryScore1"].integer(), root["levelMasteryScore2"].integer(),
            root["levelMasteryScore3"].integer()};
}

}  // namespace

bool qova_LevelData::InitLveleData(int number) {
    const std::string file = fmt::format("Level/{}.json", number);
    const auto document = engine::JsonDocument::load(file);
    const Json root = document.root();

    LevelContent level;
    level.objective.targetScore = level_.objective.targetScore;
    readBoard(root["board"], level);
    readObjective(root["Objective"], level);
    readChances(root, level);
    level.starScores = readStarScores(root);

    if (!document.ok()) {
        engine::logError("{}: {}", file, document.fault());
        return false;
    }
    level_ = std::move(level);
    return true;
}
