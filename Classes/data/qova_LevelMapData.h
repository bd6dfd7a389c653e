// "CSV/Point.csv": where each level stands on the paged map, and the road from it to the next.
// Points are on a page of 720 by 1280, with y counted down from its top.
#pragma once

#include "Classes/data/Table.h"

struct UserLevelData {
    int id = 0;  // the level's number
    engine::Vec2 position{};
    int spareNumber = 0;
    int page = 0;                    // from 1, at the bottom of the map
    std::vector<engine::Vec2> path;  // the points between this level and the next
};

class qova_LevelMapData {
public:
    static qova_LevelMapData* ShareLevelMapData() { return Shared<qova_LevelMapData>::get(); }
    qova_LevelMapData() { initData(); }
    void initData();

    // None for a page outside 1 to 10.
    const std::vector<UserLevelData>& GetMapLevelData(int page) const { return elementOrEmpty(pages_, page); }
    // The last level for an unknown id.
    const UserLevelData& GetUserLevelDataByID(int id) const {
        return table_.findOrLast(&UserLevelData::id, id);
    }
    // No points for an unknown id.
    const std::vector<engine::Vec2>& getMovePath(int id) const {
        return table_.findOrEmpty(&UserLevelData::id, id).path;
    }

private:
    Table<UserLevelData> table_;
    std::vector<std::vector<UserLevelData>> pages_;  // by page number
};
