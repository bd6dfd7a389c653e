/*
 * Puts a drawn level on the stage and plays it by touch. The drawing is stored as the selected
 * level's file, then loaded either as a bare board or through the whole play scene. After that,
 * moves go in as drags, and the board is read back in the drawing's symbols.
 */
#include "tests/Classes/support/Play.h"

#include <fstream>
#include <regex>

#include <fmt/ranges.h>

#include "Classes/app/Loading.h"
#include "Classes/app/StringUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "tools/playtest/Invariants.h"

namespace test {

using namespace engine;

// A drawn level takes the number of a shipped one. Unless the test has written a tutorial index of its own,
// the shipped level's script and story are left out of it.
void keepShippedTutorialsOut(const Rig& rig, const std::vector<int>& levels) {
    const std::filesystem::path own = rig.resources.path() / "JSON/tutorial.json";
    // The index written below also counts as the test's own on the next call. The first call in a
    // test must therefore name all the levels that the test will draw.
    if (std::filesystem::exists(own)) return;
    std::ifstream shipped(bakedResources() / "JSON/tutorial.json");
    std::string index{std::istreambuf_iterator<char>(shipped), {}};
    for (const char* list : {"tutorialLevelID", "dialogLevelID"}) {
        const std::regex members(fmt::format(R"("{}":\[([^\]]*)\])", list));
        std::smatch found;
        if (!std::regex_search(index, found, members)) continue;
        std::vector<std::string> kept;
        for (const std::string& number : StringUtil::split(found[1].str(), ",")) {
            // With levels {1, 2}, a list of 1,2,3 becomes 3. An empty list splits into nothing
            // usable, and the check for empty text keeps it from `stoi`.
            if (!number.empty() && std::ranges::find(levels, std::stoi(number)) == levels.end())
                kept.push_back(number);
        }
        index.replace(found.position(0), found.length(0),
                      fmt::format(R"("{}":[{}])", list, fmt::join(kept, ",")));
    }
    rig.resources.write("JSON/tutorial.json", index);
    // The manager is dropped so that the next one made starts from the new index.
    qova_TutorialManager::destroyInstance();
}

void loadGame() {
    if (!UserData::sharedUserData()->getIsLoadRes()) return;
    for (const LoadingSlice& slice : loadingSlices()) slice.load();
    UserData::sharedUserData()->setIsLoadRes(false);
}

Play::Play(Rig& rig, const Drawing& drawing, Host host) : rig_(rig) {
    loadGame();
    // The caller must select the level beforehand, since the drawing is written under that number.
    const int level = UserData::sharedUserData()->GetSelectLevel();
    rig.resources.write(fmt::format("Level/{}.json", level), drawing.toJson());
    director().replaceScene(Scene::create());
    // One frame on an empty scene lets an earlier case's scene go before the new level is built.
    rig.tick();

    if (host == Host::Bare) {
        if (!qova_LevelData::getInstance()->InitLveleData(level))
            throw std::runtime_error("the drawing is refused");
        board_ = qova_MapLayer::create(level, nullptr);
        rig.add(make<BareHost>(board_));
        return;
    }
    keepShippedTutorialsOut(rig, {level});
    director().replaceScene(qova_GameScene::scene());
    // The play scene is looked up afresh on each check, as it may not be running yet.
    const auto hasStarted = [] { return playtest::playScene() && playtest::playScene()->takesMoves(); };
    if (!rig.waitUntil(hasStarted, 10)) throw std::runtime_error("the level does not start");
    board_ = playtest::playScene()->getMapLayer();
}

std::string Play::symbolAt(Place place) const {
    const qova_GameObj* piece = at(place);
    // An underscore is a place outside the board, a 0 a cell without a piece.
    if (!piece) return board_->gridMatrix[place]->getIsNull() ? "_" : "0";

    constexpr const char* kSkillMarks[] = {"", "", "-", "|", "-|", "", "o", "x"};
    std::string symbol = piece->kindKey();
    // Colour number 1 gives a, 2 gives b. The skill type is then an index into the eight marks: 3
    // adds an upright bar, while 0, 1 and 5 add nothing.
    if (piece->GetOBJ().isColoured()) symbol += static_cast<char>('a' + piece->GetOBJ().colourNumber - 1);
    return symbol + kSkillMarks[static_cast<int>(piece->getObjSkillType())];
}

Rows Play::pieces() const {
    Rows rows(board_->rows);
    for (const Place place : board_->places())
        rows[place.row] += (place.col > 0 ? " " : "") + symbolAt(place);
    return rows;
}

void Play::drag(Place from, Place to) {
    // A board that has never been ticked takes no touch.
    if (!std::exchange(hasTicked_, true)) rig_.tick();
    playtest::makeSwap(rig_, *board_, {from, to});
}

void Play::rest() {
    // One frame first, so that a swap just released has begun before the board is asked whether it
    // rests.
    rig_.tick();
    ASSERT_TRUE(playtest::waitForRest(rig_, *board_)) << ::testing::PrintToString(pieces());
    EXPECT_THAT(playtest::brokenOn(*board_), ::testing::IsEmpty()) << ::testing::PrintToString(pieces());
}

void Play::swap(Place from, Place to) {
    drag(from, to);
    rest();
}

}  // namespace test
