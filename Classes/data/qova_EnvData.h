// "CSV/env.csv": the animated decorations of the paged map, in groups.
#pragma once

#include <map>

#include "Classes/data/Table.h"

struct EnvAnimData {
    std::string armatureName;
    std::string armatureFile;
    std::string movement;
    engine::Vec2 position{};  // y is counted down from the top of the page
    int page = 0;             // from 1; the table's "N", for a decoration on no page, reads as 0
    std::string group;
};

class qova_EnvData {
public:
    static qova_EnvData* SharedEnvData() { return Shared<qova_EnvData>::get(); }
    qova_EnvData();

    // In the file's order; none for an unknown group.
    const std::vector<EnvAnimData>& getEnvDataByKey(std::string_view group) const;

private:
    std::map<std::string, std::vector<EnvAnimData>, std::less<>> groups_;
};
