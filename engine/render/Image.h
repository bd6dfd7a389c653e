// Pixels in memory, and the picture files that they come from and go to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// The longest side that a picture may have. A downloaded file can claim any size.
inline constexpr int kLargestPicture = 4096;

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// The top row comes first.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // These two know PNG and JPEG, by content. Without an answer, `problem` says why.
    static std::optional<Size> measure(const std::filesystem::path& file, std::string& problem);
    static std::optional<Image> load(const std::filesystem::path& file, std::string& problem);
    // Whether a file from outside may be decoded. It must run to the end of its picture: a PNG to its closing
    // chunk, a JPEG through its scans to its end marker; anything after that is allowed. And it may ask no
    // more of the decoder than a picture of its size needs: a JPEG holds at most 64 scans and 1000 segments,
    // none coded arithmetically, a PNG at most 16 packed texts and colour profiles, and data that unpacks to
    // no more than twice its rows. A picture cut short still loads, with the rest made up, and a few hundred
    // kilobytes can hold the decoder for minutes, so a file that comes from outside is asked this before
    // anything decodes it.
    static bool isSound(const std::filesystem::path& file, std::string& problem);
    // A failure is logged.
    bool savePng(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    bool isOpaque() const;
    void premultiply();
    void makeOpaque();
    void flipRows();
    // One pixel larger on every side, with the edges repeated.
    Image extruded() const;
    // Clear where the rectangle reaches past the edge.
    Image cropped(int left, int top, int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
