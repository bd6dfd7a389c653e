// "CSV/layout.csv": the layout file behind each name that a screen or a dialog asks for.
#pragma once

#include "Classes/data/Table.h"

struct MyLayoutData {
    std::string name;
    std::string file;
};

class qova_LayoutData {
public:
    static qova_LayoutData* SharedLayoutData() { return Shared<qova_LayoutData>::get(); }
    qova_LayoutData();

    // Empty for an unknown name.
    const std::string& getLayoutUrlByName(std::string_view name) const {
        return table_.findOrEmpty(&MyLayoutData::name, name).file;
    }

private:
    Table<MyLayoutData> table_;
};
