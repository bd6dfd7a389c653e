// The CSV tables: the reader on its own, then the table that the first byte picks, built afresh from the rest
// of the input and asked what the game asks of it.
#include "Classes/app/UINameUtil.h"
#include "Classes/data/ActionData.h"
#include "Classes/data/HCSVFile.h"
#include "Classes/data/qova_BossData.h"
#include "Classes/data/qova_ComboData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_EnvData.h"
#include "Classes/data/qova_GameObjData.h"
#include "Classes/data/qova_GamePropData.h"
#include "Classes/data/qova_GameSubjoinData.h"
#include "Classes/data/qova_GridData.h"
#include "Classes/data/qova_HeroData.h"
#include "Classes/data/qova_LayoutData.h"
#include "Classes/data/qova_LevelMapData.h"
#include "Classes/data/qova_rateData.h"
#include "Classes/economy/qova_EverySignData.h"
#include "Classes/economy/qova_PetData.h"
#include "Classes/economy/qova_PromotionData.h"
#include "tests/fuzz/Harness.h"

namespace {

// Made anew, so that its load-once table reads this input.
template <class T>
T& fresh() {
    // The old instance must go before the new one is asked for, or the answers would come from an
    // earlier input. A reference from a previous call for the same T must not be used after this,
    // so each build takes its own and keeps it no longer than its run.
    Shared<T>::destroy();
    return *Shared<T>::get();
}

// The input is written to file before build is called, so the path must be the one that the table
// itself opens. A build is a plain function pointer: its lambda can capture nothing, and what it
// needs it must fetch for itself.
struct TableCase {
    const char* file;
    void (*build)();
};

// The place in this list decides which byte leads to which table. With 18 entries a first byte of
// 20 gives 20 % 18 = 2, the Subjoin table, so an entry added or moved sends inputs kept from
// earlier runs to other tables.
constexpr TableCase kTables[] = {
    {"CSV/GameObj.csv",
     [] {
         auto& table = fresh<qova_GameObjData>();
         table.initData();
         table.animationFiles();
         // Each row's own colour is handed back to it, so the argument comes from the input too
         // and may be anything that a row can hold.
         for (const OBJ& kind : table.GetOBJData()) kind.movementPrefixFor(kind.iconColour());
         // Asked for whether or not the input has such a row, so the answer for a missing key is
         // tried as well.
         table.GetOBJByKey("A");
     }},
    {"CSV/Grid.csv",
     [] {
         auto& table = fresh<qova_GridData>();
         table.initData();
         table.animationFiles();
         for (const Grid& cell : table.GetGridData()) cell.armatureFor(cell.colourVariants);
         table.GetGridByKey("X");
     }},
    {"CSV/Subjoin.csv",
     [] {
         auto& table = fresh<qova_GameSubjoinData>();
         table.initData();
         table.animationFiles();
         for (const Subjoin& attachment : table.GetGameSubjoinData()) {
             attachment.numberedPrefix();
             attachment.numberedArmature();
         }
         table.GetSubjoinByKey("I");
     }},
    {"CSV/Action.csv",
     [] {
         auto& table = fresh<ActionData>();
         table.initData();
         table.animationFiles();
         table.GetObjActionByKey("bomb");
     }},
    {"CSV/Boss.csv",
     [] {
         auto& table = fresh<qova_BossData>();
         table.initData();
         table.GetBossByKey("A");
     }},
    {"CSV/GameProp.csv",
     [] {
         auto& table = fresh<qova_GamePropData>();
         table.initData();
         for (int index = -1; index < 5; ++index) table.GetPropByIndex(index);
         for (const GameProp& booster : table.GetGameProps()) {
             // Runs from one below the first index to one past the last: a booster with 2
             // animations is asked for -1, 0, 1 and 2, and one with none still for -1 and 0.
             for (int index = -1; index <= table.getAnimSize(booster.key); ++index)
                 table.getAnimByIndex(index, booster.key);
             table.getEvtSize(booster.key);
         }
     }},
    {"CSV/combo.csv",
     [] {
         auto& table = fresh<qova_ComboData>();
         table.initData();
         for (int count = 0; count < 12; ++count) table.getComboData(count);
     }},
    {"CSV/Hero.csv",
     [] {
         auto& table = fresh<qova_HeroData>();
         table.initData();
         for (int id = 0; id < 6; ++id) table.GetHeroByIndex(id);
     }},
    {"CSV/Point.csv",
     [] {
         auto& table = fresh<qova_LevelMapData>();
         for (int page = 0; page < 12; ++page) table.GetMapLevelData(page);
         // The ids are fixed and not taken from the rows, so a short table is also asked for
         // levels that it does not have.
         for (int id = 0; id < 80; ++id) {
             table.GetUserLevelDataByID(id);
             table.getMovePath(id);
         }
     }},
    {"CSV/layout.csv", [] { fresh<qova_LayoutData>().getLayoutUrlByName("PAUSE_LAYOUT"); }},
    {"CSV/env.csv", [] { fresh<qova_EnvData>().getEnvDataByKey("map"); }},
    {"CSV/config.csv",
     [] {
         fresh<qova_ConfigData>().maxLevel();
         qova_ConfigData::SharedConfigData()->getIntValByKey("life_max", "100");
     }},
    {"CSV/rate.csv", [] { fresh<qova_rateData>().getValueByKey("level", "20"); }},
    {"CSV/Text.csv",
     [] {
         auto& table = fresh<UINameUtil>();
         table.initData();
         table.getUIName("story.1.1");
     }},
    {"CSV/SignRewards.csv",
     [] {
         auto& table = fresh<qova_EverySignData>();
         // Goes one past the table's size: with 7 rewards the counts are 0 to 8, and an empty
         // table still gets 0 and 1. Whatever index comes back is passed on unchecked, so the two
         // calls below must cope with each value that nextRewardIndex can return.
         for (int count = 0; count <= table.DataSize() + 1; ++count) {
             const int index = table.nextRewardIndex(count);
             table.daysToReward(index, count);
             table.getValueByKey(index);
         }
     }},
    {"CSV/pet.csv",
     [] {
         auto& table = fresh<qova_PetData>();
         for (int id = 0; id < 6; ++id) {
             table.getUnlockCondType(id);
             table.getUnlockCond(id);
             table.canUnlock(id);
             table.upgradeCond(id);
             table.canUpgrade(id);
             table.isMaxLevel(id);
         }
     }},
    {"CSV/inactiveSkill.csv", [] { fresh<qova_PetData>().getPetInActiveSkills("A"); }},
    {"CSV/SalesPromotion.csv", [] { fresh<qova_PromotionData>().getCurPromotionType(); }},
};

// Every field of every row, as a table's parser would ask for them, and beyond the row's end.
void readAll(std::string_view separators) {
    HCSVFile file{std::string(separators)};
    if (!file.openFile("fuzz.csv")) return;
    // Both bounds are inclusive, which gives the row and the column past the end: 3 rows of 4
    // columns make 4 * 5 = 20 reads, and a file with neither still gets one, at 0, 0.
    for (std::size_t row = 0; row <= file.getRows(); ++row) {
        for (int column = 0; column <= file.getCols(); ++column) file.getData(row, column);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::rig();
    std::string_view input = fuzz::text(data, size);
    // Taking the byte also shortens input, so this has to come before the writes below; otherwise
    // the choice of table would end up as the first character of both files.
    const TableCase& table = kTables[fuzz::takeByte(input) % std::size(kTables)];

    fuzz::write("fuzz.csv", input);
    // The same text is read under two sets of separators, since the reader is given them by its
    // caller and may split a row differently under each.
    readAll(",");
    readAll(",;\t");

    // Has to precede build, which makes the table anew and reads whatever the file holds by then.
    fuzz::write(table.file, input);
    table.build();
    fuzz::forgetMisses();
    return 0;
}
