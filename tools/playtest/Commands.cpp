#include "tools/playtest/Commands.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include <unistd.h>

#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "engine/core/Log.h"
#include "engine/core/Misses.h"
#include "tools/playtest/Jobs.h"

namespace playtest {
namespace {

// A level that the bot loses this often in a row cannot be meant to be won.
constexpr int kMostTries = 200;
// Twenty pictures a game second, which a GIF's hundredths of a second can time exactly.
constexpr int kFilmStride = 3;

struct Outcome {
    Result result;
    std::string line;
};

// Films the frames of the span that the plan asks for, from now on, numbered from 0.
void startFilming(Game& game, const LevelRuns& plan, const std::filesystem::path& folder) {
    const int first = game.hand.frames + static_cast<int>(std::lround(plan.filmFrom / game.hand.frameTime));
    const int last = first + static_cast<int>(std::lround(plan.filmFor / game.hand.frameTime));
    game.hand.afterFrame = [&game, folder, first, last] {
        const int frame = game.hand.frames;
        if (frame >= first && frame < last && (frame - first) % kFilmStride == 0)
            game.shoot(folder / fmt::format("{:05}.png", (frame - first) / kFilmStride));
    };
}

Outcome play(Game& game, int level, std::uint32_t seed, const LevelRuns& pictures = {}) {
    const auto shoot = [&](const char* moment) {
        if (!pictures.shots.empty())
            game.shoot(pictures.shots / fmt::format("level-{}-seed-{}-{}.png", level, seed, moment));
    };
    const int firstFrame = game.hand.frames;
    std::optional<Result> result = game.player.enter(level);
    const bool hasEntered = !result;
    if (hasEntered) {
        shoot("start");
        if (!pictures.film.empty())
            startFilming(game, pictures, pictures.film / fmt::format("level-{}-seed-{}", level, seed));
        result = game.player.playOut();
        game.hand.afterFrame = nullptr;
    }
    shoot("end");

    constexpr const char* kNames[] = {"won", "lost", "refused", "stuck"};
    const qova_GameLayer* played = hasEntered ? playScene()->getGameLayer() : nullptr;
    return {
        *result,
        fmt::format(
            R"({{"level":{},"seed":{},"result":"{}","score":{},"stars":{},"moves":{},"frames":{},"misses":{}}})",
            level, seed, kNames[static_cast<int>(*result)], played ? played->score : 0,
            result == Result::Won ? played->stars : 0, game.player.moves(), game.hand.frames - firstFrame,
            engine::misses().count())};
}

// Each frame of a run, with what it was of: "play" on the board, "screen" on the title, the map or a story,
// "change" when it replaced the scene or built the scene that replaces it, "loading" while the title loads.
class FrameLog {
public:
    explicit FrameLog(Game& game) {
        game.hand.timesFrame = [this](double seconds) { note(seconds); };
    }

    void write(const std::filesystem::path& file) const {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "w"), std::fclose);
        if (!out) throw std::runtime_error("cannot write " + file.string());
        for (const auto& [milliseconds, kind] : frames_)
            fmt::print(out.get(), "{:.4f} {}\n", milliseconds, kind);
    }

private:
    void note(double seconds) {
        const engine::Scene* scene = engine::director().runningScene();
        const char* kind = user().getIsLoadRes() ? "loading" : playScene() ? "play" : "screen";
        if (scene != lastScene_ && !frames_.empty()) {
            // The scene that came in was made in the frame before.
            frames_.back().kind = "change";
            kind = "change";
        }
        lastScene_ = scene;
        frames_.push_back({static_cast<float>(seconds * 1000), kind});
    }

    struct Frame {
        float milliseconds;
        const char* kind;
    };
    std::vector<Frame> frames_;
    const engine::Scene* lastScene_ = nullptr;
};

}  // namespace

bool playLevels(Setup setup, const LevelRuns& plan) {
    setup.takesPictures = !plan.shots.empty() || !plan.film.empty();
    const std::uint32_t firstSeed = setup.seed;
    // One save can be open only once.
    const int jobs = setup.save.empty() ? plan.jobs : 1;
    return runTasks((plan.last - plan.first + 1) * plan.runs, jobs, [&](int task) {
        const int level = plan.first + task / plan.runs;
        setup.seed = firstSeed + task % plan.runs;
        Game game(setup);
        user().SetUnlockLevel(level);
        if (plan.pet) choosePet(plan.pet);
        const Outcome outcome = play(game, level, setup.seed, plan);
        return Report{outcome.line, game.isSound() && outcome.result != Result::Stuck};
    });
}

bool playCampaign(const Setup& setup, int lastLevel, const std::filesystem::path& frameTimes) {
    Game game(setup);
    std::optional<FrameLog> log;
    if (!frameTimes.empty()) log.emplace(game);
    // Written also when the campaign gets stuck, which is when it is wanted most.
    const auto writeLog = [&] {
        if (log) log->write(frameTimes);
    };
    const int finalLevel = qova_ConfigData::SharedConfigData()->maxLevel();
    const int goal = lastLevel > 0 ? std::min(lastLevel, finalLevel) : finalLevel;

    const bool showsProgress = isatty(STDERR_FILENO);
    for (int level = user().GetUnlockLevel(), tries = 1; level <= goal; ++tries) {
        if (showsProgress) fmt::print(stderr, "\r\033[Klevel {} of {}, try {}", level, goal, tries);
        const Outcome outcome = play(game, level, setup.seed);
        if (showsProgress) std::fputs("\r\033[K", stderr);
        std::puts(outcome.line.c_str());
        std::fflush(stdout);
        if (outcome.result == Result::Won) {
            ++level;
            tries = 0;
        } else if (outcome.result != Result::Lost || tries == kMostTries) {
            engine::logError("the campaign gets no further than level {}", level);
            game.isSound();
            writeLog();
            return false;
        }
    }
    writeLog();
    return game.isSound();
}

bool printStatus(const Setup& setup) {
    const Game game(setup);
    fmt::print(R"({{"unlocked":{},"gold":{},"lives":{},"stars":{}}})"
               "\n",
               user().GetUnlockLevel(), user().GetUserGold(), user().GetUserLives(), user().getTotalStars());
    return game.isSound();
}

}  // namespace playtest
