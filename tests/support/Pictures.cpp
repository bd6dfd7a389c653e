/*
 * Turns letters into pixels and writes pictures as PNG files under a test's folder. Both the
 * one-colour and the pattern writer build an Image with `pixelFor` and hand it to `writeImage`,
 * which makes the folders on the way and throws when the picture cannot be saved.
 */
#include "tests/support/Pictures.h"

#include <stdexcept>

namespace test {

using namespace engine;

Pixel pixelFor(char letter) {
    switch (letter) {
        case 'R': return {255, 0, 0, 255};
        case 'G': return {0, 255, 0, 255};
        case 'B': return {0, 0, 255, 255};
        case 'Y': return {255, 255, 0, 255};
        case 'W': return {255, 255, 255, 255};
        case 'K': return {0, 0, 0, 255};
        case '.': return {};
        default: throw std::invalid_argument(std::string("no colour goes with ") + letter);
    }
}

void writeImage(const TempFolder& folder, std::string_view file, const Image& image) {
    const std::filesystem::path path = folder.path() / file;
    std::filesystem::create_directories(path.parent_path());
    if (!image.savePng(path)) throw std::runtime_error("cannot write " + path.string());
}

void writePicture(const TempFolder& folder, std::string_view file, Size size, char letter) {
    writeImage(folder, file,
               Image(static_cast<int>(size.width), static_cast<int>(size.height), pixelFor(letter)));
}

void writePattern(const TempFolder& folder, std::string_view file, const std::vector<std::string_view>& rows,
                  int cell) {
    // The first row sets the width, so there must be one, and a later row that is shorter makes
    // `at` throw. With a cell of 10, two rows of three letters give 30 by 20 pixels, and the pixel
    // at (25, 10) takes letter 2 of row 1.
    Image image(static_cast<int>(rows.front().size()) * cell, static_cast<int>(rows.size()) * cell);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = pixelFor(rows[y / cell].at(x / cell));
    }
    writeImage(folder, file, image);
}

}  // namespace test
