#include "tests/support/PictureFiles.h"

#include <cstdint>
#include <stdexcept>
#include <tuple>

#include <zlib.h>

namespace test {
namespace {

std::string bigEndian(std::uint32_t number, int bytes) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(number >> (8 * bytes) & 0xff);
    return text;
}

std::string scanHeader(int channel, int first, int last, int refinement) {
    return jpegSegment(0xda, std::string{1, static_cast<char>(channel), 0, static_cast<char>(first),
                                         static_cast<char>(last), static_cast<char>(refinement)});
}

}  // namespace

std::string jpegSegment(int marker, std::string_view body) {
    return std::string{'\xff', static_cast<char>(marker)} + bigEndian(body.size() + 2, 2) + std::string(body);
}

std::string jpegBehindTemporaryMarker(std::string_view hidden, std::string_view shown) {
    // The length that such a reader sees counts its own two bytes.
    return std::string("\xff\xd8\xff\x01") + bigEndian(hidden.size(), 2) + std::string(hidden.substr(2)) +
           std::string(shown.substr(2));
}

std::string jpegWithFirstComment(std::string_view jpeg, std::string_view text) {
    return std::string("\xff\xd8\xff\x01") + jpegSegment(0xfe, text) + std::string(jpeg.substr(2));
}

std::string greyJpeg(int width, int height, bool progressive, int firstScans) {
    const int channels = progressive ? 1 : 3;
    std::string frame = '\x08' + bigEndian(height, 2) + bigEndian(width, 2) + static_cast<char>(channels);
    for (int channel = 1; channel <= channels; ++channel)
        frame += std::string{static_cast<char>(channel), 0x11, 0};
    // One code of one bit, for the symbol 0: a difference of 0 for the first coefficient, the end of the
    // block for the others.
    const std::string oneCode = std::string(1, '\1') + std::string(15, '\0') + '\0';
    std::string file = "\xff\xd8" + jpegSegment(0xdb, '\0' + std::string(64, '\1')) +
                       jpegSegment(progressive ? 0xc2 : 0xc0, frame) + jpegSegment(0xc4, '\x00' + oneCode) +
                       jpegSegment(0xc4, '\x10' + oneCode);
    // For each block, the code of the symbol 0 for each of its coefficients that the scan codes: once, or in
    // a baseline scan twice, as it has the first coefficient and the others.
    const int blocks = (width + 7) / 8 * ((height + 7) / 8);
    const std::string data(static_cast<std::size_t>(blocks * (progressive ? 1 : 2) + 7) / 8, '\0');
    const std::string first = progressive ? scanHeader(1, 0, 0, 0x01) : scanHeader(1, 0, 63, 0);
    for (int scan = 1; scan < firstScans; ++scan) file += first;
    file += first + data;
    if (progressive) {
        for (const auto& [from, to, refinement] :
             {std::tuple(1, 5, 0x02), {6, 63, 0x02}, {1, 63, 0x21}, {0, 0, 0x10}, {1, 63, 0x10}}) {
            file += scanHeader(1, from, to, refinement) + data;
        }
    } else {
        for (const int channel : {2, 3}) file += scanHeader(channel, 0, 63, 0) + data;
    }
    return file + "\xff\xd9";
}

std::string arithmeticJpeg(int width, int height, int scans) {
    std::string frame = '\x08' + bigEndian(height, 2) + bigEndian(width, 2) + '\x04';
    std::string scan = "\x04";
    for (const char channel : {1, 2, 3, 4}) {
        frame += std::string{channel, 0x11, 0};
        scan += std::string{channel, 0};
    }
    scan += std::string(3, '\0');
    std::string file =
        "\xff\xd8" + jpegSegment(0xdb, '\0' + std::string(64, '\1')) + jpegSegment(0xca, frame);
    for (int i = 0; i < scans; ++i) file += jpegSegment(0xda, scan);
    return file + "\xff\xd9";
}

std::string restartingJpeg() {
    const std::string ones(64, '\1');
    // A block is the one-bit code of a six-bit DC difference, the one-bit code of a ten-bit AC coefficient,
    // and the two-bit end of block, all value bits set: 20 bits, the middle eight of them a whole 0xff.
    const std::string dc = std::string{'\0', '\1'} + std::string(15, '\0') + '\6';
    const std::string ac =
        std::string{'\x10', '\1', '\1'} + std::string(14, '\0') + std::string{'\x0a', '\0'};
    const std::string block("\x7e\xff\x00\xef", 4);
    return std::string("\xff\xd8") + jpegSegment(0xdb, '\0' + ones) +
           jpegSegment(0xc0, std::string("\x08\x00\x08\x00\x10\x01\x01\x11\x00", 9)) + jpegSegment(0xc4, dc) +
           jpegSegment(0xc4, ac) + jpegSegment(0xdd, std::string("\0\1", 2)) +
           jpegSegment(0xda, std::string("\x01\x01\x00\x00\x3f\x00", 6)) + block + "\xff\xd0" + block +
           "\xff\xd9";
}

std::string pngChunk(std::string_view type, std::string_view data) {
    std::string chunk = bigEndian(data.size(), 4).append(type).append(data);
    const auto* typeAndData = reinterpret_cast<const Bytef*>(chunk.data() + 4);
    return chunk + bigEndian(crc32(0, typeAndData, static_cast<uInt>(chunk.size() - 4)), 4);
}

std::string pngFile(const PngHeader& header, std::string_view unpacked, std::string_view chunks) {
    const std::string fields = bigEndian(header.width, 4) + bigEndian(header.height, 4) +
                               static_cast<char>(header.depth) + static_cast<char>(header.colourType) +
                               std::string(2, '\0') + static_cast<char>(header.interlaced);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", fields) + std::string(chunks) +
           pngChunk("IDAT", packed(unpacked)) + pngChunk("IEND", "");
}

std::string packed(std::string_view bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string result(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(result.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("cannot pack");
    }
    result.resize(size);
    return result;
}

std::string packedTexts(int count) {
    std::string chunks;
    for (int i = 0; i < count; ++i) {
        chunks += i % 2 == 0 ? pngChunk("zTXt", std::string("Comment\0\0", 9) + packed("a note"))
                             : pngChunk("iTXt", std::string("Comment\0\1\0\0\0", 12) + packed("a note"));
    }
    return chunks;
}

std::string colourProfiles(int count, std::uint32_t size) {
    // The version, the class of a display, RGB against XYZ, the signature, and the light of D50.
    std::string profile = bigEndian(size, 4) + std::string(4, '\0') + bigEndian(0x02100000, 4) +
                          "mntrRGB XYZ " + std::string(12, '\0') + "acsp" + std::string(28, '\0') +
                          bigEndian(0xf6d6, 4) + bigEndian(0x10000, 4) + bigEndian(0xd32d, 4);
    profile.resize(size, '\0');
    const std::string chunk = pngChunk("iCCP", std::string("icc\0\0", 5) + packed(profile));
    std::string chunks;
    for (int i = 0; i < count; ++i) chunks += chunk;
    return chunks;
}

}  // namespace test
