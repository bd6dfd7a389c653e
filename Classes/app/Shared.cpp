#include "Classes/app/Shared.h"

#include "engine/core/Immortal.h"

std::vector<void (*)()>& shared::destroyers() {
    // A destructor that runs at exit may still make an instance.
    static engine::Immortal<std::vector<void (*)()>> all;
    return *all;
}

void destroyAllShared() {
    // A destructor may reach for an instance that was made before its own, or even make one anew.
    std::vector<void (*)()>& all = shared::destroyers();
    while (!all.empty()) {
        void (*const destroy)() = all.back();
        all.pop_back();
        destroy();
    }
}
