/*
 * Builds, applies and inverts affine maps; `unapply` undoes `apply` unless the map is flat.
 */
#include "engine/core/Geometry.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

Transform Transform::place(Vec2 position, float degrees, Vec2 scale, Vec2 pivot) {
    Transform placed{{scale.x, 0}, {0, scale.y}};
    if (degrees != 0) {
        const float cos = std::cos(glm::radians(degrees));
        const float sin = std::sin(glm::radians(degrees));
        placed.xAxis = Vec2(cos, -sin) * scale.x;
        placed.yAxis = Vec2(sin, cos) * scale.y;
    }
    // `offset` is still zero here, so `apply` only scales and turns the pivot. With scale 2, no
    // turn, pivot (5, 5) and position (100, 100), the offset becomes (90, 90).
    placed.offset = position - placed.apply(pivot);
    return placed;
}

Rect Transform::apply(const Rect& rect) const {
    Vec2 low = apply(rect.origin);
    Vec2 high = low;
    // The origin's corner is already in `low`. All four count, since a turn or a negative scale
    // can make any of them the extreme.
    for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 mapped = apply(rect.origin + rect.size.at(corner));
        low = glm::min(low, mapped);
        high = glm::max(high, mapped);
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

Vec2 Transform::unapply(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return Vec2(std::numeric_limits<float>::max());
    const Vec2 p = point - offset;
    return Vec2(yAxis.y * p.x - yAxis.x * p.y, xAxis.x * p.y - xAxis.y * p.x) / determinant;
}

}  // namespace engine
