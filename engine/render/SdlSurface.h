// The way from SDL's surfaces to ours, for the files that decode pictures and glyphs.
#pragma once

#include <optional>

#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

// Frees the surface, which may be null.
std::optional<Image> takeSurface(SDL_Surface* surface);

}  // namespace engine
