#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"

using namespace dm;

TEST(ClockRandom, ReseedAtAStillClockStillGivesNewDraws) {
    ClockRandom r([] { return 777ull; });
    std::set<int> seen;
    int last = -1, repeats = 0;
    for (int i = 0; i < 200; ++i) {
        r.reseed();
        const int v = r.below(1000);
        repeats += v == last ? 1 : 0;
        last = v;
        seen.insert(v);
    }
    EXPECT_LE(repeats, 2);
    EXPECT_GT(seen.size(), 150u);
}

TEST(ClockRandom, ReseedMixesTheClockIntoTheStateInsteadOfReplacingIt) {
    // Two sources that reseed from the same clock reading keep their own histories.
    ClockRandom a([] { return 5ull; }), b([] { return 5ull; });
    b.uniform();
    a.reseed();
    b.reseed();
    EXPECT_NE(a.uniform(), b.uniform());
}

TEST(ClockRandom, BelowCoversItsRangeUniformly) {
    ClockRandom r;
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) {
        const int v = r.below(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++counts[v];
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 600);
}
