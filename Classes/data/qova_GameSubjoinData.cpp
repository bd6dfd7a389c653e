/*
 * Builds the table of attachment kinds, one Subjoin from each row. The category is settled first,
 * because it decides how the columns after it are read. Fields that belong to another category
 * keep their defaults, so the rules can test them without asking for the category.
 */
#include "Classes/data/qova_GameSubjoinData.h"

#include "Classes/data/qova_LevelData.h"

namespace {

// The variants number a level's burrows, and each of them takes two of the largest board's cells.
constexpr int kMostVariants = LevelContent::kLongestSide * LevelContent::kLongestSide / 2;

SubjoinCategory toCategory(std::string_view code) {
    using enum SubjoinCategory;
    // An unlisted code makes a plain Cover.
    return decode(code, {{"1", Collector}, {"2", Jumper}, {"3", Wall}, {"4", Transfer}}, Cover);
}

WallSide toWallSide(std::string_view code) {
    using enum WallSide;
    return decode(code, {{"1", Top}, {"2", Bottom}, {"3", Left}, {"4", Right}}, None);
}

TransferEnd toTransferEnd(std::string_view code) {
    return decode(code, {{"1", TransferEnd::Entrance}, {"2", TransferEnd::Exit}}, TransferEnd::None);
}

Subjoin parse(const TableRow& row) {
    Subjoin kind;
    kind.key = row.text(0);
    kind.movementPrefix = row.text(1);
    kind.pieceCanMove = row.isYes(2);
    kind.open = row.flag(3);
    kind.entersFromAbove = row.isYes(4);
    kind.takesHit = row.isYes(5);
    kind.pieceGoesToo = row.isYes(7);
    kind.followUp = unlessNone(row.text(8));
    kind.animationFile = unlessNone(row.text(9));
    kind.removeSound = row.text(10);
    kind.fileVariants = countIn(row, 12, "CSV/Subjoin.csv", kMostVariants, "variants");
    kind.category = toCategory(row.text(13));
    // Column 14 has three meanings: "2" is the Bottom edge for a wall, the Exit for a transfer and
    // colour 2 for a collector. Without these checks a collector of colour 2 would also forbid
    // swaps across an edge.
    if (kind.category == SubjoinCategory::Wall) kind.wallSide = toWallSide(row.text(14));
    if (kind.category == SubjoinCategory::Transfer) kind.transferEnd = toTransferEnd(row.text(14));
    if (kind.category == SubjoinCategory::Collector) {
        kind.collectsColour = row.integer(14);
        kind.collectsColourNumber = row.integer(15);
    }
    kind.boosters = {row.list(16)};
    kind.petSkills = {row.list(17)};
    kind.armature = row.text(19);
    return kind;
}

}  // namespace

void qova_GameSubjoinData::initData() {
    table_.load("CSV/Subjoin.csv", parse);
}
