// Board sweeps, summons and finishes: Ra's light and the mirror sweeping every
// row, the summoner calling storm demon, earth spirit and mirror one after
// another, and the two happenings that end the race: the dark knight, whose
// subject runs past column 15 (fin_past), and the fire breath, whose flame may
// burn the subject's own person (fin_burnt).
#include "engine/game.h"
#include "happenings/scripts.h"

namespace dm {

namespace {
constexpr int spr_pharaoh = 129, spr_pharaoh_raise = 130;
constexpr int spr_mirror = 143, spr_mirror_glow = 144;
constexpr int spr_summoner = 148, spr_summoner_raise = 149;
constexpr int spr_dark_knight = 163, spr_dark_knight_raise = 164, spr_boulder = 165;
constexpr int spr_flame_head = 159, spr_flame = 160, spr_person_burning = 161, spr_person_burnt = 162;

constexpr int summoned[3] = {66, 83, 118};   // storm demon, earth spirit, mirror
constexpr int flame_cells = 7;

// Paints row i's dragon again after its column changed, unless it waits in
// the start column.
void land(Game& g, int i, int column) {
    if (g.kai_pos[i] == 0) return;
    g.kai_pos[i] = column;
    g.cur_p = i;
    g.mokai();
}

// The creature's second frame, and a row strip over the whole board.
void cover_rows(Game& g, int sprite, int strip, int next) {
    g.puth_g(g.cur_p, sprite);
    g.wavgo("02", 1);
    for (int i = 1; i <= g.players(); ++i) g.put_lg(i, strip);
    g.hap_step = next;
    g.hap_wait(300);
}

// The dragon's cell, or its start cell while it waits there.
void put_at_dragon(Game& g, int i, int sprite) {
    g.put_g(g.kai_pos[i], i, sprite);
    if (g.kai_pos[i] == 0) g.putk_g(i, sprite);
}
} // namespace

const StepTable sweep_steps = {
    // hap_ra: light floods every row, then the rows go dark one by one from
    // the top and each board dragon shows again on a random column
    {115, [](Game& g) { hap_intro(g, spr_pharaoh); g.hap_step = 116; g.hap_wait(500); }},
    {116, [](Game& g) { cover_rows(g, spr_pharaoh_raise, strip_light, 117); }},
    {117, [](Game& g) {
        g.hap_wait(100);
        g.wk_p += 1;
        const int r = g.wk_p;
        g.put_lg(r, strip_empty);
        if (g.kai_pos[r] != 0) land(g, r, 1 + g.rnd(kColumns));
        if (r == g.players()) g.hap_step = step_end;
    }},

    // hap_mirror: column c to 16 - c on every row at once
    {118, [](Game& g) { sum_intro(g, spr_mirror); g.hap_step = 119; g.hap_wait(500); }},
    {119, [](Game& g) { cover_rows(g, spr_mirror_glow, strip_mirror, 120); }},
    {120, [](Game& g) {
        for (int i = 1; i <= g.players(); ++i) {
            g.put_lg(i, strip_empty);
            land(g, i, kColumns + 1 - g.kai_pos[i]);
        }
        g.hap_step = end_or_summoner(g);
    }},

    // hap_summoner: wk_o counts the summons and the wasted choosings; the
    // summoned scripts come back here
    {125, [](Game& g) {
        g.cur_p = 1;
        g.wk_p = g.wk_n = g.wk_s = 0;
        g.wk_o += 1;
        if (g.wk_o >= 6) {
            g.hap_step = step_end;
            return;
        }
        g.hito(0);
        g.puth_g(g.cur_p + 1, spr_summoner);
        g.hap_wait(500);
        g.hap_step = 126;
    }},
    {126, [](Game& g) {
        g.puth_g(2, spr_summoner_raise);
        g.wavgo("02", 1);
        g.hap_step = 127;
        g.hap_wait(300);
    }},
    {127, [](Game& g) { g.puth_g(1, spr_circle); g.hap_step = 128; g.hap_wait(200); }},
    {128, [](Game& g) { g.puth_g(1, spr_circle_flat); g.hap_step = 129; }},
    {129, [](Game& g) { g.puth_g(1, spr_circle_edge); g.hap_step = 130; }},
    {130, [](Game& g) {
        g.puth_g(1, spr_pillar);
        for (;;) {
            const int r = g.rnd(5);
            if (r < 3) {
                g.hap_step = summoned[r];
                break;
            }
            g.wk_o += 1;
        }
    }},

    // hap_dark_knight: boulders on every other dragon, then the subject runs
    // off the board
    {121, [](Game& g) { g.hito(0); g.puth_g(1, spr_dark_knight); g.hap_step = 122; g.hap_wait(500); }},
    {122, [](Game& g) {
        g.puth_g(1, spr_dark_knight_raise);
        g.wavgo("02", 1);
        g.hap_step = 123;
        g.hap_wait(300);
    }},
    {123, [](Game& g) {
        g.hap_wait(100);
        g.wk_p += 1;
        const int v = g.wk_p;
        if (v != g.cur_p) {
            put_at_dragon(g, v, spr_boulder);
            g.wavgo("04", 1);
        }
        if (v == g.players()) g.hap_step = 124;
    }},
    {124, [](Game& g) {
        put_at_dragon(g, g.cur_p, spr_empty);
        g.pos() += 1;
        g.mokai();
        g.wavgo("01", 1);
        if (g.pos() > kColumns) {
            g.hap_step = step_end;
            g.wk_o = fin_past;
        }
    }},

    // hap_fire_breath: a flame of seven cells; reaching column 15 it burns the
    // subject's person and the race ends, else it carries the dragon on seven
    {131, [](Game& g) {
        if (g.pos() == kColumns) {
            g.pos() = kColumns - 1;
            g.put_lg(g.cur_p, strip_empty);
            g.mokai();
        }
        g.put_g(g.pos() + 1, g.cur_p, spr_flame_head);
        g.wavgo("05", 1);
        g.hap_wait(50);
        g.hap_step = 132;
        g.wk_n = 1;
    }},
    {132, [](Game& g) {
        g.wk_n += 1;
        g.wk_p = g.pos() + g.wk_n;
        g.put_g(g.wk_p, g.cur_p, spr_flame);
        if (g.wk_n == flame_cells) g.hap_step = 133;
    }},
    {133, [](Game& g) {
        g.hap_wait(300);
        if (g.pos() + flame_cells > kColumns - 1) {
            g.pos() = kColumns + 1;
            g.puth_g(g.cur_p, spr_person_burning);
            g.hap_step = 134;
            g.wk_o = fin_burnt;
        } else {
            g.pos() += flame_cells;
            g.putk_g(g.cur_p, spr_empty);
            g.put_lg(g.cur_p, strip_empty);
            g.mokai();
            g.hap_step = step_end;
        }
    }},
    {134, [](Game& g) { g.puth_g(g.cur_p, spr_person_burnt); g.hap_step = step_end; }},
};

} // namespace dm
