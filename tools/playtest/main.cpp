/*
 * Turns a command line into one playtest command and an exit status. Options are bound to plans
 * and settings that live in run, so parsing fills them in place, and the chosen command reads them
 * only after the whole line has parsed. A command reports success as a bool; an exception that
 * gets past the parsing step is logged and ends in failure.
 */
#include <algorithm>
#include <thread>

#include <CLI/CLI.hpp>

#include "Classes/app/StringUtil.h"
#include "desktop/Options.h"
#include "engine/core/Log.h"
#include "tools/playtest/Commands.h"

namespace {

using namespace playtest;

// Differs from EXIT_FAILURE, so a script can tell a mistyped command line from a playtest that
// failed.
constexpr int kUsageError = 2;
constexpr int kHighestLevel = 9999;

// Fills both ends of the plan's range: "7" gives 7 to 7, and "1-14" gives 1 to 14. The plan may
// already be changed when this throws, but the error ends the parse, so no command runs with it.
void readLevels(const std::string& text, LevelRuns& plan) {
    const std::vector<std::string> ends = StringUtil::split(text, "-");
    // The number reader stops at the first character that is not a digit, so "4,5" would pass for 4.
    const auto isNumber = [](const std::string& end) {
        // all_of is true for an empty string, so emptiness needs its own test.
        return !end.empty() && std::ranges::all_of(end, [](char c) { return c >= '0' && c <= '9'; });
    };
    // One dash must separate two parts. Should the split drop an empty part, as in "3-", the count
    // no longer matches and the text is refused.
    const auto dashes = static_cast<std::size_t>(std::ranges::count(text, '-'));
    if (!std::ranges::all_of(ends, isNumber) || dashes + 1 != ends.size())
        throw CLI::ValidationError("level", "expected a level such as 7, or a range such as 1-14");
    plan.first = ends.empty() ? 0 : toInt(ends.front());
    plan.last = ends.empty() ? 0 : toInt(ends.back());
    // "1-2-3" has three numbers and two dashes, so it passes the check above and is stopped here,
    // as is a backward range such as "14-1".
    if (ends.size() > 2 || plan.first < 1 || plan.last < plan.first || plan.last > kHighestLevel)
        throw CLI::ValidationError("level", "expected a level such as 7, or a range such as 1-14");
}

int run(int argc, char** argv) {
    Setup setup;
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is kept.
    LevelRuns plan{.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))};
    MonkeyRuns monkeyPlan;
    // Stays 0 when --to is absent; the option accepts only positive numbers, so 0 can't come from
    // the user.
    int lastLevel = 0;
    std::filesystem::path tourFolder;

    CLI::App app("Plays Pelliwick through touches on a virtual clock, and prints one JSON object a line.",
                 "playtest");
    // Subcommands inherit fallthrough when they are added, so this comes first. It lets shared
    // options follow the command, as in "level 7 --seed 3".
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", setup.seed, "Of the first run; 1 by default");
    app.add_option("--save", setup.save, "The save's folder; a temporary one by default");
    app.add_option("--resources", setup.resources, "Look here for baked resources before the game's own")
        ->check(CLI::ExistingDirectory);
    app.add_option("--jobs", plan.jobs, "How many levels to play at once")->check(CLI::PositiveNumber);

    CLI::App* level = app.add_subcommand("level", "The bot plays levels, and buys nothing");
    level
        ->add_option_function<std::string>(
            "levels", [&](const auto& text) { readLevels(text, plan); }, "N or N-M")
        ->required();
    level->add_option("--runs", plan.runs, "Plays of each level, with rising seeds")
        ->check(CLI::Range(1, 100000));
    level->add_option("--pet", plan.pet, "The pet that assists, 1001 to 1004")->check(CLI::Range(1001, 1004));
    level->add_option("--shots", plan.shots, "Save pictures of each run's start and end here");
    level->add_option("--film", plan.film, "Save every third frame of each run's play here, a folder a run");
    level
        ->add_option("--film-from", plan.filmFrom,
                     "Game seconds into the play before the film starts; 0 by default")
        ->check(CLI::NonNegativeNumber);
    level->add_option("--film-for", plan.filmFor, "Game seconds of film; 20 by default")
        ->check(CLI::PositiveNumber);

    CLI::App* campaign =
        app.add_subcommand("campaign", "Goes on from the save, retrying and waiting for lives");
    campaign->add_option("--to", lastLevel, "Until this level is won; the last by default")
        ->check(CLI::PositiveNumber);

    CLI::App* tour = app.add_subcommand("tour", "Saves a picture of every screen and dialog");
    tour->add_option("--out", tourFolder, "The pictures' folder")->required();
    tour->add_option_function<std::string>(
        "--window", [&](const auto& size) { setup.window = desktop::parseWindowSize(size); },
        "WxH in pixels");

    CLI::App* monkey = app.add_subcommand(
        "monkey",
        "Random taps, drags, back keys, trips to the background and Java answers, with rising seeds");
    monkey->add_option("--minutes", monkeyPlan.minutes, "Game minutes of each run; 10 by default")
        ->check(CLI::PositiveNumber);
    monkey->add_option("--runs", monkeyPlan.runs, "How many runs, with rising seeds")
        ->check(CLI::Range(1, 100000));
    monkey
        ->add_option("--fps", monkeyPlan.framesPerSecond,
                     "Frames a game second, 60 by default; a frame is never longer than 0.1 s")
        ->check(CLI::PositiveNumber);
    // get_option throws if --save isn't registered yet, so that option must be added earlier.
    monkey->add_option("--from", monkeyPlan.from, "Each run starts on a copy of this save")
        ->check(CLI::ExistingDirectory)
        ->excludes(app.get_option("--save"));

    app.add_subcommand("status", "Reads the save");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& mistake) {
        // Asking for help also arrives as a ParseError, but exit returns 0 for it. The library's
        // various error codes all become 2.
        return app.exit(mistake) == EXIT_SUCCESS ? EXIT_SUCCESS : kUsageError;
    }
    // --jobs is bound to the level plan alone, so it is copied once parsing has set it.
    monkeyPlan.jobs = plan.jobs;
    // A subcommand converts to true if it was parsed. Exactly one is required, so the last branch
    // can only mean status.
    const bool isGood = *level      ? playLevels(setup, plan)
                        : *campaign ? playCampaign(setup, lastLevel)
                        : *monkey   ? playMonkey(setup, monkeyPlan)
                        : *tour     ? takeTour(setup, tourFolder)
                                    : printStatus(setup);
    return isGood ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& problem) {
        engine::logError("{}", problem.what());
        return EXIT_FAILURE;
    }
}
