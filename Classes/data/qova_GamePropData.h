// The boosters of "CSV/GameProp.csv": how each looks, sounds and is applied, what it costs and when it
// arrives.
#pragma once

#include "Classes/data/KindColumns.h"

struct GameProp {
    int id = 0;
    std::string key;  // as the piece and attachment tables list it
    std::string armatureName;
    std::string armatureFile;
    std::vector<std::string> movements;  // played one after the other
    std::vector<std::string> events;     // one: applied at "End1" or "End"; two: at "End2"
    int price = 0;                       // in gold, for one pack
    int packSize = 0;
    std::string sound;
    int unlockLevel = 0;
    int freeStock = 0;  // given once, on unlocking
    std::string description;

    std::vector<std::string> animationFiles() const { return numberedFiles(armatureFile, 0); }
};

class qova_GamePropData {
public:
    static qova_GamePropData* getInstance() { return Shared<qova_GamePropData>::get(); }
    void initData();

    const std::vector<GameProp>& GetGameProps() const { return table_.records(); }
    // None for a booster without a file.
    std::vector<std::string> animationFiles() const { return animationFilesOf(GetGameProps()); }
    // The last booster for an unknown key.
    const GameProp& GetPropByKey(std::string_view key) const {
        return table_.findOrLast(&GameProp::key, key);
    }
    // Only the last digit counts, so a slot's tag less one finds its booster too. Empty when there is none.
    const GameProp& GetPropByIndex(int index) const;

    // Empty, or 0, for an unknown key or past the end of the list. Of two rows with one key these read the
    // later.
    const std::string& getAnimByIndex(int index, std::string_view key) const;
    int getAnimSize(std::string_view key) const { return static_cast<int>(latest(key).movements.size()); }
    int getEvtSize(std::string_view key) const { return static_cast<int>(latest(key).events.size()); }

private:
    const GameProp& latest(std::string_view key) const {
        return table_.findLatestOrEmpty(&GameProp::key, key);
    }

    Table<GameProp> table_;
};
