#include "engine/render/Image.h"

#include <fstream>
#include <memory>
#include <string_view>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/JpegMarkers.h"
#include "engine/render/SdlSurface.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Big-endian. At the end of the file the stream fails, and the number means nothing.
std::uint32_t readNumber(std::istream& in, int bytes) {
    std::uint32_t number = 0;
    while (bytes-- > 0) number = number << 8 | static_cast<std::uint8_t>(in.get());
    return number;
}

std::optional<Size> measurePng(std::istream& in) {
    constexpr std::string_view kOpening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::string opening(kOpening.size(), '\0');
    if (!in.read(opening.data(), std::ssize(opening)) || opening != kOpening) return std::nullopt;
    const auto width = static_cast<float>(readNumber(in, 4));
    const auto height = static_cast<float>(readNumber(in, 4));
    return in ? std::optional(Size{width, height}) : std::nullopt;
}

// To the first frame header, segment by segment as the decoder steps, or it might read a frame that the
// decoder steps over. A byte that belongs to no segment ends the walk: the decoder would step over it.
std::optional<Size> measureJpeg(std::istream& in) {
    if (readNumber(in, 2) != 0xffd8) return std::nullopt;
    while (in.get() == 0xff) {
        while (in.peek() == 0xff) in.get();
        const int marker = in.get();
        if (jpeg::isLoneMarker(marker)) continue;
        const std::uint32_t length = readNumber(in, 2);
        if (length < 2) break;
        if (jpeg::startsFrame(marker)) {
            in.ignore(1);  // bits per sample
            const auto height = static_cast<float>(readNumber(in, 2));
            const auto width = static_cast<float>(readNumber(in, 2));
            return in ? std::optional(Size{width, height}) : std::nullopt;
        }
        in.ignore(length - 2);
    }
    return std::nullopt;
}

enum class Kind { Png, Jpeg };

struct Measured {
    Kind kind;
    Size size;
};

std::optional<Measured> measureFile(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    const Kind kind = in.peek() == 0xff ? Kind::Jpeg : Kind::Png;
    const auto size = kind == Kind::Jpeg ? measureJpeg(in) : measurePng(in);
    if (!size) {
        problem = "it is neither a PNG nor a JPEG";
        return std::nullopt;
    }
    if (std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > kLargestPicture) {
        problem = fmt::format("it claims to be {} by {} pixels", size->width, size->height);
        return std::nullopt;
    }
    return Measured{kind, *size};
}

}  // namespace

std::optional<Image> takeSurface(SDL_Surface* surface) {
    const SurfacePtr given(surface, SDL_FreeSurface);
    if (!given) return std::nullopt;
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::byte*>(rgba->pixels) + y * rgba->pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(row), rgba->w, &image.at(0, y));
    }
    return image;
}

std::optional<Size> Image::measure(const std::filesystem::path& file, std::string& problem) {
    const auto measured = measureFile(file, problem);
    return measured ? std::optional(measured->size) : std::nullopt;
}

std::optional<Image> Image::load(const std::filesystem::path& file, std::string& problem) {
    const auto measured = measureFile(file, problem);
    if (!measured) return std::nullopt;
    // With the decoder of the kind that was measured. Left to guess, the library takes a JPEG that it finds a
    // little odd for a picture of some other kind, of any size and any cost, that nothing here has looked at.
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* surface = nullptr;
    if (source) surface = measured->kind == Kind::Jpeg ? IMG_LoadJPG_RW(source) : IMG_LoadPNG_RW(source);
    if (source) SDL_RWclose(source);
    auto image = takeSurface(surface);
    if (!image) problem = fmt::format("its pixels cannot be read ({})", SDL_GetError());
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(data()), width_, height_,
                                                                32, width_ * 4, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
    logError("cannot write {}: {}", file.string(), SDL_GetError());
    return false;
}

}  // namespace engine
