// What playtest can do. Each prints one JSON object a line, and answers false for a stuck run, a broken
// invariant or a miss.
#pragma once

#include "tools/playtest/Game.h"

namespace playtest {

struct LevelRuns {
    int first = 1;
    int last = 1;
    int runs = 1;
    int jobs = 1;
    // The pet that assists, as the pet screen would choose it; 0 for none.
    int pet = 0;
    // For pictures of each run's first board and its result; none when it is empty.
    std::filesystem::path shots;
    // For every third frame of each run's play, from the moment the board first takes moves, in a folder of
    // its own; none when it is empty.
    std::filesystem::path film;
    // In game seconds after that moment.
    float filmFrom = 0;
    float filmFor = 20;
};

struct MonkeyRuns {
    int runs = 1;
    int jobs = 1;
    // Of game time, in each run.
    float minutes = 10;
    float framesPerSecond = 60;
    // Each run starts on a copy of this save, when it is not empty.
    std::filesystem::path from;
};

bool playLevels(Setup setup, const LevelRuns& plan);
// Runs with seeds S, S+1, ...
bool playMonkey(Setup setup, const MonkeyRuns& plan);
// To the last level for 0.
bool playCampaign(const Setup& setup, int lastLevel);
bool takeTour(Setup setup, const std::filesystem::path& folder);
bool printStatus(const Setup& setup);

}  // namespace playtest
