/*
 * Turns rectangles, cutouts, nine-slices and sectors into quads for the painter. Each method pairs
 * corners in fractions of the picture with corners in the units of `area`, in the same order, and
 * passes both to `painter_->paint` with the placement. The helpers above the methods are pure
 * arithmetic, and no state is kept here between calls.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/gl/Painter.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

// Runs anticlockwise from the lower left, with y pointing up. Fractions and places must share this
// order, since the painter pairs them by index.
Corners cornersBetween(Vec2 low, Vec2 high) {
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Corners cornersOf(const Rect& rect) {
    return cornersBetween(rect.origin, {rect.right(), rect.top()});
}

Corners within(const Rect& area, Corners fractions) {
    for (Vec2& corner : fractions) corner = area.origin + area.size.at(corner);
    return fractions;
}

// One of the three bands of a nine-slice along one axis: where it goes, and the fractions that it shows.
struct Band {
    float start;
    float end;
    float from;
    float to;
};

// Margins keep their picture length unless they outgrow the area. A picture 30 long with margins
// of 10, stretched from 0 to 100, gives the bands 0 to 10, 10 to 90 and 90 to 100, and the middle
// shows 10.5/30 to 19.5/30. In a length of 10 both margins shrink by half, to 0 to 5 and 5 to 10.
std::array<Band, 3> bandsOf(float pictureLength, float first, float last, float start, float length) {
    // The first margin is served before the last, so that together they cannot exceed the picture:
    // 20 and 20 on a length of 30 become 20 and 10.
    first = std::clamp(first, 0.0f, pictureLength);
    last = std::clamp(last, 0.0f, pictureLength - first);
    length = std::max(length, 0.0f);
    const float shrink = first + last > length ? length / (first + last) : 1;
    const float middleStart = start + first * shrink;
    // Shrunken margins leave no middle. Subtracting `last` would be wrong then, as it is still the
    // full margin.
    const float middleEnd = shrink < 1 ? middleStart : start + length - last;
    // A stretched middle keeps half a pixel away from the margins, or filtering would smear them across it.
    const float guard = length > pictureLength ? std::min(0.5f, (pictureLength - first - last) / 2) : 0;
    return {{{start, middleStart, 0, first / pictureLength},
             {middleStart, middleEnd, (first + guard) / pictureLength, 1 - (last + guard) / pictureLength},
             {middleEnd, start + length, 1 - last / pictureLength, 1}}};
}

// Where a hand from the centre meets the edge of the unit square.
Vec2 edgeAt(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    // Sine goes to x and cosine to y, so 0 points up and turns run clockwise: 0.25 points right.
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by the larger component stretches the hand until that one reaches 0.5. At 0.125
    // turns both are equal, which gives the corner (1, 1).
    return kCentre + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void Renderer::fill(const Rect& area, const Placement& placement) {
    painter_->paint(nullptr, cornersOf(kWhole), cornersOf(area), placement, Blend::Normal);
}

void Renderer::draw(const Picture& picture, const Rect& area, const Placement& placement, Blend blend) {
    painter_->paint(&picture, cornersOf(kWhole), cornersOf(area), placement, blend);
}

// The part keeps its place: the left half of the picture lands on the left half of `area`.
void Renderer::drawPart(const Picture& picture, const Rect& part, const Rect& area,
                        const Placement& placement) {
    painter_->paint(&picture, cornersOf(part), within(area, cornersOf(part)), placement, Blend::Normal);
}

// Unlike in `drawPart`, the part is stretched over the whole of `area`.
void Renderer::drawCutout(const Picture& picture, const Rect& part, const Rect& area,
                          const Placement& placement) {
    painter_->paint(&picture, cornersOf(part), cornersOf(area), placement, Blend::Normal);
}

void Renderer::drawSliced(const Picture& picture, const Insets& margins, const Rect& area,
                          const Placement& placement) {
    const Size whole = picture.size();
    const auto columns = bandsOf(whole.width, margins.left, margins.right, area.left(), area.size.width);
    const auto rows = bandsOf(whole.height, margins.bottom, margins.top, area.bottom(), area.size.height);
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            // Bands without length add no quads, as with a margin of 0 or a middle that was
            // squeezed out.
            if (row.end <= row.start || column.end <= column.start) continue;
            painter_->paint(&picture, cornersBetween({column.from, row.from}, {column.to, row.to}),
                            cornersBetween({column.start, row.start}, {column.end, row.end}), placement,
                            Blend::Normal);
        }
    }
}

void Renderer::drawSector(const Picture& picture, float from, float to, const Rect& area,
                          const Placement& placement) {
    // Within an eighth of a turn the square's edge is straight, so a triangle covers it.
    for (int eighth = 0; eighth < 8; ++eighth) {
        // Cuts the sector to this eighth: 0.1 to 0.3 becomes 0.1 to 0.125, 0.125 to 0.25 and 0.25
        // to 0.3. Whatever lies outside 0 to 1 is dropped.
        const float start = std::max(from, eighth / 8.0f);
        const float end = std::min(to, (eighth + 1) / 8.0f);
        if (start >= end) continue;
        const Corners triangle{kCentre, edgeAt(start), edgeAt(end), edgeAt(end)};
        painter_->paint(&picture, triangle, within(area, triangle), placement, Blend::Normal);
    }
}

}  // namespace engine
