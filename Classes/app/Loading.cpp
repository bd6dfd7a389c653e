/*
 * Loads the shared tables and animations in a fixed order of slices. Most tables name their own
 * animation files, so a table is read first and its files are loaded in the same slice or a later
 * one. That makes the order of the slices part of the contract: moving one forward can ask a table
 * for files before it is filled.
 */
#include "Classes/app/Loading.h"

#include <fmt/format.h>

#include "Classes/app/UINameUtil.h"
#include "Classes/app/qova_SoundController.h"
#include "Classes/data/ActionData.h"
#include "Classes/data/qova_BossData.h"
#include "Classes/data/qova_ComboData.h"
#include "Classes/data/qova_GameObjData.h"
#include "Classes/data/qova_GamePropData.h"
#include "Classes/data/qova_GameSubjoinData.h"
#include "Classes/data/qova_GridData.h"
#include "engine/animation/ArmatureLibrary.h"

using namespace engine;

namespace {

void loadAnimations(const std::vector<std::string>& files) {
    for (const std::string& file : files) armatures().load(file);
}

void loadKindsAndPieces() {
    qova_GridData::SharedGridData()->initData();
    qova_GameObjData::SharedGameObjData()->initData();
    qova_GameSubjoinData::SharedGameSubjoinData()->initData();
    // Only the pieces' files are loaded here; those of the cells and attachments wait for the next
    // two slices.
    loadAnimations(qova_GameObjData::SharedGameObjData()->animationFiles());
}

void loadCells() {
    loadAnimations(qova_GridData::SharedGridData()->animationFiles());
    // Fills the table whose files `loadActionsAndTexts` loads two slices later.
    ActionData::SharedActionData()->initData();
}

void loadAttachments() {
    loadAnimations(qova_GameSubjoinData::SharedGameSubjoinData()->animationFiles());
    // Has to come before `loadBoostersAndSounds`, which asks this table for its files.
    qova_GamePropData::getInstance()->initData();
    qova_ComboData::sharedComboData()->initData();
}

// The bosses' figures and effects are among the actions.
void loadActionsAndTexts() {
    loadAnimations(ActionData::SharedActionData()->animationFiles());
    qova_BossData::SharedBossData()->initData();
    UINameUtil::sharedUINameUtil()->initData();
}

void loadEffects() {
    // The name fills the gap in the path: "lan" loads qova_skillAnimation_lan.ExportJson.
    for (const char* family : {"cheng", "hong", "huang", "lan", "lv", "zi"})
        armatures().load(fmt::format("OBJ/qova_skillAnimation/qova_skillAnimation_{}.ExportJson", family));
    armatures().load("OBJ/qova_Light_skill/qova_Light_skill.ExportJson");
    armatures().load("OBJ/qova_combo/qova_combo.ExportJson");
}

void loadCoins() {
    armatures().load("OBJ/qova_jinbi/qova_jinbi.ExportJson");
}

void loadBoostersAndSounds() {
    loadAnimations(qova_GamePropData::getInstance()->animationFiles());
    qova_SoundController::shareSoundController()->InitSoundData("JSON/sound.json");
}

// Each number is the bar's total after its slice, not the slice's share: `loadCells` takes it from
// 15 to 30. The slices end at 85, short of a full bar.
constexpr LoadingSlice kSlices[] = {
    {loadKindsAndPieces, 15}, {loadCells, 30}, {loadAttachments, 45},       {loadActionsAndTexts, 60},
    {loadEffects, 70},        {loadCoins, 77}, {loadBoostersAndSounds, 85},
};

}  // namespace

// The span points at a static table, so it stays valid for the whole run.
std::span<const LoadingSlice> loadingSlices() {
    return kSlices;
}
