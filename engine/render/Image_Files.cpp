#include "engine/render/Image.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

#include <SDL_image.h>

#include "engine/core/Log.h"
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

// Three markers in the range of the frame headers stand for tables instead.
bool startsJpegFrame(int marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<Size> measureJpeg(std::istream& in) {
    if (readNumber(in, 2) != 0xffd8) return std::nullopt;
    while (in.get() == 0xff) {
        while (in.peek() == 0xff) in.get();
        const int marker = in.get();
        const std::uint32_t length = readNumber(in, 2);
        if (length < 2) break;
        if (startsJpegFrame(marker)) {
            in.ignore(1);  // bits per sample
            const auto height = static_cast<float>(readNumber(in, 2));
            const auto width = static_cast<float>(readNumber(in, 2));
            return in ? std::optional(Size{width, height}) : std::nullopt;
        }
        in.ignore(length - 2);
    }
    return std::nullopt;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t number = 0;
    while (count-- > 0) number = number << 8 | static_cast<std::uint8_t>(bytes[at++]);
    return number;
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

bool reachesPngEnd(std::string_view bytes) {
    // Each chunk: its length, its type, the data and a checksum.
    constexpr std::size_t kFraming = 12;
    std::size_t at = kPngSignature.size();
    while (bytes.size() - at >= kFraming) {
        const std::uint32_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - kFraming) return false;
        const bool isLast = bytes.substr(at + 4, 4) == "IEND";
        at += kFraming + length;
        if (isLast) return true;
    }
    return false;
}

// Markers without a length: inside a scan's coded data, a stuffed zero and the restarts; elsewhere, the start
// of the image and the temporary marker.
bool isLoneJpegMarker(int marker) {
    return marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
}

// Segment by segment and through the coded data of every scan, for the end marker after a scan. Bytes that
// belong to no segment are stepped over, as decoders do.
bool reachesJpegEnd(std::string_view bytes) {
    constexpr int kEndOfImage = 0xd9;
    constexpr int kStartOfScan = 0xda;
    bool hasScan = false;
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        const int marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (static_cast<std::uint8_t>(bytes[at]) != 0xff || marker == 0xff) {
            ++at;
        } else if (marker == kEndOfImage) {
            return hasScan;
        } else if (isLoneJpegMarker(marker)) {
            at += 2;
        } else {
            if (at + 4 > bytes.size()) return false;
            const std::uint32_t length = bigEndian(bytes, at + 2, 2);
            if (length < 2) return false;
            hasScan = hasScan || marker == kStartOfScan;
            at += 2 + length;
        }
    }
    return false;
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
    std::ifstream in(file, std::ios::binary);
    const auto size = in.peek() == 0xff ? measureJpeg(in) : measurePng(in);
    if (!size) {
        problem = "it is neither a PNG nor a JPEG";
        return std::nullopt;
    }
    if (std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > kLargestPicture) {
        problem = fmt::format("it claims to be {} by {} pixels", size->width, size->height);
        return std::nullopt;
    }
    return size;
}

std::optional<Image> Image::load(const std::filesystem::path& file, std::string& problem) {
    if (!measure(file, problem)) return std::nullopt;
    auto image = takeSurface(IMG_Load_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
    if (!image) problem = fmt::format("its pixels cannot be read ({})", SDL_GetError());
    return image;
}

bool Image::isWhole(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bool isWhole = false;
    if (bytes.starts_with("\xff\xd8"))
        isWhole = reachesJpegEnd(bytes);
    else if (bytes.starts_with(kPngSignature))
        isWhole = reachesPngEnd(bytes);
    if (!isWhole) problem = "it is no whole PNG or JPEG";
    return isWhole;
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
