// A drawn level on the stage, played through real touches. It replaces whatever scene was there, so one test
// can play a table of cases.
#pragma once

#include "Classes/board/qova_MapLayer.h"
#include "Classes/play/qova_GameLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/rules/qova_MoveMode.h"
#include "engine/scene/Layer.h"
#include "tests/Classes/support/Drawing.h"
#include "tests/support/Stage.h"
#include "tools/playtest/Player.h"

namespace test {

// The tables, animations and sounds that the title would load.
void loadGame();
// A drawn level takes the number of a shipped one. Unless the test has written a tutorial index of its own,
// these levels' scripts and stories are left out of it. The play scene of `Play` does this for its level.
void keepShippedTutorialsOut(const Rig& rig, const std::vector<int>& levels);

// The board on its own, ticked and touched as the play screen would.
class BareHost : public engine::Layer {
public:
    explicit BareHost(qova_MapLayer* board) : board_(board) {
        addChild(createPlayBackground());
        addChild(board);
        board->boardBg->setOpacity(engine::kOpaque);
        handleTouches(engine::Swallow::No);
        scheduleUpdate();
    }

    void update(float dt) override { board_->update(dt); }
    bool onTouchBegan(const engine::Touch& touch) override { return board_->onTouchBegan(touch); }
    void onTouchMoved(const engine::Touch& touch) override { board_->onTouchMoved(touch); }
    void onTouchEnded(const engine::Touch& touch) override { board_->onTouchEnded(touch); }

private:
    qova_MapLayer* board_;
};

class Play {
public:
    enum class Host {
        // The board alone, which is ticked from the next frame on.
        Bare,
        // The whole play screen, with its intro over.
        PlayScene,
    };

    Play(Rig& rig, const Drawing& drawing, Host host = Host::Bare);

    qova_MapLayer& board() const { return *board_; }
    qova_MoveMode& rules() const { return static_cast<qova_MoveMode&>(*board_->removeLogic); }
    // Only on the play scene.
    qova_GameLayer& level() const { return *board_->gameScene->getGameLayer(); }

    qova_GameObj* at(Place place) const { return board_->objMatrix[place]; }
    // In the drawing's symbols, with one blank between them.
    std::string symbolAt(Place place) const;
    Rows pieces() const;

    // Takes three frames: press, move and lift.
    void drag(Place from, Place to);
    // Until the board is at rest, when its invariants must hold.
    void rest();
    void swap(Place from, Place to);

private:
    Rig& rig_;
    engine::RefPtr<qova_MapLayer> board_;
    bool hasTicked_ = false;
};

}  // namespace test

inline void PrintTo(Place place, std::ostream* out) {
    *out << "{" << place.row << ", " << place.col << "}";
}
