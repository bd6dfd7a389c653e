// Hands out rectangles of a larger one, and takes them back. Each picture is put in the free rectangle that
// it fits most snugly, and what is left of that rectangle is cut in two, so that pictures of any mix of sizes
// lie close together.
#pragma once

#include <optional>
#include <vector>

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int area() const { return width * height; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const PixelRect&) const = default;
};

class RectPacker {
public:
    RectPacker(int width, int height);

    std::optional<PixelRect> take(int width, int height);
    void giveBack(const PixelRect& rect);

private:
    PixelRect whole_;
    std::vector<PixelRect> free_;
    int taken_ = 0;
};

}  // namespace engine
