#include "Classes/data/qova_ConfigData.h"

#include "engine/core/Log.h"

// A value out of range is replaced, not clamped: a "grid_cnt" of 13 is above 12, so gridCount()
// answers 9.
int qova_ConfigData::positive(std::string_view key, int fallback, int most) {
    if (const int value = getIntValByKey(key, ""); value > 0 && value <= most) return value;
    // emplace reports true only for a key not yet in the set.
    if (faultyKeys_.emplace(key).second) {
        if (most == std::numeric_limits<int>::max()) {
            engine::logWarning("CSV/config.csv: \"{}\" is missing or not above 0; using {}", key, fallback);
        } else {
            engine::logWarning("CSV/config.csv: \"{}\" is missing or not 1 to {}; using {}", key, most,
                               fallback);
        }
    }
    return fallback;
}
