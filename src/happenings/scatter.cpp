// Scatter and shift happenings: the storm demon's tornadoes scattering every
// dragon on the board, the pierrot's lightning gathering all of them on the
// leader's column, and the earth spirit's quake that shakes the window and
// moves every position one row down. The storm demon and the earth spirit are
// also summoned by the summoner: while wk_o counts its summons they leave the
// persons as they are and hand back to its step 125.
#include "engine/game.h"
#include "happenings/scripts.h"

namespace dm {

namespace {
constexpr int spr_storm_demon = 108, spr_storm_demon_blow = 109;
constexpr int spr_tornado = 110, spr_tornado_turn = 111;
constexpr int spr_pierrot = 122, spr_pierrot_call = 123, spr_bolt = 124;
constexpr int spr_earth_spirit = 102, spr_earth_spirit_stamp = 103;
constexpr int shake_twips = 100;

// Every dragon on the board in its own frame; start cells are left as they are.
void repaint_dragons(Game& g) {
    g.wk_p = g.cur_p;
    for (int i = 1; i <= g.players(); ++i) {
        g.cur_p = i;
        g.mokai();
    }
    g.cur_p = g.wk_p;
}

// One tick of a tornado phase: 111, 110, 111, 110, 111 on every dragon's cell.
void tornado(Game& g, int next) {
    g.wk_p += 1;
    if (g.wk_p == 5) g.hap_step = next;
    const bool odd = g.wk_p % 2 != 0;
    for (int i = 1; i <= g.players(); ++i)
        g.put_g(g.kai_pos[i], i, odd ? spr_tornado_turn : spr_tornado);
    if (!odd) g.wavgo("06", 1);
}

// The dragon of player `colour` on row i's new column, or in its start cell.
void put_rotated(Game& g, int i, int colour) {
    const int c = g.kai_pos[i];
    if (c == 0) g.putk_g(i, spr_dragon + colour - 1);
    else g.put_g(c, i, spr_dragon + colour - 1);
}
} // namespace

const StepTable scatter_steps = {
    // hap_storm_demon
    {66, [](Game& g) { sum_intro(g, spr_storm_demon); g.hap_step = 67; g.hap_wait(300); }},
    {67, [](Game& g) { g.puth_g(g.cur_p, spr_storm_demon_blow); g.hap_step = 68; }},
    {68, [](Game& g) { tornado(g, 69); g.hap_wait(5); }},
    {69, [](Game& g) {
        for (int i = 1; i <= g.players(); ++i) g.erase(g.kai_pos[i], i);
        for (int i = 1; i <= g.players(); ++i)
            if (g.kai_pos[i] != 0) g.kai_pos[i] = 2 + g.rnd(13);
        g.wk_p = 0;
        g.hap_step = 70;
    }},
    {70, [](Game& g) { tornado(g, 71); }},
    {71, [](Game& g) { repaint_dragons(g); g.hap_step = end_or_summoner(g); }},

    // hap_pierrot: the leader is the lowest-numbered of the dragons furthest
    // on; kept off column 15 so that the lightning falls on the board
    {79, [](Game& g) {
        g.hito(0);
        g.cur_p = 1;
        for (int i = 2; i <= g.players(); ++i)
            if (g.kai_pos[i] > g.kai_pos[g.cur_p]) g.cur_p = i;
        if (g.pos() == kColumns) g.pos() = kColumns - 1;
        g.puth_g(g.cur_p, spr_pierrot);
        g.hap_step = 80;
        g.hap_wait(600);
    }},
    {80, [](Game& g) { g.puth_g(g.cur_p, spr_pierrot_call); g.hap_step = 81; g.hap_wait(1); }},
    {81, [](Game& g) {
        const int c = g.pos();
        g.wk_n = c;
        for (int i = 1; i <= g.players(); ++i) {
            g.erase(g.kai_pos[i], i);
            g.putk_g(i, spr_empty);
            g.kai_pos[i] = c;
        }
        for (int i = 1; i <= g.players(); ++i) g.put_g(c + 1, i, spr_bolt);
        g.wavgo("02", 1);
        repaint_dragons(g);
        g.hap_step = 82;
        g.hap_wait(300);
    }},
    {82, [](Game& g) {
        for (int i = 1; i <= g.players(); ++i) g.erase(g.pos() + 1, i);
        g.hap_step = step_end;
    }},

    // hap_earth_spirit: five shakes of the window, then each dragon slides one
    // row down in its old colour and the rows take their own colour one by one
    {83, [](Game& g) { sum_intro(g, spr_earth_spirit); g.hap_step = 84; g.hap_wait(600); }},
    {84, [](Game& g) {
        g.puth_g(g.cur_p, spr_earth_spirit_stamp);
        g.wavgo("04", 1);
        g.hap_step = 85;
        g.hap_wait(200);
    }},
    {85, [](Game& g) {
        g.hap_wait(10);
        g.wk_p += 1;
        g.move_window_by(0, shake_twips);
        g.move_window_by(shake_twips, 0);
        g.hap_step = 86;
    }},
    {86, [](Game& g) {
        g.move_window_by(0, -shake_twips);
        g.move_window_by(-shake_twips, 0);
        g.hap_step = 85;
        if (g.wk_p >= 5) {
            g.wk_s = g.kai_pos[g.players()];
            g.hap_wait(300);
            g.hap_step = 87;
        }
    }},
    {87, [](Game& g) {
        // From the bottom row up, so that kai_pos[i - 1] is still the old column.
        for (int i = g.players(); i >= 1; --i) {
            g.erase(g.kai_pos[i], i);
            g.putk_g(i, spr_empty);
            if (i >= 2) {
                g.kai_pos[i] = g.kai_pos[i - 1];
                put_rotated(g, i, i - 1);
            } else {
                g.kai_pos[1] = g.wk_s;
                put_rotated(g, 1, g.players());
            }
        }
        g.wk_n = 0;
        g.hap_step = 88;
        g.hap_wait(800);
    }},
    {88, [](Game& g) {
        if (g.wk_n == 0 && g.wk_o == 0) g.hito(1);
        g.hap_wait(100);
        g.wk_n += 1;
        const int r = g.wk_n;
        if (g.kai_pos[r] == 0) {
            g.putk_g(r, spr_dragon + r - 1);
        } else {
            g.cur_p = r;
            g.mokai();
        }
        if (r == g.players()) g.hap_step = end_or_summoner(g);
    }},
};

} // namespace dm
