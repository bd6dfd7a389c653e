#include "engine/render/RectPacker.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

// Two free rectangles that share a whole side become one.
std::optional<PixelRect> joined(const PixelRect& a, const PixelRect& b) {
    if (a.x == b.x && a.width == b.width && (a.bottom() == b.y || b.bottom() == a.y))
        return PixelRect{a.x, std::min(a.y, b.y), a.width, a.height + b.height};
    if (a.y == b.y && a.height == b.height && (a.right() == b.x || b.right() == a.x))
        return PixelRect{std::min(a.x, b.x), a.y, a.width + b.width, a.height};
    return std::nullopt;
}

}  // namespace

RectPacker::RectPacker(int width, int height) : whole_{0, 0, width, height}, free_{whole_} {}

std::optional<PixelRect> RectPacker::take(int width, int height) {
    // The rectangle that leaves the least over on its shorter side, then on its longer one.
    const auto fit = [width, height](const PixelRect& room) {
        const int across = room.width - width;
        const int down = room.height - height;
        return std::tuple(std::min(across, down), std::max(across, down));
    };
    auto best = free_.end();
    for (auto room = free_.begin(); room != free_.end(); ++room) {
        if (room->width < width || room->height < height) continue;
        if (best == free_.end() || fit(*room) < fit(*best)) best = room;
    }
    if (best == free_.end()) return std::nullopt;

    const PixelRect room = *best;
    free_.erase(best);
    // The cut runs along the shorter leftover, which keeps the larger leftover whole.
    const bool cutAcross = room.width - width <= room.height - height;
    const PixelRect beside{room.x + width, room.y, room.width - width, cutAcross ? height : room.height};
    const PixelRect below{room.x, room.y + height, cutAcross ? room.width : width, room.height - height};
    for (const PixelRect& left : {beside, below}) {
        if (left.area() > 0) free_.push_back(left);
    }
    ++taken_;
    return PixelRect{room.x, room.y, width, height};
}

void RectPacker::giveBack(const PixelRect& rect) {
    if (--taken_ == 0) {
        free_ = {whole_};
        return;
    }
    // Only the returned rectangle, and what it grows into, can have a new neighbour to join.
    PixelRect grown = rect;
    for (auto other = free_.begin(); other != free_.end();) {
        if (const auto both = joined(grown, *other)) {
            grown = *both;
            free_.erase(other);
            other = free_.begin();
        } else {
            ++other;
        }
    }
    free_.push_back(grown);
}

}  // namespace engine
