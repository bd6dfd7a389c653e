// Picture files put together byte by byte, as an encoder writes them or as nobody should.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace test {

// A grey picture whose scans code nothing but zeros. Progressive, it has one channel in the six scans that
// encoders write for one; baseline, three channels scanned one after the other. The first scan's header comes
// `firstScans` times, all but the last without data, as no encoder writes it: the decoder goes through the
// whole picture for each.
std::string greyJpeg(int width, int height, bool progressive, int firstScans = 1);
// Four channels coded arithmetically, in `scans` scans of their first coefficients, none with data.
std::string arithmeticJpeg(int width, int height, int scans);
// Two blocks of eight by eight, with a restart marker between them, as some cameras write them. Each block's
// data holds a stuffed 0xff.
std::string restartingJpeg();
// A JPEG segment: its marker, its length and its body.
std::string jpegSegment(int marker, std::string_view body);
// Two JPEGs in one, after a temporary marker, which has no length. A reader that gives it one steps over
// `hidden` to the frame of `shown`; the decoder steps into `hidden` and decodes that.
std::string jpegBehindTemporaryMarker(std::string_view hidden, std::string_view shown);
// `jpeg` with a comment of `text` as its first segment, after a temporary marker, which has no length. A
// reader that gives it one loses its way.
std::string jpegWithFirstComment(std::string_view jpeg, std::string_view text);

struct PngHeader {
    int width = 4;
    int height = 4;
    int depth = 8;
    int colourType = 6;  // RGBA
    bool interlaced = false;
};
// With `chunks` between its header and its data, which is `unpacked` as the encoder packs it.
std::string pngFile(const PngHeader& header, std::string_view unpacked, std::string_view chunks = {});
std::string pngChunk(std::string_view type, std::string_view data);
// As PNG packs its data and its packed texts.
std::string packed(std::string_view bytes);
// Text chunks, half of them of the kind that is always packed, half of the kind that may be.
std::string packedTexts(int count);
// Colour profiles for RGB of `size` bytes, nothing but their header filled in.
std::string colourProfiles(int count, std::uint32_t size);

}  // namespace test
