// What the rules take for granted about the tables that ship with the game.
#include <map>
#include <set>

#include "Classes/app/UniqueIdentifier.h"
#include "Classes/data/ActionData.h"
#include "Classes/data/qova_BossData.h"
#include "Classes/data/qova_ComboData.h"
#include "Classes/data/qova_GameObjData.h"
#include "Classes/data/qova_GameSubjoinData.h"
#include "Classes/data/qova_GridData.h"
#include "engine/animation/ArmatureLibrary.h"
#include "engine/io/Json.h"
#include "tests/support/Stage.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

// std::invoke lets the test be a lambda, a pointer to a data member or a pointer to a member
// function, as in keysWhere(pieces, &OBJ::isPlainColour). The result is a set, so comparing it
// with words() does not depend on the order of the rows.
template <class Record, class Test>
std::set<std::string> keysWhere(const std::vector<Record>& records, Test test) {
    std::set<std::string> keys;
    for (const Record& record : records) {
        if (std::invoke(test, record)) keys.insert(record.key);
    }
    return keys;
}

template <class Record>
std::set<std::string> keysOf(const std::vector<Record>& records) {
    // A set drops repeated keys, so it is smaller than the list of records when two rows share
    // one.
    auto keys = keysWhere(records, [](const Record&) { return true; });
    EXPECT_EQ(keys.size(), records.size()) << "a key comes twice";
    return keys;
}

std::set<std::string> words(std::string_view text) {
    const auto list = StringUtil::split(text, " ");
    return {list.begin(), list.end()};
}

// Loads the five shipped tables anew for each test, in objects of its own instead of the shared
// ones.
class ShippedKindsTest : public test::Stage {
protected:
    ShippedKindsTest() {
        pieceTable.initData();
        cellTable.initData();
        attachmentTable.initData();
        actionTable.initData();
        bossTable.initData();
    }

    const OBJ& piece(std::string_view key) const { return pieceTable.GetOBJByKey(key); }
    const Subjoin& attachment(std::string_view key) const { return attachmentTable.GetSubjoinByKey(key); }

    qova_GameObjData pieceTable;
    qova_GridData cellTable;
    qova_GameSubjoinData attachmentTable;
    ActionData actionTable;
    qova_BossData bossTable;
    // These references are bound before the constructor's body calls initData, so they show the
    // loaded rows because they refer to the tables' own lists. The tables must stay declared above
    // them, since members are initialised in the order of declaration.
    const std::vector<OBJ>& pieces = pieceTable.GetOBJData();
    const std::vector<Grid>& cells = cellTable.GetGridData();
    const std::vector<Subjoin>& attachments = attachmentTable.GetGameSubjoinData();
};

// The lists are the least that must be there: further kinds may be added, but no key may come
// twice.
TEST_F(ShippedKindsTest, EveryKindIsThereOnce) {
    EXPECT_THAT(keysOf(pieces),
                IsSupersetOf(words("A B C D E F CQ G G1 G2 G3 G4 G5 G6 Q2 Q X S2 S H I J K M P P2")));
    EXPECT_THAT(keysOf(cells), IsSupersetOf(words("X E W M M2 C")));
    EXPECT_THAT(keysOf(attachments), IsSupersetOf(words("I I2 T J W1 W2 W3 W4 P1 P2")));
    EXPECT_THAT(keysOf(actionTable.GetActionData()), IsSupersetOf(words("B T LIUXING")));
    EXPECT_THAT(keysOf(bossTable.GetBossData()), IsSupersetOf(words("A B C D")));
}

TEST_F(ShippedKindsTest, NoKindMatchesAnotherByAccident) {
    // A piece without a colour number has 0, and a target icon the one after the plain colours.
    std::set<int> taken = {0, OBJ::kPlainColours + 1};
    // insert reports false for a number that is already in the set, so two kinds with the same
    // colour fail here, as does a kind that uses one of the two reserved numbers.
    for (const OBJ& kind : pieces) {
        EXPECT_TRUE(taken.insert(kind.colour).second) << kind.key;
        if (kind.isColoured()) {
            EXPECT_EQ(kind.colourVariants, OBJ::kPlainColours) << kind.key;
            // The icon needs a movement of its own, or a target would look like a piece of colour
            // 1.
            EXPECT_NE(kind.movementPrefixFor(1), kind.movementPrefixFor(kind.iconColour())) << kind.key;
        }
    }
    EXPECT_EQ(keysWhere(pieces, &OBJ::isPlainColour), words("A B C D E F"));
}

TEST_F(ShippedKindsTest, NoKindCanJamTheBoard) {
    for (const OBJ& kind : pieces) {
        // The equality works in both directions: a matchable kind needs a removal other than None
        // and Collector, and a kind with such a removal has to be matchable.
        SCOPED_TRACE(kind.key);
        // A line that nothing removes would end every scan before the lines below it.
        EXPECT_EQ(kind.matchable, kind.removal != Removal::None && kind.removal != Removal::Collector);
        // Each row has to say whether its piece falls, since Unset is neither yes nor no.
        EXPECT_NE(kind.falls, Flag::Unset);
        // Lightning turns pieces into specials, and only the plain colours have overlays for that.
        EXPECT_EQ(kind.hitByLightning, kind.isPlainColour());
    }
    // A cell that takes nothing from above stays empty, unless a burrow feeds it.
    for (const Subjoin& kind : attachments) {
        EXPECT_EQ(kind.entersFromAbove, kind.transferEnd != TransferEnd::Exit) << kind.key;
        // An attachment takes hits exactly when it holds its piece in place, so whatever blocks a
        // piece can also be struck.
        EXPECT_EQ(kind.takesHit, !kind.pieceCanMove) << kind.key;
    }
    EXPECT_TRUE(cells.back().hasTile());
}

TEST_F(ShippedKindsTest, WhatAKindTurnsIntoExists) {
    // The lambda is generic because the three tables hold different record types. A follow-up is
    // looked up in the table it comes from, and an empty one means that nothing takes the kind's
    // place.
    const auto expectFollowUps = [](const auto& kinds) {
        for (const auto& kind : kinds) {
            if (kind.followUp.empty()) continue;
            EXPECT_THAT(keysOf(kinds), Contains(kind.followUp)) << kind.key;
        }
    };
    expectFollowUps(pieces);
    expectFollowUps(cells);
    expectFollowUps(attachments);
    for (const Grid& kind : cells) {
        // A broken cell without a follow-up would leave a gap in the board.
        EXPECT_EQ(kind.breakable, kind.hasLayer() && !kind.followUp.empty()) << kind.key;
    }
    // mergesInto holds an id and not a key, so it is translated before the comparison.
    EXPECT_EQ(UniqueIdentifier::GetObjKeyByID(piece("P").mergesInto), "P2");
}

TEST_F(ShippedKindsTest, PiecesDoWhatTheTutorialsSay) {
    // The three lists below grow from one to the next. The crates, Q2 and Q do not fall; S2, S and
    // J fall but are not movable; X and P2 are movable, yet are hit by their neighbours too.
    const std::string crates = "G G1 G2 G3 G4 G5 G6";
    EXPECT_EQ(keysWhere(pieces, [](const OBJ& kind) { return kind.falls == Flag::No; }),
              words(crates + " Q2 Q"));
    EXPECT_EQ(keysWhere(pieces, std::not_fn(&OBJ::movable)), words(crates + " Q2 Q S2 S J"));
    EXPECT_EQ(keysWhere(pieces, &OBJ::hitByNeighbours), words(crates + " Q2 Q S2 S J X P2"));
    // Each plain colour has a crate that answers to it: for colour 1 the pattern gives "G1", whose
    // neighbourColour must be 1.
    for (int colour = 1; colour <= OBJ::kPlainColours; ++colour)
        EXPECT_EQ(piece(fillPattern("G%d", colour)).neighbourColour, colour);
    // Joining the two texts checks both steps at once: Q2 turns into Q, and S2 into S.
    EXPECT_EQ(piece("Q2").followUp + piece("S2").followUp, "QS");
    EXPECT_EQ(std::tie(piece("I").motion, piece("I").role), std::tuple(Motion::Climbs, Role::ToppedUp));
    EXPECT_EQ(piece("J").motion, Motion::Wanders);
    EXPECT_EQ(piece("K").role, Role::Countdown);
    EXPECT_EQ(piece("M").removal, Removal::Collector);

    const OBJ& lantern = piece("CQ");
    EXPECT_EQ(lantern.movementPrefix, "qova_caiqiu");
    EXPECT_TRUE(lantern.canBeSpecial && lantern.hitByBlasts);

    const OBJ& cone = piece("H");
    EXPECT_EQ(cone.role, Role::DroppedIn);
    // The collector finds its piece by colour number, so the two tables must agree on it.
    EXPECT_EQ(attachment("T").collectsColour, cone.colour);
    // Nothing but that collector should take this piece away, so blasts spare it and no booster or
    // pet skill lists a key for it.
    EXPECT_TRUE(!cone.hitByBlasts && cone.boosters.keys.empty() && cone.petSkills.keys.empty());
}

TEST_F(ShippedKindsTest, CellsAndAttachmentsDoWhatTheTutorialsSay) {
    // Both kinds are holes, but only W is closed as well.
    EXPECT_EQ(keysWhere(cells, &Grid::isHole), words("E W"));
    EXPECT_EQ(keysWhere(cells, &Grid::closed), words("W"));
    EXPECT_EQ(keysWhere(cells, &Grid::brokenByAny), words("M M2"));
    EXPECT_EQ(keysWhere(cells, &Grid::isColoured), words("C"));
    EXPECT_EQ(keysWhere(attachments, &Subjoin::takesHit), words("I I2 J"));
    // I, I2 and J all take hits, but J alone takes its piece along when it goes.
    EXPECT_EQ(keysWhere(attachments, &Subjoin::pieceGoesToo), words("J"));
    // Of the two burrow ends P1 is receiving, and it is the entrance.
    EXPECT_EQ(keysWhere(attachments, &Subjoin::isReceiving), words("I I2 J P1"));
    EXPECT_EQ(attachment("J").category, SubjoinCategory::Jumper);
    EXPECT_EQ(attachment("P1").transferEnd, TransferEnd::Entrance);
    EXPECT_THAT((std::array{attachment("W1").wallSide, attachment("W2").wallSide, attachment("W3").wallSide,
                            attachment("W4").wallSide}),
                testing::ElementsAre(WallSide::Top, WallSide::Bottom, WallSide::Left, WallSide::Right));
}

TEST_F(ShippedKindsTest, EveryAnimationIsLoadedBySomeTable) {
    // at(0) throws on an empty list, so this also demands that each piece names at least one
    // animation file.
    for (const OBJ& kind : pieces)
        EXPECT_THAT(pieceTable.animationFiles(), Contains(kind.animationFiles().at(0)));

    std::set<std::string> listed;
    for (const ObjAction& action : actionTable.GetActionData()) {
        // An action may name an armature without a file to load it from, and such a row does not
        // count as loading it.
        if (!action.animationFile.empty()) listed.insert(action.armature);
    }
    EXPECT_THAT(listed, IsSupersetOf(words("zhadan jiashi qova_liuxing")));
}

TEST_F(ShippedKindsTest, ThePlainPiecesNameTheirArmaturesAndOverlayFamilies) {
    std::vector<std::string> families;
    // The set runs through the keys in alphabetical order, which is the order that the list of
    // families below relies on.
    for (const std::string& key : words("A B C D E F")) {
        const OBJ& kind = piece(key);
        // The file is loaded first, so that the lookup by name can find the armature in the
        // library.
        engine::armatures().load(kind.animationFile);
        const auto armature = engine::armatures().find(kind.movementPrefix);
        EXPECT_TRUE(armature && armature->movements.contains(kind.movementPrefix + "_Static")) << key;
        families.push_back(kind.armature);
    }
    EXPECT_THAT(families, testing::ElementsAre("hong", "cheng", "huang", "lv", "lan", "zi"));
}

// A name that the sound table lacks plays nothing, and counts as no miss.
TEST_F(ShippedKindsTest, EveryRemovalAndCheerHasItsSound) {
    std::map<std::string, std::string> files;
    const auto table = engine::JsonDocument::load("JSON/sound.json");
    // Each entry is a pair of name and file, and emplace keeps the first file when a name comes
    // again.
    for (const auto& entry : table.root()["soundUrl"].items())
        files.emplace(entry[0].text(), entry[1].text());
    // An empty name stands for silence and is accepted, while a name that is given must be in the
    // table.
    const auto expectListed = [&](const std::string& sound) {
        EXPECT_TRUE(sound.empty() || files.contains(sound)) << sound;
    };

    for (const OBJ& kind : pieces) expectListed(kind.removeSound);
    for (const Grid& kind : cells) expectListed(kind.removeSound);
    for (const Subjoin& kind : attachments) expectListed(kind.removeSound);
    qova_ComboData combos;
    combos.initData();
    for (int count = 1; count <= 30; ++count) expectListed(combos.getComboData(count).sound);

    // A neighbour's hit and the removal sound together, and only a shared file is heard once.
    for (const OBJ& kind : pieces) {
        // The sound of a neighbour's hit goes by the movement prefix, so that name and the removal
        // sound have to lead to the same file.
        if (!kind.hitByNeighbours) continue;
        EXPECT_EQ(files[kind.movementPrefix], files[kind.removeSound]) << kind.key;
    }
}

}  // namespace
