// Points, sizes, rectangles and the transforms between coordinate systems. The y axis points up.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr Vec2 kCentre{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    // The point at the given fractions of the width and the height.
    Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    Vec2 centre() const { return at(kCentre); }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Vec2 centre() const { return origin + size.centre(); }

    // Edges count as inside.
    bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    bool operator==(const Rect&) const = default;
};

// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset{0, 0};

    // Scales about `pivot`, turns clockwise about it, then puts it on `position`.
    static Transform place(Vec2 position, float degrees, Vec2 scale, Vec2 pivot = {});

    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + offset; }
    // The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    // A transform that flattens everything has no inverse; its answer lies in no rectangle.
    Vec2 unapply(Vec2 point) const;

    // First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.offset)};
    }
};

}  // namespace engine
