/*
 * Shares texture pages among small images. `add` tries the pages in order, opening another after
 * the last, and returns a slot from which `region` works out what to sample; `remove` takes that
 * slot to free the room. Each page counts its pictures, and its white spot is not among them.
 */
#include "engine/render/gl/Atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kLongestSide = Atlas::kPageHeight;
constexpr int kLargestArea = Atlas::kPageWidth * Atlas::kPageHeight / 6;

}  // namespace

// Leaves out the rim of one pixel that extrusion added: a room of 10 by 10 at (0, 0) shows 1 to 9.
// The lower edge has the larger y, as rows run downwards in the texture.
TextureRegion Atlas::Slot::region() const {
    const auto at = [](int x, int y) {
        return Vec2(static_cast<float>(x) / kPageWidth, static_cast<float>(y) / kPageHeight);
    };
    return {page, at(room.x + 1, room.y + room.height - 1), at(room.x + room.width - 1, room.y + 1)};
}

Atlas::Page::Page() {
    const TextureRegion spot = add(Image(4, 4, {255, 255, 255, 255}))->region();
    // Both corners are the middle of the spot, so every fraction samples the same point, clear of
    // the neighbours.
    white = {spot.texture, spot.at(kCentre), spot.at(kCentre)};
}

std::optional<Atlas::Slot> Atlas::Page::add(const Image& extruded) {
    const auto room = packer.take(extruded.width(), extruded.height());
    if (!room) return std::nullopt;
    texture.write(room->x, room->y, extruded);
    return Slot{texture.id(), *room};
}

bool Atlas::takes(const Image& image) {
    return std::max(image.width(), image.height()) <= kLongestSide &&
           image.width() * image.height() <= kLargestArea;
}

Atlas::Slot Atlas::add(const Image& image) {
    // Filtering reaches half a pixel past the edge, where it must not find a neighbour.
    const Image extruded = image.extruded();
    for (auto page = pages_.begin();; ++page) {
        if (page == pages_.end()) page = pages_.emplace(page);
        if (const auto slot = page->add(extruded)) {
            ++page->pictures;
            return *slot;
        }
    }
}

void Atlas::remove(const Slot& slot) {
    const auto page = std::ranges::find(pages_, slot.page, [](const Page& p) { return p.texture.id(); });
    page->packer.giveBack(slot.room);
    // The last page stays even when empty, since `white` and `bytes` read the front one.
    if (--page->pictures == 0 && pages_.size() > 1) pages_.erase(page);
}

TextureRegion Atlas::white(GLuint preferred) const {
    for (const Page& page : pages_) {
        if (page.texture.id() == preferred) return page.white;
    }
    return pages_.front().white;
}

std::size_t Atlas::bytes() const {
    return pages_.size() * pages_.front().texture.bytes();
}

}  // namespace engine
