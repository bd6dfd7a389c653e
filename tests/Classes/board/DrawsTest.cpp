#include "Classes/board/Draws.h"

#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "Classes/data/qova_LevelData.h"
#include "engine/core/Generator.h"

namespace {

constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();

// A level file gives a dandelion no count below one, but the draw does not lean on that: from the least int
// to the most is a range wider than an int holds.
TEST(Draws, ACountdownLiesWithinItsRangeAndSpreadsOverItEvenAtTheEndsOfTheInts) {
    struct Case {
        int min;
        int max;
        int least;
        int most;
    };
    const Case cases[] = {
        {kLeast, kMost, kLeast, kMost}, {-1, kMost, -1, kMost},        {kLeast, kLeast, kLeast, kLeast},
        {kMost, kMost, kMost, kMost},   {kMost, kLeast, kMost, kMost},  // a most below the least gives the
                                                                        // least
    };
    const OBJ dandelion{.key = "K"};
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.min << " to " << row.max);
        LevelContent level;
        level.ranges = {{"K", row.min, row.max}};
        qova_LevelData::getInstance()->restore(level);
        engine::generator().seed(1);
        std::set<int> counts;
        for (int i = 0; i < 20; ++i) {
            const int count = drawCountdown(dandelion);
            EXPECT_GE(count, row.least);
            EXPECT_LE(count, row.most);
            counts.insert(count);
        }
        EXPECT_EQ(counts.size() > 1, row.least < row.most);
    }
}

}  // namespace
