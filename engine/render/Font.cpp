/*
 * Finds fonts through one cache that the three kinds share, and loads those it does not know. A
 * failed load is reported and replaced by a font without glyphs, so callers need no null check.
 */
#include "engine/render/Font.h"

#include <fmt/format.h>

#include "engine/core/Immortal.h"
#include "engine/core/Misses.h"
#include "engine/render/FontLoaders.h"

namespace engine {
namespace {

class EmptyFont final : public Font {
public:
    float lineHeight() const override { return 0; }
    const Glyph* glyph(char32_t) const override { return nullptr; }
};

template <class Load>
FontPtr fetch(Cache<Font>& cache, std::string_view key, std::string_view path, Load load) {
    return cache.get(key, [&]() -> FontPtr {
        std::string problem;
        if (FontPtr font = load(problem)) return font;
        misses().report("font", path, problem);
        return std::make_shared<EmptyFont>();
    });
}

}  // namespace

FontPtr FontCache::bitmap(std::string_view path) {
    return fetch(cache_, path, path, [&](std::string& problem) { return loadBitmapFont(path, problem); });
}

FontPtr FontCache::atlas(std::string_view path, Size cell, char first) {
    // Whatever shapes the font belongs in the key: "a.png" with 8 by 16 cells from 'A' becomes
    // "a.png 8x16 A".
    return fetch(cache_, fmt::format("{} {}x{} {}", path, cell.width, cell.height, first), path,
                 [&](std::string& problem) { return loadAtlasFont(path, cell, first, problem); });
}

FontPtr FontCache::face(std::string_view path, float size) {
    return fetch(cache_, fmt::format("{} {}", path, size), path,
                 [&](std::string& problem) { return loadFaceFont(path, size, problem); });
}

FontCache& fonts() {
    static Immortal<FontCache> instance;
    return *instance;
}

}  // namespace engine
