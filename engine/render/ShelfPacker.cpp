/*
 * Packs rectangles into a square that is cut into horizontal shelves. `take` looks for the lowest
 * shelf with room or opens a new one in the free rows, then takes columns from it; `giveBack`
 * undoes both steps. The same sorted list of gaps serves the rows of the square and the columns of
 * each shelf.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>

namespace engine {
namespace {

// Heights are rounded up to this, so that pictures of nearly one height share a shelf.
constexpr int kShelfStep = 8;

}  // namespace

bool ShelfPacker::Gaps::hasRoomFor(int length) const {
    return std::ranges::any_of(gaps_, [length](const Gap& gap) { return gap.length >= length; });
}

// Takes from the first gap that is long enough. Call it only after `hasRoomFor` has said yes, as
// the result of the search is used unchecked.
int ShelfPacker::Gaps::take(int length) {
    const auto gap = std::ranges::find_if(gaps_, [length](const Gap& gap) { return gap.length >= length; });
    const int start = gap->start;
    *gap = {start + length, gap->length - length};
    if (gap->length == 0) gaps_.erase(gap);
    return start;
}

// Joins to the right before the left: erasing what follows `gap` leaves `gap` itself valid for the
// second join. Giving back 10 to 20 between gaps 0 to 10 and 20 to 30 leaves one gap, 0 to 30.
void ShelfPacker::Gaps::giveBack(int start, int length) {
    auto gap = gaps_.insert(std::ranges::upper_bound(gaps_, start, {}, &Gap::start), {start, length});
    const auto joinNext = [this](auto first) {
        const auto next = first + 1;
        if (next == gaps_.end() || first->start + first->length != next->start) return;
        first->length += next->length;
        gaps_.erase(next);
    };
    joinNext(gap);
    if (gap != gaps_.begin()) joinNext(gap - 1);
}

ShelfPacker::Shelf* ShelfPacker::lowestShelfFor(int width, int height) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height < height || !shelf.freeColumns.hasRoomFor(width)) continue;
        if (!lowest || shelf.height < lowest->height) lowest = &shelf;
    }
    return lowest;
}

std::optional<PixelRect> ShelfPacker::take(int width, int height) {
    if (width > side_) return std::nullopt;
    // A height of 17 becomes 24, and a shelf of up to 36 then counts as a good fit.
    const int snugHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* shelf = lowestShelfFor(width, height);
    const bool fitsWell = shelf && shelf->height <= snugHeight * 3 / 2;
    // If no rows are left for a new shelf, `shelf` still holds the too roomy one, which is better
    // than none.
    if (!fitsWell && freeRows_.hasRoomFor(snugHeight)) {
        shelf = &shelves_.emplace_back(Shelf{freeRows_.take(snugHeight), snugHeight, Gaps(side_)});
    }
    if (!shelf) return std::nullopt;
    return PixelRect{shelf->freeColumns.take(width), shelf->y, width, height};
}

void ShelfPacker::giveBack(const PixelRect& rect) {
    const auto shelf = std::ranges::find(shelves_, rect.y, &Shelf::y);
    shelf->freeColumns.giveBack(rect.x, rect.width);
    // Neighbouring gaps are joined, so room for the whole side means that the shelf is empty and
    // its rows can go back.
    if (!shelf->freeColumns.hasRoomFor(side_)) return;
    freeRows_.giveBack(shelf->y, shelf->height);
    shelves_.erase(shelf);
}

}  // namespace engine
