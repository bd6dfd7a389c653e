/*
 * Cuts the top row of a picture into equal cells and serves them as glyphs by character code. The
 * loader checks the cell size first, because the font divides by it.
 */
#include <algorithm>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/FontLoaders.h"

namespace engine {
namespace {

constexpr int kMostCells = 256;

class AtlasFont final : public Font {
public:
    // The cast keeps a `first` above 127 from turning into a huge code where char is signed.
    AtlasFont(const PicturePtr& strip, Size cell, char first)
        : first_(static_cast<unsigned char>(first)), height_(cell.height), space_{.advance = cell.width} {
        // A strip 130 wide with cells of 8 gives 16 glyphs, and the 2 left over are ignored.
        const int count = std::min(static_cast<int>(strip->size().width / cell.width), kMostCells);
        for (int i = 0; i < count; ++i) {
            cells_.push_back(
                {strip, partOf(*strip, {i * cell.width, 0}, cell), {{0, -cell.height}, cell}, cell.width});
        }
    }

    float lineHeight() const override { return height_; }

    const Glyph* glyph(char32_t code) const override {
        // The first comparison keeps the unsigned subtraction from wrapping. With `first` as '0',
        // the code '3' gives cell 3.
        if (code >= first_ && code - first_ < cells_.size()) return &cells_[code - first_];
        return code == ' ' ? &space_ : nullptr;
    }

private:
    char32_t first_;
    float height_;
    Glyph space_;
    std::vector<Glyph> cells_;
};

}  // namespace

FontPtr loadAtlasFont(std::string_view path, Size cell, char first, std::string& problem) {
    const PicturePtr strip = pictures().find(path);
    if (!strip) {
        if (files().find(path)) problem = "it is no picture";
        return nullptr;
    }
    const Size whole = strip->size();
    // Written as a negation so that a NaN is refused too.
    if (!(cell.width >= 1 && cell.width <= whole.width && cell.height >= 1 && cell.height <= whole.height)) {
        problem = "its cells do not fit the picture";
        return nullptr;
    }
    return std::make_shared<AtlasFont>(strip, cell, first);
}

}  // namespace engine
