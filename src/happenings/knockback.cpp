// Knock-back and push happenings: the berserker's knight striking every dragon
// on the board, the android pushing the current dragon forward, the iron ball
// knocking it back, and the wizard's beam dragging it to column 1 (or, now and
// then, carrying it to column 15).
#include "engine/game.h"
#include "happenings/scripts.h"

namespace dm {

namespace {
constexpr int spr_knight_left = 125, spr_knight_left_strike = 126;
constexpr int spr_knight_right = 127, spr_knight_right_strike = 128;
constexpr int spr_android = 115, spr_android_push = 116;
constexpr int spr_ball = 117, spr_ball_rolling = 118;
constexpr int spr_wizard = 104, spr_wizard_cast = 105, spr_beam = 106, spr_beam_end = 179;

// After the knight's blow: the struck dragon leaves its old cell (wk_s) and is
// painted at its new column; wk_n keeps the knight's column for step 17.
void blow_end(Game& g, int knight) {
    g.erase(g.wk_s, g.wk_p);
    g.cur_p = g.wk_p;
    g.mokai();
    g.wk_n = knight;
}
} // namespace

const StepTable knockback_steps = {
    // hap_berserker: one pass through 12 to 17 per player
    {12, [](Game& g) {
        g.wk_p += 1;
        const int c = g.kai_pos[g.wk_p];
        if (c == 0) {
            g.hap_step = 17;
            return;
        }
        g.hap_step = g.rnd(2) == 0 ? 13 : 14;   // 13 knight on the right, 14 on the left
        if (c == 1) g.hap_step = 13;
        if (c == kColumns) g.hap_step = 14;
    }},
    {13, [](Game& g) {
        g.put_g(g.kai_pos[g.wk_p] + 1, g.wk_p, spr_knight_right);
        g.hap_step = 15;
        g.hap_wait(80);
    }},
    {14, [](Game& g) {
        g.put_g(g.kai_pos[g.wk_p] - 1, g.wk_p, spr_knight_left);
        g.hap_step = 16;
        g.hap_wait(80);
    }},
    {15, [](Game& g) {
        g.put_g(g.kai_pos[g.wk_p] + 1, g.wk_p, spr_knight_right_strike);
        g.wavgo("04", 1);
        g.wk_s = g.kai_pos[g.wk_p];
        g.kai_pos[g.wk_p] = clamp_column(g.kai_pos[g.wk_p] - 2);
        blow_end(g, g.wk_s + 1);
        g.hap_step = 17;
        g.hap_wait(150);
    }},
    {16, [](Game& g) {
        g.put_g(g.kai_pos[g.wk_p] - 1, g.wk_p, spr_knight_left_strike);
        g.wavgo("04", 1);
        g.wk_s = g.kai_pos[g.wk_p];
        g.kai_pos[g.wk_p] = clamp_column(g.kai_pos[g.wk_p] + 2);
        blow_end(g, g.wk_s - 1);
        g.hap_step = 17;
        g.hap_wait(150);
    }},
    {17, [](Game& g) {
        g.erase(g.wk_n, g.wk_p);
        g.hap_step = g.wk_p == g.players() ? step_end : 12;
        g.hap_wait(1);
    }},

    // hap_android: walks in from column 1 and pushes the dragon forward 4
    {35, [](Game& g) {
        g.hap_step = 40;
        if (g.pos() == 0) g.hap_step = 36;
        if (g.pos() == 1) g.hap_step = 37;
        g.hap_wait(1);
    }},
    {36, [](Game& g) {   // start column: the android crosses the row
        g.erase(g.wk_p, g.cur_p);
        g.wk_p += 1;
        g.put_g(g.wk_p, g.cur_p, spr_android);
        g.wavgo("01", 1);
        if (g.wk_p == kColumns + 1) g.hap_step = step_end;
        g.hap_wait(50);
    }},
    {37, [](Game& g) { g.putk_g(g.cur_p, spr_android); g.hap_step = 38; g.hap_wait(300); }},
    {38, [](Game& g) {
        g.putk_g(g.cur_p, spr_android_push);
        g.wavgo("04", 1);
        g.erase(1, g.cur_p);
        g.pos() = 5;
        g.mokai();
        g.hap_step = 39;
        g.hap_wait(150);
    }},
    {39, [](Game& g) { g.putk_g(g.cur_p, spr_empty); g.hap_step = step_end; }},
    {40, [](Game& g) {
        g.erase(g.wk_p, g.cur_p);
        g.wk_p += 1;
        g.put_g(g.wk_p, g.cur_p, spr_android);
        g.wavgo("01", 1);
        if (g.wk_p == g.pos() - 1) g.hap_step = 41;
        g.hap_wait(50);
    }},
    {41, [](Game& g) {
        g.put_g(g.wk_p, g.cur_p, spr_android_push);
        g.wavgo("04", 1);
        g.erase(g.pos(), g.cur_p);
        g.pos() = clamp_column(g.pos() + 4);
        g.mokai();
        g.hap_step = 42;
        g.hap_wait(150);
    }},
    {42, [](Game& g) { g.erase(g.wk_p, g.cur_p); g.hap_step = step_end; }},

    // hap_iron_ball: rolls in from column 15 and knocks the dragon back 4
    {43, [](Game& g) {
        g.hap_step = 47;
        if (g.pos() == kColumns) g.hap_step = 44;
        if (g.pos() == 0) g.hap_step = 51;
        g.wk_p = kColumns + 1;
        g.hap_wait(1);
    }},
    {44, [](Game& g) { g.puth_g(g.cur_p, spr_ball); g.hap_step = 45; g.hap_wait(300); }},
    {45, [](Game& g) {
        g.puth_g(g.cur_p, spr_ball_rolling);
        g.wavgo("04", 1);
        g.erase(kColumns, g.cur_p);
        g.pos() = 11;
        g.mokai();
        g.hap_step = 46;
        g.hap_wait(150);
    }},
    {46, [](Game& g) { g.puth_g(g.cur_p, g.cur_p + 35); g.hap_step = step_end; }},
    {47, [](Game& g) { g.put_g(kColumns, g.cur_p, spr_ball); g.hap_step = 48; g.hap_wait(200); }},
    {48, [](Game& g) {
        g.erase(g.wk_p, g.cur_p);
        g.wk_p -= 1;
        g.put_g(g.wk_p, g.cur_p, spr_ball_rolling);
        if (g.wk_p == g.pos() + 1) g.hap_step = 49;
        g.hap_wait(5);
    }},
    {49, [](Game& g) {
        g.put_g(g.wk_p, g.cur_p, spr_ball_rolling);
        g.wavgo("04", 1);
        g.erase(g.pos(), g.cur_p);
        g.pos() = clamp_column(g.pos() - 4);
        g.mokai();
        g.hap_step = 50;
        g.hap_wait(150);
    }},
    {50, [](Game& g) { g.erase(g.wk_p, g.cur_p); g.hap_step = step_end; }},
    {51, [](Game& g) {   // start column: the ball crosses the row
        g.erase(g.wk_p, g.cur_p);
        g.wk_p -= 1;
        g.put_g(g.wk_p, g.cur_p, spr_ball_rolling);
        if (g.wk_p == 0) g.hap_step = step_end;
        g.hap_wait(5);
    }},

    // hap_wizard: the beam grows from column 15 to the dragon, then drags it
    // back (63) or, one time in five, carries it forward (64)
    {60, [](Game& g) { hap_intro(g, spr_wizard); g.hap_step = 61; g.hap_wait(300); }},
    {61, [](Game& g) {
        g.puth_g(g.cur_p, spr_wizard_cast);
        g.wk_p = kColumns + 1;
        g.wavgo("02", 1);
        g.hap_step = 62;
        g.hap_wait(100);
    }},
    {62, [](Game& g) {
        if (g.pos() == kColumns) g.hap_step = 63;
        g.wk_p -= 1;
        g.put_g(g.wk_p, g.cur_p, spr_beam);
        if (g.wk_p == g.pos() + 1 && g.pos() != 0) g.hap_step = g.rnd(5) == 0 ? 64 : 63;
        if (g.wk_p == 1 && g.pos() == 0) g.hap_step = 65;
        g.hap_wait(3);
    }},
    {63, [](Game& g) {
        if (g.pos() == 1) {
            g.hap_step = 65;
            return;
        }
        g.pos() -= 1;
        g.put_g(g.pos() + 1, g.cur_p, spr_beam);
        g.mokai();
    }},
    {64, [](Game& g) {
        if (g.pos() == kColumns) {
            g.hap_step = step_end;
            return;
        }
        g.pos() += 1;
        g.put_g(g.pos() + 1, g.cur_p, spr_beam_end);
        g.erase(g.pos() - 1, g.cur_p);
        g.mokai();
        g.wavgo("01", 1);
        g.hap_wait(20);
    }},
    {65, [](Game& g) {
        for (int c = kColumns; c > g.pos(); --c) g.erase(c, g.cur_p);
        g.hap_step = step_end;
    }},
};

} // namespace dm
