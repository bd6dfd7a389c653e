// A level file, read and then played: the board is built from it and takes a few swaps through the rules.
// The bytes that follow the file choose which of the board's legal swaps are made.
#include <fmt/format.h>

#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/qova_LevelData.h"
#include "tests/Classes/support/Play.h"
#include "tests/fuzz/Harness.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Player.h"

namespace {

using namespace engine;

constexpr int kLevel = 1;
constexpr int kSwaps = 3;
// Swaps are chosen by the input's last bytes, after this one, so the file itself can stay whole.
constexpr char kChoices = '\x1f';

void play(std::string_view choices) {
    test::Rig& rig = fuzz::rig();
    RefPtr<qova_MapLayer> board = qova_MapLayer::create(kLevel, nullptr);
    rig.add(make<test::BareHost>(board));
    rig.tick();
    for (int swap = 0; swap < kSwaps; ++swap) {
        // A board that never settles is a hang as far as a player is concerned.
        if (!playtest::waitForRest(rig, *board)) std::abort();
        const std::vector<playtest::Swap> swaps = playtest::legalSwaps(*board);
        if (swaps.empty()) return;
        const auto choice = static_cast<std::size_t>(fuzz::takeByte(choices));
        playtest::makeSwap(rig, *board, swaps[choice % swaps.size()]);
    }
    if (!playtest::waitForRest(rig, *board)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::Rig& rig = fuzz::rig();
    static const bool loaded = (test::loadGame(), true);
    (void)loaded;

    std::string_view input = fuzz::text(data, size);
    std::string_view choices;
    if (const auto split = input.rfind(kChoices); split != std::string_view::npos) {
        choices = input.substr(split + 1);
        input = input.substr(0, split);
    }
    fuzz::write(fmt::format("Level/{}.json", kLevel), input);
    director().replaceScene(Scene::create());
    rig.tick();
    if (qova_LevelData::getInstance()->InitLveleData(kLevel)) play(choices);
    director().replaceScene(Scene::create());
    rig.tick(2);
    fuzz::forgetMisses();
    return 0;
}
