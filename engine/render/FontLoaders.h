// The three kinds of font, for the cache. Each gives null for a file that it cannot use, and `problem` says
// why unless the file is simply not there.
#pragma once

#include <string>

#include "engine/render/Font.h"

namespace engine {

FontPtr loadBitmapFont(std::string_view path, std::string& problem);
FontPtr loadAtlasFont(std::string_view path, Size cell, char first, std::string& problem);
FontPtr loadFaceFont(std::string_view path, float size, std::string& problem);

// The fractions of a picture that these pixels take up, when `topLeft` is counted from its top left corner.
inline Rect partOf(const Picture& picture, Vec2 topLeft, Size size) {
    const Size whole = picture.size();
    return {{topLeft.x / whole.width, 1 - (topLeft.y + size.height) / whole.height},
            {size.width / whole.width, size.height / whole.height}};
}

}  // namespace engine
