#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/io/Files.h"
#include "engine/render/FontLoaders.h"
#include "engine/render/SdlSurface.h"

namespace engine {
namespace {

constexpr float kLargestSize = 512;

using FacePtr = std::shared_ptr<TTF_Font>;

// The library counts its users, so each face keeps it open for itself.
FacePtr openFace(const std::filesystem::path& file, int size) {
    if (TTF_Init() != 0) return nullptr;
    TTF_Font* face = TTF_OpenFont(file.c_str(), size);
    if (!face) {
        TTF_Quit();
        return nullptr;
    }
    // Text is scaled with the window, where outlines bent to the pixel grid only look uneven.
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    return {face, [](TTF_Font* open) {
                TTF_CloseFont(open);
                TTF_Quit();
            }};
}

// Each glyph is a small picture of its own, which the atlas packs like any other.
class FaceFont final : public Font {
public:
    explicit FaceFont(FacePtr face) : face_(std::move(face)) {}

    float lineHeight() const override { return static_cast<float>(TTF_FontHeight(face_.get())); }

    const Glyph* glyph(char32_t code) const override {
        if (const auto known = glyphs_.find(code); known != glyphs_.end()) return &known->second;
        if (code < ' ' || !TTF_GlyphIsProvided32(face_.get(), code)) return nullptr;
        return &(glyphs_[code] = measure(code));
    }

    float kerning(char32_t first, char32_t second) const override {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face_.get(), first, second));
    }

private:
    Glyph measure(char32_t code) const {
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
        TTF_GlyphMetrics32(face_.get(), code, &left, &right, &bottom, &top, &advance);
        if (right <= left || top <= bottom) return {.advance = static_cast<float>(advance)};

        // The library draws a glyph on a whole line, which grows where the glyph sticks out of it. Only the
        // ink is kept, with a clear pixel all round for the filter to fade into.
        const int ascent = TTF_FontAscent(face_.get());
        const int inkX = std::max(left, 0);
        const int inkY = std::max(ascent - top, 0);
        const int width = right - left + 2;
        const int height = top - bottom + 2;
        const Size size{static_cast<float>(width), static_cast<float>(height)};
        const auto source = [=, face = face_]() -> std::optional<Image> {
            const auto line = takeSurface(TTF_RenderGlyph32_Blended(face.get(), code, {255, 255, 255, 255}));
            return line ? std::optional(line->cropped(inkX - 1, inkY - 1, width, height)) : std::nullopt;
        };
        return {.picture = std::make_shared<Picture>(size, source),
                .area = {Vec2(left - 1, bottom - ascent - 1), size},
                .advance = static_cast<float>(advance)};
    }

    FacePtr face_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace

FontPtr loadFaceFont(std::string_view path, float size, std::string& problem) {
    const auto file = files().find(path);
    if (!file) return nullptr;
    if (!(size >= 1 && size <= kLargestSize)) {
        problem = "the size is out of range";
        return nullptr;
    }
    if (FacePtr face = openFace(*file, static_cast<int>(std::lround(size)))) {
        return std::make_shared<FaceFont>(std::move(face));
    }
    problem = "it is no typeface";
    return nullptr;
}

}  // namespace engine
