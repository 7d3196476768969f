// A happening played tick by tick on the manual clock, and the small notations
// its tests compare with: a row's board cells as text, runs of intervals and
// of sounds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/fakes.h"

namespace dmtest {

constexpr int kMaxSceneTicks = 400;

// Player p's dragon as painted on column c: walk frame 1 on odd columns,
// frame 2 on multiples of 4, frame 3 on the other even ones.
inline int dragon(int p, int c) {
    if (c % 2 == 1) return p - 1;
    return c % 4 == 0 ? p + 11 : p + 23;
}

// The 15 board cells of a row as text: '.' where nothing but an empty cell is
// shown, else the sprite number.
using Cells = std::map<int, int>;
inline std::string cells(const Cells& painted) {
    std::string s;
    for (int c = 1; c <= kColumns; ++c) {
        auto it = painted.find(c);
        s += (c > 1 ? " " : "") + (it == painted.end() ? std::string(".") : std::to_string(it->second));
    }
    return s;
}
inline std::string cells(const Ledger& l, int row) {
    Cells painted;
    for (int c = 1; c <= kColumns; ++c)
        if (l.board(c, row) != spr_empty && l.board(c, row) != 1000 + strip_empty)
            painted[c] = l.board(c, row);
    return cells(painted);
}

// A whole row as Ledger::row_text shows it: start cell, board cells, person.
inline std::string row(int start, const Cells& painted, int person) {
    auto cell = [](int v) { return v == spr_empty ? std::string(".") : std::to_string(v); };
    return cell(start) + " | " + cells(painted) + " | " + cell(person);
}

// A cell's picture as Ledger::row_text shows it: '.' for an empty cell.
inline std::string pic(int v) { return v == spr_empty || v == 1000 + strip_empty ? "." : std::to_string(v); }

// Start cell and board cells of row r, as "start | board cells".
inline std::string board_of(const Ledger& l, int r) { return pic(l.start(r)) + " | " + cells(l, r); }

// Scripted draws as {n, value} pairs, and their values for the queue.
using Draws = std::vector<std::pair<int, int>>;
inline std::vector<int> values(const Draws& d) {
    std::vector<int> v;
    for (auto& x : d) v.push_back(x.second);
    return v;
}

// Intervals between happening ticks, written as runs: Gaps{}(100)(50, 3).v.
struct Gaps {
    std::vector<long long> v;
    Gaps& operator()(long long ms, int n = 1) {
        v.insert(v.end(), n, ms);
        return *this;
    }
};

inline std::vector<std::string> sounds(std::initializer_list<std::pair<const char*, int>> runs) {
    std::vector<std::string> v;
    for (auto& r : runs) v.insert(v.end(), r.second, r.first);
    return v;
}

// A happening started at step s for player p on a board of the given columns.
struct Scene {
    Scene(int players, int s, int p, const std::vector<int>& columns,
          std::vector<int> draws = {})
        : rig(players) {
        rig.start_happening(s, p, columns);
        rig.rnd.queue.assign(draws.begin(), draws.end());
        t0 = rig.timers.now();
    }

    Game& g() { return rig.game; }
    const Ledger& ledger() const { return rig.ledger; }

    void tick() {
        steps.push_back(g().hap_step);
        ASSERT_TRUE(rig.timers.step());
        ASSERT_EQ(rig.timers.log().back().timer, hap_move);
    }
    // Ticks until the next tick would run step s (at once if it already would).
    void run_to(int s) {
        for (int i = 0; i < kMaxSceneTicks && g().hap_step != s; ++i) ASSERT_NO_FATAL_FAILURE(tick());
        ASSERT_EQ(g().hap_step, s);
    }
    // Runs to the end step and through the end step's own tick.
    void end_step() {
        ASSERT_NO_FATAL_FAILURE(run_to(step_end));
        ASSERT_NO_FATAL_FAILURE(tick());
        EXPECT_FALSE(rig.timers.enabled(hap_move));
        EXPECT_EQ(rig.rnd.reseeds, 0);
        EXPECT_EQ(g().gauge, 0);
    }
    // The end step of a happening that hands back to the slot, leaving wk_o.
    void finish_with_flag(int wk_o) {
        ASSERT_NO_FATAL_FAILURE(end_step());
        EXPECT_TRUE(rig.timers.enabled(haphap));
        for (int p = 1; p <= g().players(); ++p) EXPECT_EQ(ledger().person(p), p + 35) << p;
        EXPECT_EQ(g().wk_o, wk_o);
    }
    void finish() { finish_with_flag(0); }

    std::vector<long long> gaps() const {
        std::vector<long long> v;
        long long at = t0;
        for (const auto& t : rig.timers.log()) {
            v.push_back(t.at - at);
            at = t.at;
        }
        return v;
    }
    std::vector<std::pair<int, int>> draws() const {   // {n, value} of each draw
        std::vector<std::pair<int, int>> v;
        for (const auto& d : rig.rnd.draws) v.emplace_back(d.n, d.value);
        return v;
    }
    const std::vector<std::string>& played() const { return rig.sound.played; }
    // Every row's board_of, row 1 first.
    std::vector<std::string> boards() const {
        std::vector<std::string> v;
        for (int r = 1; r <= rig.game.players(); ++r) v.push_back(board_of(rig.ledger, r));
        return v;
    }
    // Every board row but those of except as in before.
    void expect_boards_unchanged(const std::vector<std::string>& before,
                                 std::initializer_list<int> except = {}) const {
        for (int r = 1; r <= rig.game.players(); ++r) {
            if (std::find(except.begin(), except.end(), r) != except.end()) continue;
            EXPECT_EQ(board_of(rig.ledger, r), before[r - 1]) << "row " << r;
        }
    }
    std::vector<int> columns() const {
        return std::vector<int>(rig.game.kai_pos.begin() + 1,
                                rig.game.kai_pos.begin() + 1 + rig.game.players());
    }

    Rig rig;
    long long t0 = 0;
    std::vector<int> steps;   // the step each tick ran
};

} // namespace dmtest
