/*
 * Edits pixels in memory, row by row: some methods change the image in place, while `extruded` and
 * `cropped` build a new one.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](const Pixel& pixel) { return pixel.a == 255; });
}

void Image::premultiply() {
    for (Pixel& pixel : pixels_) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where plain division gives
        // 100. A second run would darken the colours again.
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
}

void Image::makeOpaque() {
    for (Pixel& pixel : pixels_) pixel.a = 255;
}

void Image::flipRows() {
    // The middle row of an odd height stays where it is.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(&at(0, y), &at(0, y) + width_, &at(0, height_ - 1 - y));
    }
}

Image Image::extruded() const {
    Image larger(width_ + 2, height_ + 2);
    for (int y = 0; y < larger.height_; ++y) {
        // The clamp repeats the first and last rows in the border, so the image needs at least one
        // pixel.
        const Pixel* row = &at(0, std::clamp(y - 1, 0, height_ - 1));
        larger.at(0, y) = row[0];
        std::copy_n(row, width_, &larger.at(1, y));
        larger.at(width_ + 1, y) = row[width_ - 1];
    }
    return larger;
}

Image Image::cropped(int left, int top, int width, int height) const {
    Image part(width, height);
    // The part may reach beyond the image, and what lies outside keeps the default fill. With
    // `left` at -1, column 0 lands in column 1.
    for (int y = std::max(top, 0); y < std::min(top + height, height_); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, width_); ++x) {
            part.at(x - left, y - top) = at(x, y);
        }
    }
    return part;
}

}  // namespace engine
