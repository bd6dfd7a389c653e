// The board side of the four pets' skills. The pet object asks for one at the end of its animation; the skill
// strikes its pieces and the still board removes them the usual way, with their effects, scores and reports.
#include "Classes/rules/qova_MoveMode.h"

#include "Classes/app/Notes.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_LevelData.h"
#include "Classes/rules/Busy.h"
#include "engine/core/Director.h"
#include "engine/core/Generator.h"

using namespace engine;

namespace {

constexpr int kPetSquirrel = 1001;
constexpr int kPetRabbit = 1002;
constexpr int kPetHorse = 1003;
constexpr int kPetBird = 1004;

constexpr int kNearIndex = 10;
constexpr int kFarIndex = 20;
constexpr int kHorseStrikes = 2;
constexpr float kTipsPause = 3;

template <class T>
void shuffle(std::vector<T>& items) {
    // Goes from the end and swaps each item with one at or before it, itself included. An empty or
    // single list is left as it is.
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
        std::swap(items[i], items[generator().below(i + 1)]);
}

bool attachmentAccepts(const qova_MapLayer& board, Place at, std::string_view key) {
    const qova_GameSubjoin* attachment = board.subjoinMatrix[at];
    // A cell without an attachment puts nothing in the way of a skill.
    return !attachment || attachment->canBeRemoveByPetSkill(key);
}

bool isTargetName(const std::vector<targetNum>& targets, std::string_view key) {
    return std::ranges::any_of(targets, [key](const targetNum& target) { return target.key == key; });
}

}  // namespace

// The pet's charge is already spent, so a busy board keeps the skill until its first still frame.
void qova_MoveMode::UsePetProp(int pet) {
    // The pet is captured by value, because the skill may run long after this call has returned.
    whenStill([this, pet] { applyPetProp(pet); });
}

void qova_MoveMode::applyPetProp(int pet) {
    // Highlights from an earlier skill go first, since strikeForPet() sets new ones below. The
    // tips timer starts afresh, so no tip opens within three seconds of the skill.
    for (qova_GameGrid& cell : mapLayer->gridMatrix) cell.gridSelected(false);
    closeTipsTimer();
    scheduleOnce(&qova_MoveMode::openTipsTimer, kTipsPause);

    switch (pet) {
        case kPetSquirrel: return UsePetPropA();
        case kPetRabbit: return UsePetPropB();
        case kPetHorse: return UsePetPropC();
        case kPetBird: return UsePetPropD();
        default: return;
    }
}

// Removes nothing itself. The mark is picked up by removeObj(), which leaves it standing as long
// as the piece is held back.
void qova_MoveMode::strikeForPet(qova_GameObj& piece, int removeIndex, bool highlighted) {
    piece.playArmature("Strike");
    piece.setRemoveIndex(removeIndex);
    piece.setIsNeedRemove(true);
    if (!highlighted) return;
    if (qova_GameGrid* cell = mapLayer->gridMatrix[piece.place()]) cell->gridSelected(true);
}

void qova_MoveMode::UsePetPropA() {
    const Vec2 point = UserData::sharedUserData()->getHammerPos();
    const Place at{mapLayer->getRowByPosition(point), mapLayer->getColByPosition(point)};
    qova_GameObj* piece = mapLayer->objMatrix[at];
    // Without a piece at the chosen point, or with one that refuses the skill, nothing is struck
    // and no substitute is sought.
    if (piece && piece->canBeRemoveByPetSkill("A")) strikeForPet(*piece, kNearIndex, false);
}

// Strikes pieces of one colour. Each colour is listed once, however many pieces it has, so a rare
// colour is as likely to be drawn as a common one.
void qova_MoveMode::UsePetPropB() {
    std::vector<int> colours;
    std::map<int, std::vector<qova_GameObj*>> groups;
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        if (!piece.isNormalObj()) continue;
        const int colour = piece.GetOBJ().colour;
        if (!groups.contains(colour)) colours.push_back(colour);
        groups[colour].push_back(&piece);
    }
    if (colours.empty()) return;
    shuffle(colours);
    std::vector<qova_GameObj*>& group = groups[colours.front()];
    // For a draw below 0.5 three pieces are wanted, from 0.5 upwards four, but no more than the
    // colour has: a group of two gives two.
    const int wanted = std::min(3 + static_cast<int>(2 * generator().unit()), static_cast<int>(group.size()));
    shuffle(group);

    int struck = 0;
    for (qova_GameObj* piece : group) {
        if (struck == wanted) break;
        // A refusing piece is skipped without being counted, so the next in the shuffled group
        // takes its turn. If the group runs out, fewer are struck.
        if (!attachmentAccepts(*mapLayer, piece->place(), "B") || !piece->canBeRemoveByPetSkill("B"))
            continue;
        strikeForPet(*piece, kFarIndex, true);
        ++struck;
    }
}

// Aims at two strikes and falls back in stages: two pieces that accept the skill, else the single
// one, then the level's own targets, then pieces picked by chance.
void qova_MoveMode::UsePetPropC() {
    std::vector<qova_GameObj*> candidates;
    for (qova_GameObj& piece : mapLayer->objMatrix)
        if (attachmentAccepts(*mapLayer, piece.place(), "C") && piece.canBeRemoveByPetSkill("C"))
            candidates.push_back(&piece);
    if (candidates.size() >= kHorseStrikes) {
        const int count = static_cast<int>(candidates.size());
        const int first = generator().below(count);
        // Drawn again until it differs from the first. That comes to an end only because there are
        // at least two candidates here.
        int second = generator().below(count);
        while (second == first) second = generator().below(count);
        strikeForPet(*candidates[first], kNearIndex, true);
        strikeForPet(*candidates[second], kNearIndex, true);
        return;
    }

    if (!candidates.empty()) strikeForPet(*candidates.front(), kNearIndex, true);
    // One candidate leaves one strike missing, none leaves two.
    int missing = kHorseStrikes - static_cast<int>(candidates.size());
    const TargetType targets = qova_LevelData::getInstance()->GetLevelTpye().targetType;
    if (targets == TargetType::Pieces) {
        const std::vector<qova_GameObj*> listed = getTargetObjRandom(missing);
        // All listed pieces are deducted in advance, and each refusal is added back. With two
        // missing, two listed and one refused, 2 - 2 + 1 = 1 is left for the last stage.
        missing -= static_cast<int>(listed.size());
        for (qova_GameObj* piece : listed) {
            if (!attachmentAccepts(*mapLayer, piece->place(), "C") || !piece->canBeRemoveByPetSkill("D")) {
                ++missing;
                continue;
            }
            strikeForPet(*piece, kNearIndex, true);
        }
    } else if (targets == TargetType::Cells) {
        const std::vector<qova_GameGrid*> listed = getTargetGridRandom(missing);
        missing -= static_cast<int>(listed.size());
        for (qova_GameGrid* cell : listed) {
            const qova_GameObj* piece = mapLayer->objMatrix[cell->place()];
            if (!attachmentAccepts(*mapLayer, cell->place(), "C") || !piece ||
                !piece->canBeRemoveByPetSkill("D")) {
                ++missing;
                continue;
            }
            // Here the cell is struck and not its piece, which only had to be present and to
            // accept the skill.
            cell->gridSelected(true);
            cell->RemoveGrid();
        }
    }
    for (; missing > 0; --missing) {
        // The same pick as a boss's throw. A piece that is already struck may come again.
        qova_GameObj* piece = RandomObj();
        // RandomObj() finds nothing when no plain piece is left. The skill then ends with fewer
        // strikes.
        if (!piece) break;
        strikeForPet(*piece, kFarIndex, true);
    }
}

// Touches no piece here. It only posts a notification, and birdSkillUsed() later reports with 1 or
// 0 whether the skill was used.
void qova_MoveMode::UsePetPropD() {
    PetBirdStep1();
}

std::vector<qova_GameObj*> qova_MoveMode::getTargetObjRandom(int count) const {
    const std::vector<targetNum>& targets = qova_LevelData::getInstance()->GetTargetObjNum();
    std::vector<qova_GameObj*> found;
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        // Tested before a piece is added, so a count of 0 gives an empty list. The matches come in
        // the order of the matrix, nothing is drawn by chance, and there may be fewer than asked
        // for.
        if (std::ssize(found) == count) break;
        if (isTargetName(targets, piece.kindKey())) found.push_back(&piece);
    }
    return found;
}

std::vector<qova_GameGrid*> qova_MoveMode::getTargetGridRandom(int count) const {
    const std::vector<targetNum>& targets = qova_LevelData::getInstance()->GetTargetGridNum();
    std::vector<qova_GameGrid*> found;
    for (qova_GameGrid& cell : mapLayer->gridMatrix) {
        if (std::ssize(found) == count) break;
        // A cell has to be breakable besides being named as a target, because the caller goes on
        // to remove it.
        if (cell.GetGrid().breakable && isTargetName(targets, cell.kindKey())) found.push_back(&cell);
    }
    return found;
}

void qova_MoveMode::PetBirdStep1() {
    notifications().post(note::kPetBirdStep1);
}

void qova_MoveMode::birdSkillUsed(bool used) {
    notifications().post(note::kPetBirdUsed, used ? 1 : 0);
}
