#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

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
    // Fixed clocks, so that a failure repeats: still, and moving a few
    // microseconds a reading with a reseed before every draw, as the mover
    // choice and the slot reseed.
    struct Case { std::uint64_t start; std::uint64_t step; bool reseed; };
    const Case cases[] = {
        {0, 0, false}, {20261226, 0, false}, {~0ull, 0, false},
        {1, 0, true}, {123456789, 3517, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("clock from " + std::to_string(c.start) + " by " + std::to_string(c.step));
        std::uint64_t now = c.start;
        ClockRandom r([&now, &c] { return now += c.step; });
        int counts[6] = {};
        for (int i = 0; i < 60000; ++i) {
            if (c.reseed) r.reseed();
            const int v = r.below(6);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 6);
            ++counts[v];
        }
        for (int n : counts) EXPECT_NEAR(n, 10000, 600);
    }
}
