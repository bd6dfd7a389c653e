// The lines that a swap or a fall makes: which pieces go, with what score and in what order, and which
// special is left behind where.
#include "tests/Classes/rules/Removals.h"
#include "tests/Classes/support/GameStage.h"

namespace test {
namespace {

using enum SkillType;

struct Shape {
    const char* name;
    Rows board;
    // Without one, the board lines up by itself.
    std::optional<std::pair<Place, Place>> drag;
    Round removed;
    std::vector<Special> specials;
};

std::string nameOf(const ::testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

// Every piece of a group scores alike, by the group's size.
Round group(std::initializer_list<Place> places) {
    const int score = 10 + 5 * (static_cast<int>(places.size()) - 3);
    Round round;
    for (const Place place : places) round.push_back({place, score, static_cast<int>(round.size())});
    return round;
}

const Shape kShapes[] = {
    {"ThreeAcross",
     {"??????", "??????", "AA?A??", "??????", "??????"},
     {{{2, 3}, {2, 2}}},
     group({{2, 0}, {2, 1}, {2, 2}}),
     {}},
    {"FourAcrossDraggedIn",
     {"??????", "??A???", "AA?A??", "??????", "??????"},
     {{{1, 2}, {2, 2}}},
     group({{2, 0}, {2, 1}, {2, 2}, {2, 3}}),
     {{{2, 2}, Column}}},
    // The piece that was dragged onto the line's gap is the one that moved into it.
    {"FourAcrossDraggedOut",
     {"??????", "??A???", "AA?A??", "??????", "??????"},
     {{{2, 2}, {1, 2}}},
     group({{2, 0}, {2, 1}, {2, 2}, {2, 3}}),
     {{{2, 2}, Column}}},
    {"FourDown",
     {"??A???", "??A???", "?A????", "??A???", "??????"},
     {{{2, 1}, {2, 2}}},
     group({{0, 2}, {1, 2}, {2, 2}, {3, 2}}),
     {{{2, 2}, Row}}},
    {"FiveAcross",
     {"??????", "??A???", "AA?AA?", "??????", "??????"},
     {{{1, 2}, {2, 2}}},
     group({{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}),
     {{{2, 2}, ColourBomb}}},
    {"FiveDown",
     {"?A????", "?A????", "A?????", "?A????", "?A????", "??????"},
     {{{2, 0}, {2, 1}}},
     group({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}),
     {{{2, 1}, ColourBomb}}},
    {"Ell",
     {"??A???", "??A???", "???AA?", "??A???", "??????"},
     {{{3, 2}, {2, 2}}},
     group({{1, 2}, {0, 2}, {2, 2}, {2, 3}, {2, 4}}),
     {{{2, 2}, Diagonals}}},
    {"Tee",
     {"??????", "??A???", "?A?A??", "??A???", "??A???", "??????"},
     {{{1, 2}, {2, 2}}},
     group({{2, 2}, {2, 1}, {2, 3}, {3, 2}, {4, 2}}),
     {{{2, 2}, Area}}},
    // The long arm makes it a colour bomb, and the group scores as seven.
    {"TeeWithArmOfFive",
     {"??????", "??A???", "AA?AA?", "??A???", "??A???", "??????"},
     {{{1, 2}, {2, 2}}},
     group({{2, 2}, {2, 1}, {2, 0}, {2, 3}, {2, 4}, {3, 2}, {4, 2}}),
     {{{2, 2}, ColourBomb}}},
};

class Lines : public GameStage, public ::testing::WithParamInterface<Shape> {};

TEST_P(Lines, TakeTheGroupAndLeaveTheSpecial) {
    const Shape& shape = GetParam();
    Play play(*this, {.board = shape.board});
    if (shape.drag) play.rest();
    RemovalWatch watch(play.board());
    if (shape.drag) play.drag(shape.drag->first, shape.drag->second);
    const Removals removals = watch.untilRest(*this);

    ASSERT_FALSE(removals.rounds.empty());
    EXPECT_THAT(removals.rounds.front(), ::testing::ElementsAreArray(shape.removed));
    EXPECT_THAT(removals.specials, ::testing::ElementsAreArray(shape.specials));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Lines, ::testing::ValuesIn(kShapes), nameOf);

class Cascades : public GameStage {};

// The line of three goes, the three above fall past it and line up with the piece below: no piece of that
// line was swapped, so its top piece takes the special.
TEST_F(Cascades, GiveTheSpecialOfALineThatFallsTogetherToItsTopPiece) {
    Play play(*this, {.board = {"?C????", "?CA???", "AA????", "EC????", "?C????", "?D????"},
                      .spawn = {{"B", 100}, {"D", 100}, {"E", 100}, {"F", 100}}});
    play.rest();
    const Removals removals = dragAndWatch(*this, play, {1, 2}, {2, 2});

    ASSERT_GE(removals.rounds.size(), 2u);
    EXPECT_THAT(removals.rounds[0], ::testing::ElementsAreArray(group({{2, 0}, {2, 1}, {2, 2}})));
    EXPECT_THAT(removals.rounds[1], ::testing::ElementsAreArray(group({{1, 1}, {2, 1}, {3, 1}, {4, 1}})));
    EXPECT_THAT(removals.specials, ::testing::ElementsAre(Special{{1, 1}, Row}));
}

// Seeds make no special and score nothing by themselves: the line merges into one sprout.
class Compounds : public GameStage {};

TEST_F(Compounds, MergeWhereTheSwappedSeedLands) {
    Play play(*this, {.board = {"??????", "??????", "??????", "??P???", "PP????"}});
    play.rest();
    const Removals removals = dragAndWatch(*this, play, {3, 2}, {4, 2});

    ASSERT_FALSE(removals.rounds.empty());
    EXPECT_THAT(removals.placesIn(0), ::testing::ElementsAre(Place{4, 0}, Place{4, 1}, Place{4, 2}));
    std::vector<int> orders;
    for (const Removed& each : removals.rounds[0]) orders.push_back(each.order);
    EXPECT_THAT(orders, ::testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(play.symbolAt({4, 2}), "P2");
    for (const Place place : {Place{4, 0}, Place{4, 1}}) EXPECT_NE(play.symbolAt(place), "P2");
}

}  // namespace
}  // namespace test
