// Hands out rectangles of a square, side by side on shelves of similar height, and takes them back.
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
    bool operator==(const PixelRect&) const = default;
};

class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side_(side), freeRows_(side) {}

    std::optional<PixelRect> take(int width, int height);
    void giveBack(const PixelRect& rect);

private:
    // The free stretches of a line, in order. Neighbours are joined.
    class Gaps {
    public:
        explicit Gaps(int length) : gaps_{{0, length}} {}

        bool hasRoomFor(int length) const;
        int take(int length);
        void giveBack(int start, int length);

    private:
        struct Gap {
            int start;
            int length;
        };

        std::vector<Gap> gaps_;
    };

    struct Shelf {
        int y;
        int height;
        Gaps freeColumns;
    };

    Shelf* lowestShelfFor(int width, int height);

    int side_;
    Gaps freeRows_;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
