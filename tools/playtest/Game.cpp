/*
 * Starts the game in this process and ends it again, and lets a run take pictures and be judged.
 * The optional renderer comes first, then the save folder and the runtime, and the application is
 * launched last. The hand starts with drawing off, so a picture is drawn when shoot asks for it.
 */
#include "tools/playtest/Game.h"

#include <cstdlib>

#include "desktop/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Misses.h"

namespace playtest {

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path makeTemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so this must be a string of our own, which then
    // holds the real path.
    std::string name = fs::temp_directory_path() / "playtest-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder for the save");
    return name;
}

}  // namespace

Game::Game(const Setup& setup) : hand(setup.start), player(hand, setup.seed) {
    hand.draws = Draw::No;
    std::string problem;
    if (setup.takesPictures) {
        context_ = OffscreenContext::create(setup.window, problem);
        if (context_) renderer_ = Renderer::create(problem);
        // The renderer stays null when the context failed too, so one check covers both and the
        // problem tells which.
        if (!renderer_) throw std::runtime_error(problem);
    }

    if (setup.save.empty()) temporarySave_ = makeTemporaryFolder();
    runtime_ = Runtime::start({.resourceFolders = desktop::resourceFolders(setup.resources),
                               .saveFolder = setup.save.empty() ? temporarySave_ : setup.save,
                               .frameSize = setup.window,
                               .seed = setup.seed,
                               .offline = true},
                              problem);
    if (!runtime_) throw std::runtime_error(problem);
    director().setRenderer(renderer_.get());
    if (!application_.onLaunch()) throw std::runtime_error("the game's resources are missing or damaged");
}

Game::~Game() {
    // The runtime goes first, while the save folder still exists. A folder that the caller named
    // is left in place.
    runtime_.reset();
    std::error_code ignored;
    if (!temporarySave_.empty()) fs::remove_all(temporarySave_, ignored);
}

// Needs a game set up with takesPictures, as there is no renderer otherwise.
int Game::shoot(const fs::path& file) {
    fs::create_directories(file.parent_path());
    renderer_->drawFrame(*director().runningScene(), director().visibleSize());
    if (!renderer_->readPixels().savePng(file)) throw std::runtime_error("cannot write " + file.string());
    return renderer_->drawCalls();
}

bool Game::isSound() const {
    for (const std::string& fault : player.broken()) logError("broken invariant: {}", fault);
    return player.broken().empty() && misses().count() == 0;
}

}  // namespace playtest
