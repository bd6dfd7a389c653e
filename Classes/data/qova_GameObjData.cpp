/*
 * Builds the table of piece kinds, one OBJ from each row. The parser reads columns by position,
 * and the small helpers above it turn code letters and digits into enums, each with its own answer
 * for a code it does not list. The table must be loaded before the list of animation files is
 * asked for, since that list is drawn from its records.
 */
#include "Classes/data/qova_GameObjData.h"

#include <span>

namespace {

Motion toMotion(std::string_view code) {
    // Only "N" gives None; an unlisted code gives Other, which also keeps wanderers from landing
    // on the piece.
    return decode(code, {{"N", Motion::None}, {"1", Motion::Wanders}, {"2", Motion::Climbs}}, Motion::Other);
}

Removal toRemoval(std::string_view code) {
    using enum Removal;
    return decode(code, {{"1", Line}, {"2", Merge}, {"5", AddedLine}, {"6", Collector}}, None);
}

Role toRole(std::string_view code) {
    return decode(code, {{"1", Role::ToppedUp}, {"2", Role::DroppedIn}, {"3", Role::Countdown}}, Role::None);
}

engine::Colour toColour(const std::vector<std::string>& channels) {
    // Fewer than three channels give white; a fourth and later ones are ignored.
    if (channels.size() < 3) return engine::kWhite;
    const auto channel = [&](std::size_t index) { return static_cast<std::uint8_t>(toInt(channels[index])); };
    return {channel(0), channel(1), channel(2)};
}

OBJ parse(const TableRow& row) {
    OBJ kind;
    kind.key = row.text(0);
    kind.colour = row.integer(1);
    kind.movementPrefix = row.text(2);
    kind.matchable = row.isYes(3);
    kind.movable = row.isYes(4);
    kind.falls = row.flag(5);
    kind.followUp = unlessNone(row.text(6));
    kind.motion = toMotion(row.text(7));
    kind.hitByNeighbours = row.text(8) == "2";
    kind.harmsNeighbours = row.isYes(9);
    kind.harmsWhenBlasted = row.isYes(10);
    kind.hitsCell = row.isYes(11);
    kind.hitByLightning = row.isYes(12);
    kind.canBeSpecial = row.isYes(13);
    kind.hitByBlasts = row.isYes(14);
    kind.canCarryAction = row.isYes(15);
    kind.removal = toRemoval(row.text(16));
    kind.role = toRole(row.text(17));
    // A merging kind has no role, and uses that column to say what it becomes.
    kind.stopsMerge = row.text(17) == "B";
    // "B" is a marker, not a piece, so it must not end up as the name of what a merge leaves.
    if (kind.removal == Removal::Merge && !kind.stopsMerge) kind.mergesInto = unlessNone(row.text(17));
    kind.animationFile = row.text(18);
    kind.removeSound = row.text(19);
    kind.scoreColour = toColour(row.list(20));
    kind.colourVariants = colourVariantsIn(row, 21, "CSV/GameObj.csv");
    kind.normal = row.isYes(22);
    kind.boosters = {row.list(23)};
    kind.petSkills = {row.list(24)};
    kind.armature = row.text(25);
    // A negative number becomes 0, which lets a neighbour of any colour hit the piece.
    kind.neighbourColour = std::max(row.integer(26), 0);
    return kind;
}

}  // namespace

void qova_GameObjData::initData() {
    table_.load("CSV/GameObj.csv", parse);
}

std::vector<std::string> qova_GameObjData::animationFiles() const {
    const auto& kinds = GetOBJData();
    // Row order matters: with a file in rows one and three but neither file nor variants in row
    // two, only the first row's files are listed. If no row stops the search, the whole table is
    // used.
    const auto end = std::ranges::find_if(
        kinds, [](const OBJ& kind) { return kind.animationFile.empty() && !kind.isColoured(); });
    return animationFilesOf(std::span(kinds.begin(), end));
}
