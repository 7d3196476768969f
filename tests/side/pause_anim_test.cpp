/*
 * Checks which picture the pause animation shows at each tick. Opening draws random numbers to
 * choose a character, ticks alternate that character's two frames, and a double-click moves on to
 * the next character. The random source is scripted, so a test sets the picks beforehand and can
 * read back which draws were made.
 */
#include <gtest/gtest.h>

#include "side/pause_anim.h"
#include "support/fakes.h"

using namespace dmtest;

TEST(PauseAnim, DragonAlternatesItsTwoFrames) {
    ScriptedRandom rnd;
    rnd.push({7});
    PauseAnim a;
    a.open(rnd);
    EXPECT_EQ(a.tick(), 0);
    EXPECT_EQ(a.tick(), 1);
    EXPECT_EQ(a.tick(), 0);
    EXPECT_EQ(rnd.draws.size(), 1u);
    EXPECT_EQ(rnd.draws[0].n, 40);
    EXPECT_FALSE(rnd.draws[0].after_reseed);
}

TEST(PauseAnim, OneOpeningInFortyStartsWithAnotherCharacter) {
    struct Case { int pick; int first_frame; };
    // A first draw of 0 leads to a second draw among 21 characters. Pick n starts at entry n + 1
    // of the walk listed in the next test, so pick 10 gives frame 26.
    for (Case c : {Case{0, 6}, Case{1, 8}, Case{10, 26}, Case{11, 31}, Case{19, 47}, Case{20, 57}}) {
        ScriptedRandom rnd;
        rnd.push({0, c.pick});
        PauseAnim a;
        a.open(rnd);
        EXPECT_EQ(a.tick(), c.first_frame) << c.pick;
        EXPECT_EQ(rnd.draws[1].n, 21);
    }
}

TEST(PauseAnim, DoubleClicksWalkTheCastAndComeBackToTheDragon) {
    ScriptedRandom rnd;
    rnd.push({3});
    PauseAnim a;
    a.open(rnd);
    std::vector<std::pair<int, int>> frames;
    // Twenty-two rounds visit the dragon and the 21 others once each; the last double-click wraps
    // round to the dragon.
    for (int i = 0; i < 22; ++i) {
        const int f1 = a.tick();
        const int f2 = a.tick();
        frames.push_back({f1, f2});
        a.double_click();
    }
    const std::vector<std::pair<int, int>> expect = {
        {0, 1},   {6, 7},   {8, 9},   {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19},
        {20, 21}, {22, 23}, {24, 25}, {26, 27}, {31, 32}, {33, 34}, {35, 36}, {37, 38},
        {39, 40}, {41, 42}, {43, 44}, {45, 46}, {47, 59}, {57, 58}};
    EXPECT_EQ(frames, expect);
    EXPECT_EQ(a.tick(), 0);   // after the dark knight, the dragon again
    // Two double-clicks within one tick skip a character.
    a.double_click();
    a.double_click();
    EXPECT_EQ(a.tick(), 8);
    // States outside the table do nothing.
    a.set_state(50);
    EXPECT_EQ(a.tick(), -1);
    a.double_click();
    EXPECT_EQ(a.state(), 50);
}
