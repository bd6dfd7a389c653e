/*
 * Drives a packer that cuts rectangles out of a fixed area and takes them back. One test plays
 * thousands of random turns, checking each rectangle handed out against those still taken, then
 * returns them all and asks for the whole area. The other never gives anything back and measures
 * how much area was handed out by the first refusal.
 */
#include "engine/render/RectPacker.h"

#include <gtest/gtest.h>

#include "engine/core/Generator.h"

namespace {

using namespace engine;

// Edges are half open, so rectangles that merely touch do not overlap: one spanning x 0 to 10 and
// one spanning 10 to 20 pass, because 10 < 10 is false.
bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(RectPacker, NeverHandsOutRoomTwiceAndIsWholeAgainWhenAllIsBack) {
    constexpr int kWidth = 256;
    constexpr int kHeight = 128;
    RectPacker packer(kWidth, kHeight);
    Generator chance;
    std::vector<PixelRect> taken;
    for (int turn = 0; turn < 5000; ++turn) {
        if (const auto rect = packer.take(1 + chance.below(70), 1 + chance.below(70))) {
            ASSERT_TRUE(rect->x >= 0 && rect->y >= 0 && rect->right() <= kWidth && rect->bottom() <= kHeight);
            for (const PixelRect& other : taken) ASSERT_FALSE(overlap(*rect, other));
            taken.push_back(*rect);
        } else {
            // A refusal implies that something is taken, as an empty 256 by 128 area has room for
            // the largest request, 70 by 70. So the list has an element to pick here.
            const auto victim = taken.begin() + chance.below(static_cast<int>(taken.size()));
            packer.giveBack(*victim);
            taken.erase(victim);
        }
    }
    for (const PixelRect& rect : taken) packer.giveBack(rect);
    // Asking for the full area succeeds only if the returned pieces have merged into one free
    // rectangle again; free room left in fragments would fail here.
    EXPECT_TRUE(packer.take(kWidth, kHeight));
}

// A screen's pictures: a font page, panels, icons of a few sizes, and then glyphs until nothing more fits.
TEST(RectPacker, FillsThreeQuartersOfItsRoomWithAScreensMixOfSizes) {
    constexpr int kWidth = 2048;
    constexpr int kHeight = 1024;
    RectPacker packer(kWidth, kHeight);
    Generator chance;
    int area = 0;
    const auto take = [&](int width, int height) {
        if (!packer.take(width, height)) return false;
        area += width * height;
        return true;
    };
    for (const auto& [width, height] : {std::pair{1026, 314},
                                        {704, 304},
                                        {516, 349},
                                        {516, 243},
                                        {484, 204},
                                        {444, 124},
                                        {324, 114},
                                        {304, 344},
                                        {260, 284},
                                        {260, 216}}) {
        // These ten add up to 1,266,956 of 2,097,152 pixels, about 60 percent, so the icons and
        // glyphs must find the rest in the gaps between them.
        ASSERT_TRUE(take(width, height));
    }
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(take(43 + 40 * chance.below(5), 43 + 40 * chance.below(5)));
    // The loop's condition does the work. It ends at the first refused glyph, even if a smaller
    // one would still have fitted.
    while (take(12 + chance.below(14), 26 + chance.below(10))) {
    }
    EXPECT_GT(area, kWidth * kHeight * 3 / 4);
}

}  // namespace
