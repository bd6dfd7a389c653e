// Small pictures for tests, written as PNG files. They need no renderer.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "tests/support/TempFolder.h"

namespace test {

// What a letter of a pattern stands for: Red, Green, Blue, Yellow, White, blacK, and '.' for clear.
engine::Pixel pixelFor(char letter);

void writeImage(const TempFolder& folder, std::string_view file, const engine::Image& image);
// Of one colour.
void writePicture(const TempFolder& folder, std::string_view file, engine::Size size, char letter = 'W');
// The top row comes first, and each letter is a square with `cell` pixels to a side.
void writePattern(const TempFolder& folder, std::string_view file, const std::vector<std::string_view>& rows,
                  int cell = 10);

}  // namespace test
