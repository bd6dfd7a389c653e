// Everything that is loaded once in a run, cut into slices so that the title can draw its bar between them.
#pragma once

#include <span>

struct LoadingSlice {
    void (*load)();
    int percentAfter;
};

std::span<const LoadingSlice> loadingSlices();
