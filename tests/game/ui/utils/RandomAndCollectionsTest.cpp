// Random draws with injected seeds, Shuffle and ResizeArray.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/time/WallClock.h"
#include "game/ui/utils/Utils.h"

using Quellin::util::Utils;

namespace {

// Hands out the seeds it is given and counts how many were taken.
class SeededUtils : public ::testing::Test {
protected:
    void SetUp() override {
        // The source reads the member on each call, so a test chooses the next draw by assigning
        // to it. It captures this and must be removed before the fixture is destroyed.
        Utils::SetSeedSource([this] {
            ++taken;
            return seed;
        });
    }
    void TearDown() override {
        // An empty source brings back the default seed, taken from the wall clock.
        Utils::SetSeedSource({});
        // Drops the manual clock that one of the tests installs, so it does not reach the next
        // test.
        core::WallClock::Install(nullptr);
    }

    uint32_t seed = 0;
    int taken = 0;
};

}  // namespace

TEST_F(SeededUtils, EqualBoundsReturnThemWithoutTakingASeed) {
    EXPECT_EQ(Utils::RandomRange(3, 3), 3);
    EXPECT_EQ(Utils::RandomRange(2.5f, 2.5f), 2.5f);
    // With nothing to choose, the seed source must not be called at all.
    EXPECT_EQ(taken, 0);
}

TEST_F(SeededUtils, IntegerRangeIncludesBothEndsAndNothingOutside) {
    std::set<int> seen;
    // The loop variable is the fixture's member, so each pass hands out a new seed.
    for (seed = 0; seed < 1000; ++seed) {
        const int v = Utils::RandomRange(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    // From -3 to 3 there are seven values; fewer would mean that an end is never drawn.
    EXPECT_EQ(seen.size(), 7u);
    // Each draw takes exactly one seed.
    EXPECT_EQ(taken, 1000);

    std::set<int> bits;
    for (seed = 0; seed < 100; ++seed) bits.insert(Utils::RandomRange(0, 1));
    EXPECT_EQ(bits, (std::set<int>{0, 1}));
}

TEST_F(SeededUtils, SameSeedGivesTheSameDrawAndOtherSeedsDiffer) {
    seed = 42;
    const int first = Utils::RandomRange(0, 1000000);
    EXPECT_EQ(Utils::RandomRange(0, 1000000), first);
    std::set<int> values;
    for (seed = 0; seed < 50; ++seed) values.insert(Utils::RandomRange(0, 1000000));
    // Leaves room for a few chance collisions among the 50 draws.
    EXPECT_GT(values.size(), 45u);
}

TEST_F(SeededUtils, ExtremeAndReversedIntegerBoundsStayInRange) {
    for (seed = 0; seed < 200; ++seed) {
        // The span here is 2^32 - 1, which does not fit in an int.
        const int wide = Utils::RandomRange(INT_MIN, INT_MAX);
        (void)wide;  // any int is in range; the draw must simply not overflow
        // Swapped bounds are accepted and mean the same range, 2 to 5.
        const int rev = Utils::RandomRange(5, 2);
        ASSERT_GE(rev, 2);
        ASSERT_LE(rev, 5);
    }
    std::set<int> top;
    // The upper end is included even at INT_MAX, where forming max + 1 in an int would overflow.
    for (seed = 0; seed < 200; ++seed) top.insert(Utils::RandomRange(INT_MAX - 1, INT_MAX));
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
}

TEST_F(SeededUtils, FloatRangeStaysInsideAndSpreadsToBothEnds) {
    float lo = 1.0f, hi = -1.0f;
    for (seed = 0; seed < 1000; ++seed) {
        const float v = Utils::RandomRange(-2.0f, 6.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 6.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // A tenth is 1.25% of the span of 8, so about 12 of the 1000 draws are expected that close to
    // each end. The seeds are fixed, so the outcome does not vary between runs.
    EXPECT_LT(lo, -1.9f);
    EXPECT_GT(hi, 5.9f);
}

TEST_F(SeededUtils, WithoutASourceTheSeedIsTheWallClockMillisecond) {
    // Equals the millisecond part of the clock time set below, so both ways must give the same
    // draw.
    seed = 123;
    const int withSeed = Utils::RandomRange(0, 1000000);
    Utils::SetSeedSource({});
    auto clock = std::make_shared<core::ManualWallClock>(core::DateTime::FromCivil(2018, 1, 2, 3, 4, 5, 123));
    core::WallClock::Install(clock);
    EXPECT_EQ(Utils::RandomRange(0, 1000000), withSeed);
    // A later second with the same millisecond draws the same value, as the game's generator does.
    clock->Advance(7000);
    EXPECT_EQ(Utils::RandomRange(0, 1000000), withSeed);
    clock->Advance(1);
    // The millisecond is now 124, which changes the seed.
    EXPECT_NE(Utils::RandomRange(0, 1000000), withSeed);
}

TEST_F(SeededUtils, ShuffleKeepsEveryElementAndRepeatsWithTheSameSeed) {
    std::vector<int> original(100);
    std::iota(original.begin(), original.end(), 0);
    seed = 7;
    std::vector<int> a = original;
    Utils::Shuffle(a);
    std::vector<int> b = original;
    Utils::Shuffle(b);
    EXPECT_EQ(a, b);
    // Without this, a shuffle that did nothing would pass the other checks.
    EXPECT_NE(a, original);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // Sorting back to the original shows that nothing was lost or doubled.
    EXPECT_EQ(sorted, original);
}

TEST_F(SeededUtils, ShuffleReachesEveryOrderOfThreeItems) {
    // An off-by-one in the draw (k below n - 1 instead of n) would never leave an item in place.
    std::set<std::vector<char>> orders;
    for (seed = 0; seed < 600; ++seed) {
        std::vector<char> v = {'a', 'b', 'c'};
        Utils::Shuffle(v);
        orders.insert(v);
    }
    // Three items have 3! = 6 orders, and 600 seeds give each plenty of chances to turn up.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(SeededUtils, ShuffleLeavesEmptyAndSingleListsAloneAndTakesNoSeed) {
    std::vector<std::string> empty;
    Utils::Shuffle(empty);
    std::vector<std::string> one = {"x"};
    Utils::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<std::string>{"x"});
    EXPECT_EQ(taken, 0);
    // std::vector<bool> packs its elements and hands out proxies instead of real references, so
    // the swap has to work with those as well.
    std::vector<bool> flags = {true, false, false, false};
    Utils::Shuffle(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

TEST(Utils, ResizeArrayKeepsTheTopLeftBlockAndPadsWithDefaults) {
    const std::vector<std::vector<int>> grid = {{1, 2, 3}, {4, 5, 6}};
    // The arguments are rows, then columns. The expected lists stand in extra parentheses because
    // the macro would otherwise split them at their commas.
    EXPECT_EQ(Utils::ResizeArray(grid, 1, 2), (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(Utils::ResizeArray(grid, 3, 4),
              (std::vector<std::vector<int>>{{1, 2, 3, 0}, {4, 5, 6, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(Utils::ResizeArray(grid, 2, 1), (std::vector<std::vector<int>>{{1}, {4}}));
    // Zero or fewer rows give an empty outer list, whatever the column count.
    EXPECT_TRUE(Utils::ResizeArray(grid, 0, 5).empty());
    EXPECT_TRUE(Utils::ResizeArray(grid, -1, 2).empty());

    const std::vector<std::vector<std::string>> names = {{"a"}};
    // Padding uses the element type's default value, here an empty string.
    EXPECT_EQ(Utils::ResizeArray(names, 2, 2), (std::vector<std::vector<std::string>>{{"a", ""}, {"", ""}}));
}
