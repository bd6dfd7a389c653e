// What each blast strikes, in what turn and for what score, played with real drags. A turn is one removal
// step of 0.06 s; an area's pieces wait 0.5 s, which is 8 turns.
#include <set>

#include "Classes/rules/Busy.h"
#include "engine/animation/Armature.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using namespace engine;

constexpr float kTurn = 0.06f;

// Watches every piece that the board starts with, until the board is still again after the move.
class Record {
public:
    Record(Rig& rig, Play& play) : rig_(rig), play_(play) {
        for (qova_GameObj& piece : play.board().objMatrix) pieces_.push_back({&piece});
    }

    void swap(Place from, Place to) {
        play_.drag(from, to);
        const auto isOver = [&] { return hasAnyGone() && !busy::withPieces(play_.board()); };
        while (!isOver() && time_ < 30) {
            rig_.tick();
            time_ += rig_.frameTime;
            look();
        }
        play_.rest();
    }

    // Each piece where it went, in turns after the first that went; "." where none went.
    Rows turns() const {
        return grid([this](const Going& going) {
            return std::to_string(static_cast<int>(std::lround((going.time - firstTime()) / kTurn)));
        });
    }
    Rows scores() const {
        return grid([](const Going& going) { return std::to_string(going.score); });
    }
    // The effects that were played, as their movements.
    const std::set<std::string>& effects() const { return effects_; }
    // The lightning: where each started, in seconds after the first.
    const std::vector<float>& lightning() const { return lightning_; }
    std::optional<float> wentAt(Place original) const {
        for (const Watched& watched : pieces_) {
            if (watched.place == original && watched.going) return watched.going->time - firstTime();
        }
        return {};
    }

private:
    struct Going {
        float time = 0;
        Place at;
        int score = 0;
    };
    struct Watched {
        RefPtr<qova_GameObj> piece;
        Place place = piece->place();
        std::optional<Going> going;
    };

    bool hasAnyGone() const {
        return std::ranges::any_of(pieces_, [](const Watched& watched) { return watched.going.has_value(); });
    }
    float firstTime() const {
        float first = time_;
        for (const Watched& watched : pieces_) {
            if (watched.going) first = std::min(first, watched.going->time);
        }
        return first;
    }

    void look() {
        for (Watched& watched : pieces_) {
            if (!watched.going && watched.piece->getIsRemove())
                watched.going = Going{time_, watched.piece->place(), watched.piece->getScore()};
        }
        for (Node* child : play_.board().effectClipper->children()) {
            const auto* effect = dynamic_cast<const Armature*>(child);
            if (!effect || !seen_.insert(child).second) continue;
            if (effect->movement() == "qova_liuxing") {
                lightning_.push_back(time_);
            } else {
                effects_.insert(effect->movement() + (child->rotation() != 0 ? "@90" : ""));
            }
        }
    }

    template <class Show>
    Rows grid(Show show) const {
        const qova_MapLayer& board = play_.board();
        std::vector<std::vector<std::string>> cells(board.rows, std::vector<std::string>(board.cols, "."));
        for (const Watched& watched : pieces_) {
            if (watched.going) cells[watched.going->at.row][watched.going->at.col] = show(*watched.going);
        }
        Rows rows;
        for (const auto& row : cells) rows.push_back(fmt::format("{}", fmt::join(row, " ")));
        return rows;
    }

    Rig& rig_;
    Play& play_;
    std::vector<Watched> pieces_;
    std::set<const Node*> seen_;
    std::set<std::string> effects_;
    std::vector<float> lightning_;
    float time_ = 0;
};

// Refills of pebbles make no lines, so that nothing but the blast takes a piece.
Drawing level(Rows board) {
    return {.board = std::move(board), .spawn = {{"X", 100}}};
}

struct Blast {
    const char* name;
    Rows board;
    Place from;
    Place to;
    Rows turns;
    Rows scores;
    std::set<std::string> effects;
};

const Blast kBlasts[] = {
    {"a row special fires along its row, outwards from itself",
     {"? ? ? ? ? ? ? ? ?",  //
      "? ? ? A ? ? ? ? ?",  //
      "? ? ? A- ? ? ? ? ?",  //
      "? ? ? ? A ? ? ? ?",  //
      "? ? ? ? ? ? ? ? ?"},
     {3, 4},
     {3, 3},
     {". . . . . . . . .",  //
      ". . . 0 . . . . .",  //
      "3 2 1 0 1 2 3 4 5",  //
      ". . . 0 . . . . .",  //
      ". . . . . . . . ."},
     {". . . . . . . . .",  //
      ". . . 10 . . . . .",  //
      "15 15 15 10 15 15 15 15 15",  //
      ". . . 10 . . . . .",  //
      ". . . . . . . . ."},
     {"qova_Light_skill_H"}},
    {"a column special fires up, then down",
     {"? ? ? ? ? ?",  //
      "? ? ? ? ? ?",  //
      "? ? A A| ? ?",  //
      "? ? ? ? A ?",  //
      "? ? ? ? ? ?"},
     {3, 4},
     {2, 4},
     {". . . 2 . .",  //
      ". . . 1 . .",  //
      ". . 0 0 0 .",  //
      ". . . 1 . .",  //
      ". . . 2 . ."},
     {". . . 15 . .",  //
      ". . . 15 . .",  //
      ". . 10 10 10 .",  //
      ". . . 15 . .",  //
      ". . . 15 . ."},
     {"qova_Light_skill_V"}},
    {"a row blast passes holes and cones without counting them, and breaks crates",
     {"? ? ? ? ? ? ?",  //
      "? ? ? A ? ? ?",  //
      "G _ H A- H ? G",  //
      "? ? ? ? A ? ?",  //
      "? ? ? ? ? ? ?"},
     {3, 4},
     {3, 3},
     {". . . . . . .",  //
      ". . . 0 . . .",  //
      "1 . . 0 . 1 2",  //
      ". . . 0 . . .",  //
      ". . . . . . ."},
     {". . . . . . .",  //
      ". . . 10 . . .",  //
      "15 . . 10 . 15 15",  //
      ". . . 10 . . .",  //
      ". . . . . . ."},
     {"qova_Light_skill_H"}},
    {"a row special in a row blast's way fires across it when its turn comes, and so does a column special",
     {"? ? ? ? ? ? ? ? ?",  //
      "? A ? ? ? ? ? ? ?",  //
      "? A- ? ? B- ? ? C| ?",  //
      "? ? A ? ? ? ? ? ?",  //
      "? ? ? ? ? ? ? ? ?"},
     {3, 2},
     {3, 1},
     {". . . . 5 . . 8 .",  //
      ". 0 . . 4 . . 7 .",  //
      "1 0 1 2 3 4 5 6 7",  //
      ". 0 . . 4 . . 7 .",  //
      ". . . . 5 . . 8 ."},
     {". . . . 15 . . 15 .",  //
      ". 10 . . 15 . . 15 .",  //
      "15 10 15 15 15 15 15 15 15",  //
      ". 10 . . 15 . . 15 .",  //
      ". . . . 15 . . 15 ."},
     {"qova_Light_skill_H", "qova_Light_skill_V"}},
    {"an area special strikes the diamond around it, which goes half a second later",
     {"? ? ? ? ? ? ? ?",  //
      "? ? ? ? ? ? ? ?",  //
      "? ? ? A Ao ? ? ?",  //
      "? ? ? ? ? A ? ?",  //
      "? ? ? ? ? ? ? ?"},
     {3, 5},
     {2, 5},
     {". . . . 8 . . .",  //
      ". . . 8 8 8 . .",  //
      ". . 8 0 0 0 8 .",  //
      ". . . 8 8 8 . .",  //
      ". . . . 8 . . ."},
     {". . . . 20 . . .",  //
      ". . . 20 20 20 . .",  //
      ". . 20 10 10 10 20 .",  //
      ". . . 20 20 20 . .",  //
      ". . . . 20 . . ."},
     {"qova_Light_skill_O"}},
    {"a diagonal special strikes both diagonals to the edges, nearest first",
     {"? ? ? ? ? ? ? ?",  //
      "? ? ? ? ? ? ? ?",  //
      "? ? ? A Ax ? ? ?",  //
      "? ? ? ? ? A ? ?",  //
      "? ? ? ? ? ? ? ?"},
     {3, 5},
     {2, 5},
     {". . 2 . . . 2 .",  //
      ". . . 1 . 1 . .",  //
      ". . . 0 0 0 . .",  //
      ". . . 1 . 1 . .",  //
      ". . 2 . . . 2 ."},
     {". . 15 . . . 15 .",  //
      ". . . 15 . 15 . .",  //
      ". . . 10 10 10 . .",  //
      ". . . 15 . 15 . .",  //
      ". . 15 . . . 15 ."},
     {"qova_Light_skill_X"}},
    {"a row and a column special swapped fire a cross from where the dragged one lands, each arm from 0",
     {"? ? ? ? ? ?",  //
      "? ? ? ? ? ?",  //
      "? ? A- B| ? ?",  //
      "? ? ? ? ? ?",  //
      "? ? ? ? ? ?"},
     {2, 2},
     {2, 3},
     {". . . 1 . .",  //
      ". . . 0 . .",  //
      "2 1 0 0 0 1",  //
      ". . . 0 . .",  //
      ". . . 1 . ."},
     {". . . 25 . .",  //
      ". . . 25 . .",  //
      "25 25 25 25 25 25",  //
      ". . . 25 . .",  //
      ". . . 25 . ."},
     {"qova_Light_skill_HV"}},
    {"a row and an area special swapped fire three rows",
     {"? ? ? ? ? ?",  //
      "? ? ? ? ? ?",  //
      "? ? A- Bo ? ?",  //
      "? ? ? ? ? ?",  //
      "? ? ? ? ? ?"},
     {2, 2},
     {2, 3},
     {". . . . . .",  //
      "3 2 1 0 1 2",  //
      "3 2 1 0 1 2",  //
      "3 2 1 0 1 2",  //
      ". . . . . ."},
     {". . . . . .",  //
      "15 15 15 15 15 15",  //
      "15 15 15 15 15 15",  //
      "15 15 15 15 15 15",  //
      ". . . . . ."},
     {"qova_Light_skill_HO"}},
    {"a column and a diagonal special swapped fire the diagonals and the column, shown turned",
     {"? ? ? ? ? ?",  //
      "? ? ? ? ? ?",  //
      "? ? A| Bx ? ?",  //
      "? ? ? ? ? ?",  //
      "? ? ? ? ? ?"},
     {2, 2},
     {2, 3},
     {". 2 . 2 . 2",  //
      ". . 1 1 1 .",  //
      ". . . 0 . .",  //
      ". . 1 1 1 .",  //
      ". 2 . 2 . 2"},
     {". 15 . 15 . 15",  //
      ". . 15 15 15 .",  //
      ". . . 15 . .",  //
      ". . 15 15 15 .",  //
      ". 15 . 15 . 15"},
     {"qova_Light_skill_VX@90"}},
    {"two diagonal specials swapped fire a star: a cross, then the diagonals",
     {"? ? ? ? ? ?",  //
      "? ? ? ? ? ?",  //
      "? ? Ax Bx ? ?",  //
      "? ? ? ? ? ?",  //
      "? ? ? ? ? ?"},
     {2, 2},
     {2, 3},
     {". 2 . 1 . 2",  //
      ". . 1 0 1 .",  //
      "2 1 0 0 0 1",  //
      ". . 1 0 1 .",  //
      ". 2 . 1 . 2"},
     {". 15 . 25 . 15",  //
      ". . 15 25 15 .",  //
      "25 25 25 25 25 25",  //
      ". . 15 25 15 .",  //
      ". 15 . 25 . 15"},
     {"qova_Light_skill_XX"}},
};

class Blasts : public Stage {
protected:
    // Fine enough that a frame is no more than a fraction of a turn.
    Blasts() { frameTime = 1.0f / 240; }
};

TEST_F(Blasts, StrikeTheirCellsInTurnForTheirScore) {
    for (const Blast& blast : kBlasts) {
        SCOPED_TRACE(blast.name);
        Play play(*this, level(blast.board));
        Record record(*this, play);
        record.swap(blast.from, blast.to);
        EXPECT_EQ(record.turns(), blast.turns);
        EXPECT_EQ(record.scores(), blast.scores);
        EXPECT_EQ(record.effects(), blast.effects);
        EXPECT_THAT(play.board().effectClipper->children(), ::testing::IsEmpty());
    }
}

}  // namespace
}  // namespace test
