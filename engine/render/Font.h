// The letters of a bitmap font, a character atlas or a typeface, all in one form, and the cache that finds
// them. Measuring text never needs a renderer.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Cache.h"
#include "engine/render/Picture.h"

namespace engine {

struct Glyph {
    PicturePtr picture;         // null for a blank
    Rect part{{0, 0}, {1, 1}};  // as fractions of the picture
    Rect area;                  // from the pen, which runs along the top of the line
    float advance = 0;
};

class Font {
public:
    virtual ~Font() = default;

    virtual float lineHeight() const = 0;
    // Null for a character that the font does not have. A glyph lasts as long as its font.
    virtual const Glyph* glyph(char32_t code) const = 0;
    virtual float kerning(char32_t /*first*/, char32_t /*second*/) const { return 0; }
};

using FontPtr = std::shared_ptr<const Font>;

// No answer is null: a file that is missing or broken counts as a miss and gives a font without glyphs.
class FontCache {
public:
    // A BMFont text file with one page.
    FontPtr bitmap(std::string_view path);
    // A picture of equal cells in the order of the character codes, starting with `first`.
    FontPtr atlas(std::string_view path, Size cell, char first);
    // A TrueType file, with the size in points.
    FontPtr face(std::string_view path, float size);
    // Drops the fonts that nothing holds.
    void forgetUnused() { cache_.forgetUnused(); }

private:
    Cache<Font> cache_;
};

FontCache& fonts();

}  // namespace engine
