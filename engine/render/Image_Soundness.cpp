#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/JpegMarkers.h"

namespace engine {
namespace {

constexpr std::string_view kNotWhole = "it is no whole PNG or JPEG";

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t number = 0;
    while (count-- > 0) number = number << 8 | static_cast<std::uint8_t>(bytes[at++]);
    return number;
}

// A photograph holds its tables, some twenty scans at most with tables for each, and its metadata in pieces
// of at most 64 KB: some dozens of segments. The decoder takes a moment over each segment, and over each scan
// a pass through the whole picture, also when the scan holds no data, so that 200 KB of empty scans keep it
// busy for seconds.
constexpr int kMostJpegSegments = 1000;
constexpr int kMostJpegScans = 64;

// No camera, editor or network codes a photograph arithmetically, and that decoder goes on decoding after the
// data has ended, so that each empty scan costs as much as a full one: a kilobyte of them kept it busy for
// seconds.
bool isCodedArithmetically(int marker) {
    return jpeg::startsFrame(marker) && marker >= 0xc9;
}

// Segment by segment and through the coded data of every scan, for the end marker after a scan. Bytes that
// belong to no segment are stepped over, as decoders do. Empty for a sound file.
std::string jpegProblem(std::string_view bytes) {
    constexpr int kEndOfImage = 0xd9;
    constexpr int kStartOfScan = 0xda;
    int segments = 0;
    int scans = 0;
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        const int marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (static_cast<std::uint8_t>(bytes[at]) != 0xff || marker == 0xff) {
            ++at;
        } else if (marker == kEndOfImage) {
            return scans > 0 ? "" : std::string(kNotWhole);
        } else if (jpeg::isLoneMarker(marker)) {
            at += 2;
        } else {
            if (at + 4 > bytes.size()) break;
            const std::uint32_t length = bigEndian(bytes, at + 2, 2);
            if (length < 2) break;
            if (++segments > kMostJpegSegments)
                return fmt::format("it holds more than {} segments", kMostJpegSegments);
            if (marker == kStartOfScan && ++scans > kMostJpegScans)
                return fmt::format("it holds more than {} scans", kMostJpegScans);
            if (isCodedArithmetically(marker)) return "it is coded arithmetically";
            at += 2 + length;
        }
    }
    return std::string(kNotWhole);
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Texts that may be packed, and colour profiles, which always are. The decoder unpacks each as it reads it,
// to megabytes, and every profile, though a picture has one at most.
constexpr int kMostPackedChunks = 16;

bool isPacked(std::string_view type) {
    return type == "zTXt" || type == "iTXt" || type == "iCCP";
}

// Where each pass of an interlaced picture starts, and every how many pixels it takes one.
struct Pass {
    int left;
    int top;
    int across;
    int down;
};
constexpr Pass kWholePicture[] = {{0, 0, 1, 1}};
constexpr Pass kInterlacePasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

// The bytes that the rows of every pass take unpacked, each with its filter byte, as the header gives them.
// In floating point, since a header may claim anything; nothing for one that the decoder refuses.
double unpackedSize(std::string_view header) {
    constexpr std::size_t kHeaderSize = 13;
    // By colour type: grey, none, RGB, palette, grey and alpha, none, RGBA.
    constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    if (header.size() != kHeaderSize) return 0;
    const double width = bigEndian(header, 0, 4);
    const double height = bigEndian(header, 4, 4);
    const int depth = static_cast<std::uint8_t>(header[8]);
    const std::size_t colourType = static_cast<std::uint8_t>(header[9]);
    const double bitsPerPixel = colourType < std::size(kChannels) ? kChannels[colourType] * depth : 0;
    const std::span<const Pass> passes =
        header[12] != 0 ? std::span<const Pass>(kInterlacePasses) : std::span<const Pass>(kWholePicture);
    double size = 0;
    for (const Pass& pass : passes) {
        const double columns = std::ceil((width - pass.left) / pass.across);
        const double rows = std::ceil((height - pass.top) / pass.down);
        if (columns > 0 && rows > 0) size += rows * (1 + std::ceil(columns * bitsPerPixel / 8));
    }
    return size;
}

// Unpacks a picture's data as the decoder will, and throws it away. The decoder unpacks whatever follows the
// last row too, only to throw it away, and a few kilobytes of that unpack to gigabytes.
class Unpacking {
public:
    Unpacking() { inflateInit(&stream_); }
    ~Unpacking() { inflateEnd(&stream_); }
    Unpacking(const Unpacking&) = delete;
    Unpacking& operator=(const Unpacking&) = delete;

    // False once all the data so far unpacks to more than `most` bytes.
    bool take(std::string_view data, double most) {
        stream_.next_in = reinterpret_cast<const Bytef*>(data.data());
        stream_.avail_in = static_cast<uInt>(data.size());
        while (!hasEnded_) {
            stream_.next_out = discarded_.data();
            stream_.avail_out = static_cast<uInt>(discarded_.size());
            const int result = inflate(&stream_, Z_NO_FLUSH);
            if (static_cast<double>(stream_.total_out) > most) return false;
            // Without progress it waits for the next chunk. Otherwise it is at the end, or at data that the
            // decoder stops at too.
            if (result == Z_BUF_ERROR) break;
            hasEnded_ = result != Z_OK;
            if (stream_.avail_in == 0 && stream_.avail_out > 0) break;
        }
        return true;
    }

private:
    z_stream stream_{};
    std::array<Bytef, 1 << 15> discarded_{};
    bool hasEnded_ = false;
};

// Chunk by chunk to the closing one, each chunk its length, its type, the data and a checksum. Empty for a
// sound file.
std::string pngProblem(std::string_view bytes) {
    constexpr std::size_t kFraming = 12;
    Unpacking data;
    double mostData = 0;  // until the header says
    int packedChunks = 0;
    std::size_t at = kPngSignature.size();
    while (bytes.size() - at >= kFraming) {
        const std::uint32_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - kFraming) break;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view body = bytes.substr(at + 8, length);
        at += kFraming + length;
        if (type == "IEND") return "";
        // A little more than the rows need is no harm to anybody.
        if (type == "IHDR") mostData = 2 * unpackedSize(body);
        if (type == "IDAT" && !data.take(body, mostData))
            return "its data unpacks to more than twice its rows";
        if (isPacked(type) && ++packedChunks > kMostPackedChunks)
            return fmt::format("it holds more than {} packed texts and profiles", kMostPackedChunks);
    }
    return std::string(kNotWhole);
}

}  // namespace

bool Image::isSound(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why(kNotWhole);
    if (bytes.starts_with("\xff\xd8"))
        why = jpegProblem(bytes);
    else if (bytes.starts_with(kPngSignature))
        why = pngProblem(bytes);
    if (why.empty()) return true;
    problem = std::move(why);
    return false;
}

}  // namespace engine
