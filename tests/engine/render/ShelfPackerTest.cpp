/*
 * Plays random takes and returns against a packer for a square area, checking that rectangles
 * handed out stay inside it and apart from those still taken. After everything is returned, a
 * request for the whole square must succeed, which needs the free room to be in one piece again.
 */
#include "engine/render/ShelfPacker.h"

#include <gtest/gtest.h>

#include "engine/core/Generator.h"

namespace {

using namespace engine;

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPacker, NeverHandsOutRoomTwiceAndIsWholeAgainWhenAllIsBack) {
    constexpr int kSide = 256;
    ShelfPacker packer(kSide);
    Generator chance;
    std::vector<PixelRect> taken;
    for (int turn = 0; turn < 5000; ++turn) {
        if (const auto rect = packer.take(1 + chance.below(70), 1 + chance.below(70))) {
            ASSERT_TRUE(rect->x + rect->width <= kSide && rect->y + rect->height <= kSide);
            for (const PixelRect& other : taken) ASSERT_FALSE(overlap(*rect, other));
            taken.push_back(*rect);
        } else {
            // An empty packer has room for at most 70 by 70, so a refusal means the list is not
            // empty.
            const auto victim = taken.begin() + chance.below(static_cast<int>(taken.size()));
            packer.giveBack(*victim);
            taken.erase(victim);
        }
    }
    for (const PixelRect& rect : taken) packer.giveBack(rect);
    EXPECT_TRUE(packer.take(kSide, kSide));
}

}  // namespace
