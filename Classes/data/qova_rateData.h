// "CSV/rate.csv", keyed by level number: 1 marks a level at which the map asks the player for a rating.
#pragma once

#include "Classes/data/KeyValueTable.h"

class qova_rateData : public KeyValueTable {
public:
    static qova_rateData* SharedConfigData() { return Shared<qova_rateData>::get(); }
    qova_rateData() : KeyValueTable("CSV/rate.csv") {}
};
