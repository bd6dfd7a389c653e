// Runs games side by side. Each gets a process of its own, since the game's state is global.
#pragma once

#include <functional>
#include <string>

namespace playtest {

struct Report {
    // Short enough for a pipe to hold.
    std::string line;
    bool isGood = false;
};

// Prints the lines in the order of the tasks, whichever ends first. False when one was not good, or crashed.
bool runTasks(int count, int jobs, const std::function<Report(int task)>& run);

}  // namespace playtest
