// Freezing, darkening and reaping: Medusa turns the current dragon to stone,
// the mummy wraps most of the other dragons, the keeper of darkness blows out
// the light, and Death walks the board sending every dragon it meets to
// column 15. The freezes and the darkness are counted down by the race ticks.
#include "engine/game.h"
#include "happenings/scripts.h"

namespace dm {

namespace {
constexpr int spr_medusa = 145, spr_medusa_gaze = 146, spr_stone = 147;
constexpr int spr_mummy = 166, spr_mummy_throw = 167, spr_bandage = 168, spr_wrapped = 169;
constexpr int spr_keeper = 154, spr_keeper_dark = 155;
constexpr int spr_death = 150, spr_death_swing = 151;

// A frozen dragon sits out this many race ticks.
int freeze_turns(const Game& g) { return g.players() + 3; }

// Death stands on (wk_p, wk_n); it touches the dragon standing there.
bool death_touches(const Game& g) { return g.kai_pos[g.wk_n] == g.wk_p; }
} // namespace

const StepTable freezing_steps = {
    // hap_medusa
    {100, [](Game& g) { hap_intro(g, spr_medusa); g.hap_step = 101; g.hap_wait(500); }},
    {101, [](Game& g) { g.puth_g(g.cur_p, spr_medusa_gaze); g.hap_step = 102; g.hap_wait(200); }},
    {102, [](Game& g) {
        g.hap_step = step_end;
        g.hap_wait(500);
        if (g.pos() == 0) return;   // nothing to see in the start column
        g.put_g(g.pos(), g.cur_p, spr_stone);
        g.wavgo("02", 1);
        g.kai_skip[g.cur_p] = freeze_turns(g);
    }},

    // hap_mummy: visits every player in order (wk_n), wk_p its pick, wk_s
    // the end of its bandage
    {103, [](Game& g) {
        g.hito(0);
        g.wk_p = 1 + g.rnd(g.players());
        g.hap_step = 104;
        g.hap_wait(1);
    }},
    {104, [](Game& g) {
        g.wk_n += 1;
        const int p = g.wk_n;
        g.hap_wait(100);
        if (g.wk_p == g.cur_p) g.wk_p = 0;   // the subject is never the pick
        if (p != g.wk_p && (p == g.cur_p || g.rnd(5) == 2)) {
            if (p == g.players()) g.hap_step = step_end;
            return;
        }
        g.puth_g(p, spr_mummy);
        g.hap_step = 105;
    }},
    {105, [](Game& g) {
        g.puth_g(g.wk_n, spr_mummy_throw);
        g.wavgo("02", 1);
        g.wk_s = kColumns + 2;
        g.hap_step = 106;
        g.hap_wait(5);
    }},
    {106, [](Game& g) {
        g.wk_s -= 1;
        g.put_g(g.wk_s, g.wk_n, spr_bandage);
        if (g.wk_s == g.kai_pos[g.wk_n] + 1) g.hap_step = 107;
    }},
    {107, [](Game& g) {
        const int p = g.wk_n;
        g.hap_wait(100);
        g.hap_step = 108;
        if (g.kai_pos[p] == 0) return;   // the start column is out of its reach
        g.put_g(g.kai_pos[p], p, spr_wrapped);
        g.kai_skip[p] = freeze_turns(g);
    }},
    {108, [](Game& g) {
        const int p = g.wk_n;
        for (int c = kColumns + 1; c > g.kai_pos[p]; --c) g.erase(c, p);
        g.puth_g(p, spr_empty);
        g.hap_step = p == g.players() ? step_end : 103;
    }},

    // hap_darkness: mokai paints shadows while dark_cnt runs
    {135, [](Game& g) { hap_intro(g, spr_keeper); g.hap_step = 136; g.hap_wait(700); }},
    {136, [](Game& g) {
        g.puth_g(g.cur_p, spr_keeper_dark);
        g.wavgo("02", 1);
        g.hap_wait(500);
        g.hap_step = step_end;
        g.dark_cnt = g.players() + 3;
        for (int i = 1; i <= g.players(); ++i) {
            g.put_lg(i, strip_empty);
            g.cur_p = i;
            g.mokai();
        }
    }},

    // hap_reaper: Death at (wk_p, wk_n) walks left, up or down from column 14
    {93, [](Game& g) {
        hap_intro(g, spr_death);
        g.wk_p = kColumns - 1;
        g.wk_n = g.cur_p;
        g.hap_step = 94;
        g.hap_wait(500);
    }},
    {94, [](Game& g) { g.puth_g(g.cur_p, spr_empty); g.hap_step = 95; }},
    {95, [](Game& g) {
        g.put_g(kColumns - 1, g.cur_p, spr_death);
        g.hap_step = death_touches(g) ? 97 : 96;
        g.hap_wait(200);
    }},
    {96, [](Game& g) {
        g.wk_s = g.wk_p;   // the cell being left
        g.cur_p = g.wk_n;
        g.hap_wait(200);
        switch (g.rnd(4)) {
        case 0: case 1: g.wk_p -= 1; break;
        case 2: g.wk_n += 1; break;
        case 3: g.wk_n -= 1; break;
        }
        if (g.wk_n < 1) g.wk_n = g.players();
        if (g.wk_n > g.players()) g.wk_n = 1;
        if (g.wk_p == 0) {   // off the board; step 99 clears column 1
            g.hap_step = 99;
            return;
        }
        g.erase(g.wk_s, g.cur_p);
        g.put_g(g.wk_p, g.wk_n, spr_death);
        if (death_touches(g)) g.hap_step = 97;
    }},
    {97, [](Game& g) { g.put_g(g.wk_p, g.wk_n, spr_death_swing); g.hap_step = 98; g.hap_wait(200); }},
    {98, [](Game& g) {
        g.put_g(g.wk_p, g.wk_n, spr_death);
        g.hap_wait(200);
        g.wavgo("09", 1);
        g.kai_pos[g.wk_n] = kColumns;
        g.cur_p = g.wk_n;
        g.mokai();
        g.hap_step = 96;
    }},
    {99, [](Game& g) { g.erase(g.wk_p + 1, g.wk_n); g.hap_step = step_end; }},
};

} // namespace dm
