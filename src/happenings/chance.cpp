// Chance happenings: the miracle egg, angel and devil pulling the dragon to and
// fro, and the vampire setting it down on a random column.
#include "engine/game.h"
#include "happenings/scripts.h"

namespace dm {

namespace {
constexpr int spr_egg = 133, spr_egg_cracked = 134, spr_egg_number = 135;   // 135 to 142
constexpr int spr_angel = 180, spr_devil = 181;
constexpr int spr_angel_beam = 120, spr_devil_beam = 121;
constexpr int spr_vampire = 112, spr_vampire_cape = 113, spr_bat = 114;

// Hatched number r -> columns moved.
constexpr int egg_move[8] = {-5, -4, -3, -2, 2, 3, 4, 5};
} // namespace

const StepTable chance_steps = {
    // hap_miracle_egg
    {32, [](Game& g) { hap_intro(g, spr_egg); g.hap_step = 33; g.hap_wait(300); }},
    {33, [](Game& g) { g.puth_g(g.cur_p, spr_egg_cracked); g.hap_step = 34; }},
    {34, [](Game& g) {
        g.wk_p = g.pos();
        const int r = g.rnd(8);
        g.puth_g(g.cur_p, spr_egg_number + r);
        g.pos() += egg_move[r];
        g.wavgo("08", 1);
        g.pos() = clamp_column(g.pos());
        if (g.wk_p >= 1 && g.wk_p <= kColumns) g.erase(g.wk_p, g.cur_p);
        if (g.wk_p == 0) g.putk_g(g.cur_p, spr_empty);
        g.mokai();
        g.hap_step = step_end;
        g.hap_wait(500);
    }},

    // hap_angel_devil: the devil's beam left of the dragon, the angel's right of it
    {52, [](Game& g) {
        if (g.pos() == 0) g.pos() = 1;
        g.mokai();
        g.putk_g(g.cur_p, spr_devil);
        g.puth_g(g.cur_p, spr_angel);
        for (int c = 0; c <= g.pos() - 1; ++c) g.put_g(c, g.cur_p, spr_devil_beam);
        for (int c = kColumns; c >= g.pos() + 1; --c) g.put_g(c, g.cur_p, spr_angel_beam);
        g.wavgo("02", 1);
        g.hap_step = 53;
        g.hap_wait(300);
    }},
    {53, [](Game& g) {
        g.wk_p += 1;
        g.pos() += g.rnd(2) == 0 ? 1 : -1;
        g.pos() = clamp_column(g.pos());
        g.mokai();
        g.put_g(g.pos() - 1, g.cur_p, spr_devil_beam);
        g.put_g(g.pos() + 1, g.cur_p, spr_angel_beam);
        g.wavgo("03", 1);
        if (g.wk_p == 10) g.hap_step = 54;
        g.hap_wait(500);
    }},
    {54, [](Game& g) {
        for (int c = 0; c <= g.pos() - 1; ++c) g.erase(c, g.cur_p);
        for (int c = kColumns; c >= g.pos() + 1; --c) g.erase(c, g.cur_p);
        g.putk_g(g.cur_p, spr_empty);
        g.puth_g(g.cur_p, spr_person + g.cur_p - 1);
        g.hap_step = step_end;
    }},

    // hap_vampire: the bat columns are counted in the gauge, which stays at 15
    {55, [](Game& g) { hap_intro(g, spr_vampire); g.wavgo("02", 1); g.hap_step = 56; g.hap_wait(300); }},
    {56, [](Game& g) { g.puth_g(g.cur_p, spr_vampire_cape); g.hap_step = 57; g.hap_wait(100); }},
    {57, [](Game& g) {
        g.put_g(8, g.cur_p, spr_bat);
        g.wavgo("02", 1);
        g.gauge = 8;
        g.hap_step = 58;
        g.hap_wait(10);
    }},
    {58, [](Game& g) {
        g.gauge += 1;
        g.put_g(g.gauge, g.cur_p, spr_bat);
        g.put_g(16 - g.gauge, g.cur_p, spr_bat);
        g.wavgo("02", 1);
        if (g.gauge == kColumns) {
            g.hap_wait(300);
            g.hap_step = 59;
            if (g.pos() != 0) g.pos() = 1 + g.rnd(kColumns);
        }
    }},
    {59, [](Game& g) { g.put_lg(g.cur_p, strip_empty); g.mokai(); g.hap_step = step_end; }},
};

} // namespace dm
