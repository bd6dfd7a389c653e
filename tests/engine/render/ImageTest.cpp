#include "engine/render/Image.h"

#include "engine/io/Files.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace test;
using testing::HasSubstr;

std::string repeated(std::string_view piece, int count) {
    std::string pieces;
    for (int i = 0; i < count; ++i) pieces += piece;
    return pieces;
}

// Right after the start of the image.
std::string withSegments(const std::string& jpeg, const std::string& segments) {
    return std::string(jpeg).insert(2, segments);
}

// The rows of a picture of four by four, each its filter byte and four clear pixels.
const std::string kClearRows(4 * (1 + 4 * 4), '\0');

struct ImageSoundness : Stage {
    std::filesystem::path write(std::string_view bytes) const {
        EXPECT_TRUE(files().save("picture", bytes));
        return saveFolder.path() / "picture";
    }
};

TEST_F(ImageSoundness, PicturesAsEncodersWriteThemAreSoundAndDecode) {
    writePicture(saveFolder, "saved.png", {30, 20});
    const std::pair<const char*, std::string> cases[] = {
        {"a photograph", files().read((bakedResources() / "UI/MapUI/chapter_2.jpg").string()).value()},
        {"a PNG", files().read((saveFolder.path() / "saved.png").string()).value()},
        {"progressive", greyJpeg(40, 24, true)},
        {"baseline, one scan for each channel", greyJpeg(40, 24, false)},
        {"restarts and stuffed bytes", restartingJpeg()},
        {"as many scans as may be", greyJpeg(16, 16, true, 59)},
        {"as many segments as may be",
         withSegments(greyJpeg(16, 16, true), repeated(jpegSegment(0xfe, "x"), 990))},
        {"texts and a profile, as many packed as may be",
         pngFile(
             {}, kClearRows,
             pngChunk("tEXt", std::string("Title\0a", 7)) + colourProfiles(1, 1 << 16) + packedTexts(15))},
        // Four passes of one row each, a filter byte and a byte of pixels each: four times the plain picture.
        {"interlaced", pngFile({.width = 5, .height = 1, .depth = 1, .colourType = 0, .interlaced = true},
                               std::string(8, '\0'))},
        {"data that unpacks to twice its rows", pngFile({}, kClearRows + kClearRows)},
    };
    for (const auto& [name, bytes] : cases) {
        const auto file = write(bytes);
        std::string problem;
        EXPECT_TRUE(Image::isSound(file, problem)) << name << ": " << problem;
        EXPECT_TRUE(Image::load(file, problem)) << name << ": " << problem;
    }
}

TEST_F(ImageSoundness, FilesThatWouldHoldTheDecoderForLongAreNot) {
    const std::pair<std::string, std::string> cases[] = {
        // The decoder would go through the picture 20005 times, a few milliseconds each at this size.
        {greyJpeg(2048, 2048, true, 20000), "it holds more than 64 scans"},
        {greyJpeg(16, 16, true, 60), "it holds more than 64 scans"},
        {greyJpeg(16, 16, false, 63), "it holds more than 64 scans"},
        {withSegments(greyJpeg(16, 16, true), repeated(jpegSegment(0xfe, "x"), 991)),
         "more than 1000 segments"},
        // A kilobyte, through which the decoder would decode 16 million blocks of nothing.
        {arithmeticJpeg(2048, 2048, 64), "it is coded arithmetically"},
        // Some kilobytes, that the decoder would unpack to 16 MB after the last row.
        {pngFile({}, kClearRows + std::string(16 << 20, '\0')),
         "its data unpacks to more than twice its rows"},
        {pngFile({}, kClearRows + std::string(kClearRows.size() + 1, '\0')), "more than twice its rows"},
        {pngFile({}, kClearRows, packedTexts(17)), "it holds more than 16 packed texts and profiles"},
        // The decoder would unpack each of these to 8 MB.
        {pngFile({}, kClearRows, colourProfiles(17, 7'999'996)), "more than 16 packed texts and profiles"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string problem;
        EXPECT_FALSE(Image::isSound(write(bytes), problem)) << reason;
        EXPECT_THAT(problem, HasSubstr(reason));
    }
}

TEST_F(ImageSoundness, TheSizeIsThatOfTheFrameThatTheDecoderReads) {
    // A reader that gave the temporary marker a length would take this for a picture of 8 by 8.
    const auto hidden = write(jpegBehindTemporaryMarker(greyJpeg(2056, 8, true), greyJpeg(8, 8, true)));
    std::string problem;
    EXPECT_EQ(Image::measure(hidden, problem), std::nullopt) << "a byte after the marker is in no segment";
    // Lone markers where they do no harm.
    const auto lone = write(withSegments(greyJpeg(40, 24, true), std::string("\xff\x01\xff\xd0", 4)));
    EXPECT_EQ(Image::measure(lone, problem), (Size{40, 24})) << problem;
}

TEST_F(ImageSoundness, APictureIsDecodedAsTheKindThatWasMeasured) {
    // A JPEG of 50 by 50 with a drawing in its comment, which a drawing of any size may take any time to
    // draw. Some readers lose their way at the temporary marker before it; padded, the comment's length holds
    // no zero byte that would stop them finding the drawing.
    std::string drawing =
        "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='60'><rect width='60' height='60'/></svg>";
    drawing.resize(0x2020 - 2, ' ');
    const auto file = write(jpegWithFirstComment(greyJpeg(50, 50, true), drawing));
    std::string problem;
    EXPECT_TRUE(Image::isSound(file, problem)) << problem;
    const auto image = Image::load(file, problem);
    ASSERT_TRUE(image) << problem;
    EXPECT_EQ(std::pair(image->width(), image->height()), std::pair(50, 50));
}

}  // namespace
