// Breaks a text into lines and gives every glyph its place.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

enum class Align { Left, Centre, Right };

struct PlacedGlyph {
    const Glyph* glyph;
    Rect area;  // from the lower left corner of the text
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // without the blanks
    Size size;                        // as wide as the widest line
};

// The text is UTF-8; invalid bytes and characters that the font lacks are left out. With a `lineWidth` above
// 0, lines break at spaces, and inside a word that is too long for any line.
TextLayout layOutText(std::string_view text, const Font& font, float lineWidth, Align alignment);

}  // namespace engine
