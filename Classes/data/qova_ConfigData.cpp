#include "Classes/data/qova_ConfigData.h"

#include "engine/core/Log.h"

int qova_ConfigData::positive(std::string_view key, int fallback) {
    if (const int value = getIntValByKey(key, ""); value > 0) return value;
    if (faultyKeys_.emplace(key).second) {
        engine::logWarning("CSV/config.csv: \"{}\" is missing or not above 0; using {}", key, fallback);
    }
    return fallback;
}
