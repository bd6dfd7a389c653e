// What a move takes off the board, frame by frame: the pieces whose removal starts together, with their
// scores and places, and the specials that come up.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "tests/Classes/support/Play.h"

namespace test {

struct Removed {
    Place place;
    int score = 0;
    // In its line.
    int order = 0;

    bool operator==(const Removed&) const = default;
};

struct Special {
    Place place;
    SkillType skill = SkillType::None;

    bool operator==(const Special&) const = default;
};

// The pieces whose removal started in one frame, in their line's order.
using Round = std::vector<Removed>;
using Places = std::vector<Place>;

inline Places sorted(Places places) {
    std::ranges::sort(places,
                      [](Place a, Place b) { return std::pair(a.row, a.col) < std::pair(b.row, b.col); });
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

struct Removals {
    std::vector<Round> rounds;
    // Of each round, counted from the watch's first.
    std::vector<int> frames;
    // Where each new special first stood.
    std::vector<Special> specials;
    Places placesIn(std::size_t round) const {
        Places places;
        if (round < rounds.size()) {
            for (const Removed& each : rounds[round]) places.push_back(each.place);
        }
        return sorted(places);
    }
    // Of the rounds that began within that many frames of the first one.
    Places struckWithin(int span) const {
        Places places;
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            if (frames[round] > frames.front() + span) break;
            for (const Removed& each : rounds[round]) places.push_back(each.place);
        }
        return sorted(places);
    }
};

// Watches the board until it rests, from the frame after the call.
class RemovalWatch {
public:
    explicit RemovalWatch(const qova_MapLayer& board) : board_(board) {
        for (qova_GameObj& piece : board.objMatrix) {
            if (piece.isSpecial()) known_.emplace_back(&piece);
        }
    }

    void look() {
        Round round;
        for (qova_GameObj& piece : board_.objMatrix) {
            if (piece.getIsRemoveing() && !isKnown(removing_, piece)) {
                removing_.emplace_back(&piece);
                round.push_back({piece.place(), piece.getScore(), piece.getRemoveNum()});
            }
            if (piece.isSpecial() && !isKnown(known_, piece)) {
                known_.emplace_back(&piece);
                found_.specials.push_back({piece.place(), piece.getObjSkillType()});
            }
        }
        std::ranges::sort(round, {}, &Removed::order);
        if (!round.empty()) {
            found_.rounds.push_back(round);
            found_.frames.push_back(frame_);
        }
        ++frame_;
    }

    Removals untilRest(Rig& rig) {
        EXPECT_TRUE(playtest::waitForRest(rig, board_, [this] {
            look();
            return false;
        }));
        return found_;
    }

private:
    using Seen = std::vector<engine::WeakPtr<qova_GameObj>>;
    static bool isKnown(const Seen& seen, const qova_GameObj& piece) {
        return std::ranges::any_of(seen, [&piece](const auto& each) { return each.get() == &piece; });
    }

    const qova_MapLayer& board_;
    Seen removing_;
    Seen known_;
    Removals found_;
    int frame_ = 0;
};

inline Removals dragAndWatch(Rig& rig, Play& play, Place from, Place to) {
    RemovalWatch watch(play.board());
    play.drag(from, to);
    watch.look();
    return watch.untilRest(rig);
}

}  // namespace test

inline void PrintTo(const test::Removed& removed, std::ostream* out) {
    *out << "{{" << removed.place.row << ", " << removed.place.col << "}, " << removed.score << ", "
         << removed.order << "}";
}

inline void PrintTo(const test::Special& special, std::ostream* out) {
    *out << "{{" << special.place.row << ", " << special.place.col << "}, " << static_cast<int>(special.skill)
         << "}";
}
