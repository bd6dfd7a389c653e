// What each blast strikes, in what turn and for what score, played with real drags. A turn is one removal
// step of 0.06 s; an area's pieces wait 0.5 s, which is 8 turns.
#include <set>

#include <glm/trigonometric.hpp>

#include "Classes/rules/Busy.h"
#include "engine/animation/Armature.h"
#include "tests/Classes/support/Play.h"

namespace test {
namespace {

using namespace engine;

// Record.turns() divides times by this and rounds to the nearest whole turn, so a piece can be
// almost 0.03 s early or late and still show the same number.
constexpr float kTurn = 0.06f;

// Watches every piece that the board starts with, until the board is still again after the move.
class Record {
public:
    // Must be built before the drag, because each Watched notes its piece's place at this moment.
    // Both arguments are kept by reference and have to outlive the record.
    Record(Rig& rig, Play& play) : rig_(rig), play_(play) {
        // Pieces that drop in later are never added, so refills can't show up in the turns or
        // scores.
        for (qova_GameObj& piece : play.board().objMatrix) pieces_.push_back({&piece});
    }

    // Ticks the stage itself and looks after every frame. The loop ends once a watched piece has
    // gone and the board is no longer busy with pieces, or after 30 s of stage time. If nothing
    // goes, the grids stay full of dots and the comparison in the test fails.
    void swap(Place from, Place to) {
        play_.drag(from, to);
        // Asking for a piece that has gone keeps the loop from ending in a frame where the board
        // isn't busy but the blast has taken nothing yet.
        const auto isOver = [&] { return hasAnyGone() && !busy::withPieces(play_.board()); };
        while (!isOver() && time_ < 30) {
            rig_.tick();
            time_ += rig_.frameTime;
            look();
        }
        // Nothing is recorded from here on: look() runs only in the loop above.
        play_.rest();
    }

    // Each piece where it went, in turns after the first that went; "." where none went.
    Rows turns() const {
        // A diamond piece that waits 0.5 s gives 0.5 / 0.06 = 8.33, which rounds to 8. The first
        // piece to go is always 0.
        return grid([this](const Going& going) {
            return std::to_string(static_cast<int>(std::lround((going.time - firstTime()) / kTurn)));
        });
    }
    Rows scores() const {
        return grid([](const Going& going) { return std::to_string(going.score); });
    }
    // The effects that were played, as their movements.
    const std::set<std::string>& effects() const { return effects_; }
    // Copied from the effect's node in the first frame that shows it, so a later change to the
    // node doesn't matter.
    struct Flash {
        float time = 0;  // after the first piece went
        Vec2 from;
        float rotation = 0;
        float scale = 0;
    };
    // Each bolt of lightning as it set out, in order.
    std::vector<Flash> lightning() const {
        // Works on a copy, as the stored times count from the drag. Bolts that set out before any
        // piece went come out negative.
        std::vector<Flash> flashes = lightning_;
        for (Flash& flash : flashes) flash.time -= firstTime();
        return flashes;
    }
    // Looks up by the place where the piece began, wherever it is now. Null when no watched piece
    // began there.
    RefPtr<qova_GameObj> original(Place place) const {
        for (const Watched& watched : pieces_) {
            if (watched.place == place) return watched.piece;
        }
        return nullptr;
    }
    // Keyed by the starting place, unlike scores(), which shows a piece where it went. After a
    // swap of {2, 2} and {2, 3}, scoreOf({2, 3}) is about the piece that ended up at {2, 2}. Empty
    // if that piece never went.
    std::optional<int> scoreOf(Place original) const {
        for (const Watched& watched : pieces_) {
            if (watched.place == original && watched.going) return watched.going->score;
        }
        return {};
    }
    // In seconds after the first piece went, not rounded to turns; also keyed by the starting
    // place.
    std::optional<float> wentAt(Place original) const {
        for (const Watched& watched : pieces_) {
            if (watched.place == original && watched.going) return watched.going->time - firstTime();
        }
        return {};
    }

private:
    // A snapshot taken in the frame the piece was first seen removed, so nothing that happens to
    // the piece later alters the record.
    struct Going {
        float time = 0;
        Place at;
        int score = 0;
    };
    struct Watched {
        // Has to stay ahead of place, whose initialiser reads it. The reference also keeps the
        // piece readable after the board has dropped it.
        RefPtr<qova_GameObj> piece;
        Place place = piece->place();
        // Empty as long as the piece is on the board; look() fills it once and never overwrites
        // it.
        std::optional<Going> going;
    };

    bool hasAnyGone() const {
        return std::ranges::any_of(pieces_, [](const Watched& watched) { return watched.going.has_value(); });
    }
    // The zero point for all reported times. Starts from the current time, which no recorded time
    // can exceed, so it is also the answer when nothing has gone.
    float firstTime() const {
        float first = time_;
        for (const Watched& watched : pieces_) {
            if (watched.going) first = std::min(first, watched.going->time);
        }
        return first;
    }

    // Must run after each tick: a piece's time is that of the first frame in which it is seen
    // removed, so a skipped frame would make it late.
    void look() {
        for (Watched& watched : pieces_) {
            // The place is read now and not at the start, so a dragged piece is shown in the cell
            // it was dragged to.
            if (!watched.going && watched.piece->getIsRemove())
                watched.going = Going{time_, watched.piece->place(), watched.piece->getScore()};
        }
        for (Node* child : play_.board().effectClipper->children()) {
            const auto* effect = dynamic_cast<const Armature*>(child);
            // An effect stays a child for many frames; comparing nodes by address makes it count
            // once.
            if (!effect || std::ranges::any_of(seen_, [child](const auto& held) { return held == child; }))
                continue;
            seen_.emplace_back(child);
            if (effect->movement() == "qova_liuxing") {
                // Only the horizontal scale is kept, which is the one the lightning test compares
                // with the distance to the target.
                lightning_.push_back({time_, child->position(), child->rotation(), child->scale().x});
            } else {
                // Any rotation other than zero is marked "@90"; the angle itself isn't checked. As
                // this is a set, two row blasts in one move leave a single "qova_Light_skill_H".
                effects_.insert(effect->movement() + (child->rotation() != 0 ? "@90" : ""));
            }
        }
    }

    // Builds the same text form as the expected grids: one string per row, cells parted by single
    // spaces. A hole, a piece that stayed and a cell that only a refill passed through all show as
    // ".". If two watched pieces went from the same cell, the one later in pieces_ is shown.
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
    // Held, so that no later effect can take the place of one that has gone.
    std::vector<RefPtr<Node>> seen_;
    std::set<std::string> effects_;
    std::vector<Flash> lightning_;
    // Seconds of stage time since the drag, advanced by one frameTime with each tick.
    float time_ = 0;
};

// Refills of pebbles make no lines, so that nothing but the blast takes a piece.
Drawing level(Rows board) {
    return {.board = std::move(board), .spawn = {{"X", 100}}};
}

// Places are row then column, from 0, with the top row first. The expected turns and scores show
// each piece where it went, so the swap has already been made in them.
struct Blast {
    const char* name;
    Rows board;
    Place from;
    Place to;
    Rows turns;
    Rows scores;
    std::set<std::string> effects;
};

// In the first case the dragged A completes the column {1, 3}, {2, 3}, {3, 3}. Those three go in
// turn 0 for 10 each, and the row special among them takes its row at one turn per cell: column 0
// is 3 away and goes in turn 3, column 8 in turn 5, for 15 each. Chains add up the same way: in
// the fourth case B- stands 3 cells from A-, is hit in turn 3, and its own column goes in turns 4
// and 5.
const Blast kBlasts[] = {
    {"a row special fires along its row, outwards from itself",
     {"? ? ? ? ? ? ? ? ?",   //
      "? ? ? A ? ? ? ? ?",   //
      "? ? ? A- ? ? ? ? ?",  //
      "? ? ? ? A ? ? ? ?",   //
      "? ? ? ? ? ? ? ? ?"},
     {3, 4},
     {3, 3},
     {". . . . . . . . .",  //
      ". . . 0 . . . . .",  //
      "3 2 1 0 1 2 3 4 5",  //
      ". . . 0 . . . . .",  //
      ". . . . . . . . ."},
     {". . . . . . . . .",           //
      ". . . 10 . . . . .",          //
      "15 15 15 10 15 15 15 15 15",  //
      ". . . 10 . . . . .",          //
      ". . . . . . . . ."},
     {"qova_Light_skill_H"}},
    {"a column special fires up, then down",
     {"? ? ? ? ? ?",   //
      "? ? ? ? ? ?",   //
      "? ? A A| ? ?",  //
      "? ? ? ? A ?",   //
      "? ? ? ? ? ?"},
     {3, 4},
     {2, 4},
     {". . . 2 . .",  //
      ". . . 1 . .",  //
      ". . 0 0 0 .",  //
      ". . . 1 . .",  //
      ". . . 2 . ."},
     {". . . 15 . .",    //
      ". . . 15 . .",    //
      ". . 10 10 10 .",  //
      ". . . 15 . .",    //
      ". . . 15 . ."},
     {"qova_Light_skill_V"}},
    {"a row blast passes holes and cones without counting them, and breaks crates",
     {"? ? ? ? ? ? ?",   //
      "? ? ? A ? ? ?",   //
      "G _ H A- H ? G",  //
      "? ? ? ? A ? ?",   //
      "? ? ? ? ? ? ?"},
     {3, 4},
     {3, 3},
     {". . . . . . .",  //
      ". . . 0 . . .",  //
      "1 . . 0 . 1 2",  //
      ". . . 0 . . .",  //
      ". . . . . . ."},
     {". . . . . . .",      //
      ". . . 10 . . .",     //
      "15 . . 10 . 15 15",  //
      ". . . 10 . . .",     //
      ". . . . . . ."},
     {"qova_Light_skill_H"}},
    {"a row special in a row blast's way fires across it when its turn comes, and so does a column special",
     {"? ? ? ? ? ? ? ? ?",     //
      "? A ? ? ? ? ? ? ?",     //
      "? A- ? ? B- ? ? C| ?",  //
      "? ? A ? ? ? ? ? ?",     //
      "? ? ? ? ? ? ? ? ?"},
     {3, 2},
     {3, 1},
     {". . . . 5 . . 8 .",  //
      ". 0 . . 4 . . 7 .",  //
      "1 0 1 2 3 4 5 6 7",  //
      ". 0 . . 4 . . 7 .",  //
      ". . . . 5 . . 8 ."},
     {". . . . 15 . . 15 .",         //
      ". 10 . . 15 . . 15 .",        //
      "15 10 15 15 15 15 15 15 15",  //
      ". 10 . . 15 . . 15 .",        //
      ". . . . 15 . . 15 ."},
     {"qova_Light_skill_H", "qova_Light_skill_V"}},
    {"an area special strikes the diamond around it, which goes half a second later",
     {"? ? ? ? ? ? ? ?",   //
      "? ? ? ? ? ? ? ?",   //
      "? ? ? A Ao ? ? ?",  //
      "? ? ? ? ? A ? ?",   //
      "? ? ? ? ? ? ? ?"},
     {3, 5},
     {2, 5},
     {". . . . 8 . . .",  //
      ". . . 8 8 8 . .",  //
      ". . 8 0 0 0 8 .",  //
      ". . . 8 8 8 . .",  //
      ". . . . 8 . . ."},
     {". . . . 20 . . .",      //
      ". . . 20 20 20 . .",    //
      ". . 20 10 10 10 20 .",  //
      ". . . 20 20 20 . .",    //
      ". . . . 20 . . ."},
     {"qova_Light_skill_O"}},
    {"a diagonal special strikes both diagonals to the edges, nearest first",
     {"? ? ? ? ? ? ? ?",   //
      "? ? ? ? ? ? ? ?",   //
      "? ? ? A Ax ? ? ?",  //
      "? ? ? ? ? A ? ?",   //
      "? ? ? ? ? ? ? ?"},
     {3, 5},
     {2, 5},
     {". . 2 . . . 2 .",  //
      ". . . 1 . 1 . .",  //
      ". . . 0 0 0 . .",  //
      ". . . 1 . 1 . .",  //
      ". . 2 . . . 2 ."},
     {". . 15 . . . 15 .",   //
      ". . . 15 . 15 . .",   //
      ". . . 10 10 10 . .",  //
      ". . . 15 . 15 . .",   //
      ". . 15 . . . 15 ."},
     {"qova_Light_skill_X"}},
    {"a row and a column special swapped fire a cross from where the dragged one lands, each arm from 0",
     {"? ? ? ? ? ?",    //
      "? ? ? ? ? ?",    //
      "? ? A- B| ? ?",  //
      "? ? ? ? ? ?",    //
      "? ? ? ? ? ?"},
     {2, 2},
     {2, 3},
     {". . . 1 . .",  //
      ". . . 0 . .",  //
      "2 1 0 0 0 1",  //
      ". . . 0 . .",  //
      ". . . 1 . ."},
     {". . . 25 . .",       //
      ". . . 25 . .",       //
      "25 25 25 25 25 25",  //
      ". . . 25 . .",       //
      ". . . 25 . ."},
     {"qova_Light_skill_HV"}},
    {"a row and an area special swapped fire three rows",
     {"? ? ? ? ? ?",    //
      "? ? ? ? ? ?",    //
      "? ? A- Bo ? ?",  //
      "? ? ? ? ? ?",    //
      "? ? ? ? ? ?"},
     {2, 2},
     {2, 3},
     {". . . . . .",  //
      "3 2 1 0 1 2",  //
      "3 2 1 0 1 2",  //
      "3 2 1 0 1 2",  //
      ". . . . . ."},
     {". . . . . .",        //
      "15 15 15 15 15 15",  //
      "15 15 15 15 15 15",  //
      "15 15 15 15 15 15",  //
      ". . . . . ."},
     {"qova_Light_skill_HO"}},
    {"a column and a diagonal special swapped fire the diagonals and the column, shown turned",
     {"? ? ? ? ? ?",    //
      "? ? ? ? ? ?",    //
      "? ? A| Bx ? ?",  //
      "? ? ? ? ? ?",    //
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
      ". . . 15 . .",    //
      ". . 15 15 15 .",  //
      ". 15 . 15 . 15"},
     {"qova_Light_skill_VX@90"}},
    {"two diagonal specials swapped fire a star: a cross, then the diagonals",
     {"? ? ? ? ? ?",    //
      "? ? ? ? ? ?",    //
      "? ? Ax Bx ? ?",  //
      "? ? ? ? ? ?",    //
      "? ? ? ? ? ?"},
     {2, 2},
     {2, 3},
     {". 2 . 1 . 2",  //
      ". . 1 0 1 .",  //
      "2 1 0 0 0 1",  //
      ". . 1 0 1 .",  //
      ". 2 . 1 . 2"},
     {". 15 . 25 . 15",     //
      ". . 15 25 15 .",     //
      "25 25 25 25 25 25",  //
      ". . 15 25 15 .",     //
      ". 15 . 25 . 15"},
     {"qova_Light_skill_XX"}},
};

// At this rate a turn of 0.06 s spans 14.4 frames, so seeing a piece one frame late can't push it
// into the next turn by rounding.
class Blasts : public Stage {
protected:
    // Fine enough that a frame is no more than a fraction of a turn.
    Blasts() { frameTime = 1.0f / 240; }
};

TEST_F(Blasts, StrikeTheirCellsInTurnForTheirScore) {
    for (const Blast& blast : kBlasts) {
        SCOPED_TRACE(blast.name);
        // A new board and a new record for each case, so neither pieces nor effects carry over
        // from the one before.
        Play play(*this, level(blast.board));
        Record record(*this, play);
        record.swap(blast.from, blast.to);
        EXPECT_EQ(record.turns(), blast.turns);
        EXPECT_EQ(record.scores(), blast.scores);
        EXPECT_EQ(record.effects(), blast.effects);
        // Effects must have left the clipper by the time the board rests, or they would pile up
        // there from move to move.
        EXPECT_THAT(play.board().effectClipper->children(), ::testing::IsEmpty());
    }
}

TEST_F(Blasts, AColourBombSendsLightningToEachPieceOfItsPartnersColourAndTakesThemAllTogether) {
    Play play(*this, level({"A ? ? ? ? A",   //
                            "? ? ? ? ? ?",   //
                            "? ? CQ A ? ?",  //
                            "? ? ? ? ? ?",   //
                            "A ? ? ? ? ?"}));
    // The bomb is dragged from {2, 2} to {2, 3}, so its bolts start from the cell where it lands.
    const Vec2 bomb = play.board().positionOfItem({2, 3});
    // Listed in board order, top row first and left to right, to match the order of the bolts. {2,
    // 2} is here because the bomb's partner has moved there by the time the bolts fly.
    const std::vector<Vec2> targets{play.board().positionOfItem({0, 0}), play.board().positionOfItem({0, 5}),
                                    play.board().positionOfItem({2, 2}), play.board().positionOfItem({4, 0})};
    Record record(*this, play);
    record.swap({2, 2}, {2, 3});

    EXPECT_EQ(record.turns(), (Rows{"0 . . . . 0",  //
                                    ". . . . . .",  //
                                    ". . 0 0 . .",  //
                                    ". . . . . .",  //
                                    "0 . . . . ."}));
    EXPECT_EQ(record.scoreOf({0, 0}), 20);
    // This is the partner, which began at {2, 3} and is taken from {2, 2} like the others of its
    // colour.
    EXPECT_EQ(record.scoreOf({2, 3}), 20);
    // One bolt every 0.15 s, in the order of the board; all go 0.16 s for each of the four and 0.35 s after
    // the bomb has fired.
    const std::vector<Record::Flash> lightning = record.lightning();
    // Fatal, since the loop below indexes the bolts by target.
    ASSERT_EQ(lightning.size(), targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec2 way = targets[i] - bomb;
        // The pieces go 0.16 * 4 + 0.35 = 0.99 s after the bomb fires, and that moment is time 0
        // here. The first bolt is therefore expected at 0.15 - 0.99 = -0.84 s and the fourth at
        // 0.6 - 0.99 = -0.39 s.
        EXPECT_NEAR(lightning[i].time, 0.15f * (i + 1) - (0.16f * 4 + 0.35f), 0.01f);
        EXPECT_THAT(lightning[i].from, IsNear(bomb));
        // With x as the first argument the angle is measured from the y axis towards the x axis,
        // so a way of (-d, 0) gives -90 degrees.
        EXPECT_NEAR(lightning[i].rotation, glm::degrees(std::atan2(way.x, way.y)), 0.01f);
        // The bolt is stretched to reach its target: a way 350 long expects a scale of 0.5.
        EXPECT_NEAR(lightning[i].scale, glm::length(way) / 700, 0.001f);
    }
    // Lightning leaves once it has played.
    EXPECT_THAT(play.board().effectClipper->children(), ::testing::IsEmpty());
}

TEST_F(Blasts, SpecialsThatLightningHandsOnFireTheirSmallPatterns) {
    // The special's own cell counts as one of its colour, so a pattern is fired from {2, 3}, where
    // it lands, as well as from the two far corners. The pieces that lightning takes score 20 and
    // the bomb 0. Around the corner {0, 0} the small diamond has only {0, 1} and {1, 0} left to
    // take, in turn 8; the diagonal from there takes {1, 1} in turn 1 and {2, 2} in turn 2.
    const Blast kCharged[] = {
        {"an area special makes each piece of its colour fire a small diamond",
         {"A ? ? ? ? ? ? ? ?",    //
          "? ? ? ? ? ? ? ? ?",    //
          "? ? ? CQ Ao ? ? ? ?",  //
          "? ? ? ? ? ? ? ? ?",    //
          "? ? ? ? ? ? ? ? A"},
         {2, 3},
         {2, 4},
         {"0 8 . . . . . . .",  //
          "8 . . 8 . . . . .",  //
          ". . 8 0 0 . . . .",  //
          ". . . 8 . . . . 8",  //
          ". . . . . . . 8 0"},
         {"20 20 . . . . . . .",  //
          "20 . . 20 . . . . .",  //
          ". . 20 20 0 . . . .",  //
          ". . . 20 . . . . 20",  //
          ". . . . . . . 20 20"},
         {"qova_Light_skill_OC"}},
        {"a diagonal special makes each piece of its colour fire diagonals two cells long",
         {"A ? ? ? ? ? ? ? ?",    //
          "? ? ? ? ? ? ? ? ?",    //
          "? ? ? CQ Ax ? ? ? ?",  //
          "? ? ? ? ? ? ? ? ?",    //
          "? ? ? ? ? ? ? ? A"},
         {2, 3},
         {2, 4},
         {"0 2 . . . 2 . . .",  //
          ". 1 1 . 1 . . . .",  //
          ". . 2 0 0 . 2 . .",  //
          ". . 1 . 1 . . 1 .",  //
          ". 2 . . . 2 . . 0"},
         {"20 15 . . . 15 . . .",  //
          ". 15 15 . 15 . . . .",  //
          ". . 15 20 0 . 15 . .",  //
          ". . 15 . 15 . . 15 .",  //
          ". 15 . . . 15 . . 20"},
         {"qova_Light_skill_XC"}},
    };
    for (const Blast& blast : kCharged) {
        SCOPED_TRACE(blast.name);
        Play play(*this, level(blast.board));
        Record record(*this, play);
        record.swap(blast.from, blast.to);
        EXPECT_EQ(record.turns(), blast.turns);
        EXPECT_EQ(record.scores(), blast.scores);
        EXPECT_EQ(record.effects(), blast.effects);
    }
}

TEST_F(Blasts, AColourBombInARowBlastsWayFiresInItsTurnWithTheFiringPiecesColour) {
    // The bomb stands 3 cells from the row special. Two pieces of colour A are left outside the
    // line, so they go 0.16 * 2 + 0.35 = 0.67 s after it fires, which is 11.2 turns: 3 + 11.2
    // rounds to 14. The row blast doesn't wait for the bomb, and column 5 still goes in turn 4.
    Play play(*this, level({"? ? ? ? ? ? ? ? A",    //
                            "? A ? ? ? ? ? ? ?",    //
                            "? A- ? ? CQ ? ? ? ?",  //
                            "? ? A ? ? ? ? ? ?",    //
                            "? ? ? ? ? ? A ? ?"}));
    Record record(*this, play);
    record.swap({3, 2}, {3, 1});
    // It fires in its turn, the third, with lightning for two: they go 0.16 s each and 0.35 s after that, and
    // the lantern three turns later again, for its place in the row.
    EXPECT_EQ(record.turns(), (Rows{". . . . . . . . 14",  //
                                    ". 0 . . . . . . .",   //
                                    "1 0 1 2 17 4 5 6 7",  //
                                    ". 0 . . . . . . .",   //
                                    ". . . . . . 14 . ."}));
    EXPECT_EQ(record.scoreOf({0, 8}), 20);
    // The piece beyond the bomb gets the row blast's 15 and not the 20 of lightning.
    EXPECT_EQ(record.scoreOf({2, 5}), 15);
}

TEST_F(Blasts, TwoColourBombsClearEveryPieceThatMatchesAndSpareTheRest) {
    // What falls in afterwards makes no difference to what the record saw.
    Play play(*this, Drawing{.board = {"? ? G ?",    //
                                       "? CQ CQ ?",  //
                                       "H ? ? ?"}});
    Record record(*this, play);
    record.swap({1, 1}, {1, 2});
    // The G and both H cells that show a dot are spared, while the two bombs go for 0 points.
    EXPECT_EQ(record.scores(), (Rows{"20 20 . 20",  //
                                     "20 0 0 20",   //
                                     ". 20 20 20"}));
    // The lanterns first, then the pieces in the order of the board.
    std::vector<float> times;
    for (const Place place : play.board().places()) {
        // The score of 20 picks out the cleared pieces and leaves out the bombs, which score 0.
        // Going through the places in board order makes the sorted check below a check of the
        // clearing order; equal times are allowed.
        if (const std::optional<float> time = record.wentAt(place); time && record.scoreOf(place) == 20)
            times.push_back(*time);
    }
    EXPECT_TRUE(std::ranges::is_sorted(times));
    // Time 0 is when the first piece went, so a first cleared piece later than that means a bomb
    // went before it.
    EXPECT_GT(times.front(), 0);
}

TEST_F(Blasts, APieceWithABombTakesTheBlockAroundIt) {
    Play play(*this, level({"? ? ? ? ?",   //
                            "? A ? ? ?",   //
                            "? A* ? ? ?",  //
                            "? ? A ? ?",   //
                            "? ? ? ? ?"}));
    Record record(*this, play);
    record.swap({3, 2}, {3, 1});
    const Rows turns = record.turns();
    // The bomb sits at {2, 1}, in the middle of the line, and its block covers rows 1 to 3 and
    // columns 0 to 2. All nine go in turn 0, with no delay for distance.
    EXPECT_EQ(turns, (Rows{". . . . .",  //
                           "0 0 0 . .",  //
                           "0 0 0 . .",  //
                           "0 0 0 . .",  //
                           ". . . . ."}));
    for (const Place place : {Place{1, 0}, Place{1, 2}, Place{2, 0}, Place{2, 2}, Place{3, 0}, Place{3, 2}})
        EXPECT_EQ(record.scoreOf(place), 35) << ::testing::PrintToString(place);
    EXPECT_EQ(record.effects(), (std::set<std::string>{"zhadan_Remove"}));
}

TEST_F(Blasts, MeetObstaclesAndAttachmentsAsEachOfThemTakesAHit) {
    // The blast runs right from column 1, so each column of row 2 tests another thing: ice of one
    // and of two layers, a fluff ball, moss, a pebble, and brambles and mud of two layers.
    Drawing drawing = level({"? ? ? ? ? ? ? ? ?",     //
                             "? A ? ? ? ? ? ? ?",     //
                             "? A- B C D E X Q2 S2",  //
                             "? ? A ? ? ? ? ? ?",     //
                             "? ? ? ? ? ? ? ? ?"});
    drawing.attachments = {".........", ".........", ". . I I2 J . . . ."};
    drawing.cells = {".........", ".........", ". . . . . M . . ."};
    Play play(*this, drawing);
    Record record(*this, play);
    record.swap({3, 2}, {3, 1});

    // Ice keeps its piece, losing a layer; the fluff ball goes with its piece.
    EXPECT_EQ(record.turns()[2], "1 0 . . 3 4 5 6 7");
    // Compares the piece itself and not its colour, so a refill of the same colour wouldn't pass.
    EXPECT_EQ(play.at({2, 2}), record.original({2, 2}));
    EXPECT_EQ(play.at({2, 3}), record.original({2, 3}));
    const auto attachmentAt = [&](int col) { return play.board().subjoinMatrix[Place{2, col}]; };
    // One layer of ice is gone after the hit, while I2 in the next column is left as "I".
    EXPECT_EQ(attachmentAt(2), nullptr);
    ASSERT_NE(attachmentAt(3), nullptr);
    EXPECT_EQ(attachmentAt(3)->GetSubjoin().key, "I");
    EXPECT_EQ(attachmentAt(4), nullptr);
    // The moss under a piece breaks; brambles and mud lose a layer.
    const Place moss{2, 5};
    // "X" is the kind of a cell without moss here, the M having been broken by the hit on the
    // piece above it.
    EXPECT_EQ(play.board().gridMatrix[moss]->kindKey(), "X");
    // The record shows a turn for the brambles even though one layer remains in the cell: the row
    // above reads 6 for column 7.
    EXPECT_EQ(play.symbolAt({2, 7}), "Q");
    EXPECT_EQ(play.board().countPieces("S"), 1);
}

TEST_F(Blasts, ARowBlastFromAnEmptyCellFiresAColourBombWithTheColourBesideIt) {
    // The row above the swap starts on a hole, so nothing there can lend the lantern its colour.
    Play play(*this, level({"? ? ? ? C ? ?",    //
                            "? ? ? _ D CQ ?",   //
                            "? ? A- Bo ? ? ?",  //
                            "? ? ? ? ? ? ?",    //
                            "? ? ? ? ? ? ?"}));
    // Must be gathered before the drag, while the filler pieces are still where the board started
    // them.
    std::vector<Place> flowers;
    for (const Place place : play.board().places()) {
        // Row 4 lies outside the three rows that the swap blasts, which are 1 to 3, so the row
        // blasts themselves don't reach these pieces.
        if (place.row == 4 && play.at(place)->kindKey() == "C") flowers.push_back(place);
    }
    Record record(*this, play);
    record.swap({2, 2}, {2, 3});

    EXPECT_TRUE(record.wentAt({1, 5}));
    // Without a C in that row the loop below would check nothing and still pass.
    ASSERT_THAT(flowers, ::testing::Not(::testing::IsEmpty()));
    // 20 is the score for lightning; a piece taken by the three rows would have 15.
    for (const Place place : flowers) EXPECT_EQ(record.scoreOf(place), 20) << ::testing::PrintToString(place);
    EXPECT_THAT(play.board().effectClipper->children(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace test
