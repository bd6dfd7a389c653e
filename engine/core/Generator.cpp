/*
 * Keeps two generators with separate state, both starting from the same default seed.
 */
#include "engine/core/Generator.h"

namespace engine {

Generator& generator() {
    static Generator instance;
    return instance;
}

Generator& effectsGenerator() {
    static Generator instance;
    return instance;
}

}  // namespace engine
