// Missile happenings: the warrior of Babylon, the fire spirit, and the Memnon
// statue firing at every player or three times at one.
#include "engine/game.h"
#include "happenings/scripts.h"

namespace dm {

namespace {
constexpr int spr_warrior = 99, spr_warrior_fire = 100, spr_missile = 101;
constexpr int spr_spirit = 156, spr_spirit_throw = 157, spr_skull_shot = 158;
constexpr int spr_statue = 152, spr_statue_fire = 153;
} // namespace

// An intro step leads to a launch, which picks one of the three flight steps after it. A hit or a
// pass goes on to the blast, while a fly-by skips it.
const StepTable missile_steps = {
    // hap_babylon
    {0, [](Game& g) { hap_intro(g, spr_warrior); g.hap_step = 1; g.hap_wait(300); }},
    {1, [](Game& g) {
        g.puth_g(g.cur_p, spr_warrior_fire);
        // Goes to 2, 3 or 4, so those rows must stay in the order hit, pass, fly-by.
        shot_launch(g, 2, 100);
        g.wavgo("07", 1);
    }},
    {2, [](Game& g) { shot_hit(g, spr_missile, 5, 50, 2); }},
    {3, [](Game& g) { shot_pass(g, spr_missile, 5, 50, 2); }},
    {4, [](Game& g) { shot_flyby(g, spr_missile, step_end); }},
    {5, [](Game& g) { shot_blast(g, step_end); }},

    // hap_fire_spirit
    {6, [](Game& g) { hap_intro(g, spr_spirit); g.hap_step = 7; g.hap_wait(300); }},
    {7, [](Game& g) {
        g.puth_g(g.cur_p, spr_spirit_throw);
        // Step 8 costs the dragon 3 columns and step 9 gains it 3: from column 7 it ends on 4 or
        // 10.
        shot_launch(g, 8, 100);
        g.wavgo("02", 1);
    }},
    {8, [](Game& g) { shot_hit(g, spr_skull_shot, 11, 50, 3); }},
    {9, [](Game& g) { shot_pass(g, spr_skull_shot, 11, 50, 3); }},
    {10, [](Game& g) { shot_flyby(g, spr_skull_shot, step_end); }},
    {11, [](Game& g) { shot_blast(g, step_end); }},

    // hap_memnon_all: one missile at every player in turn
    {18, [](Game& g) {
        g.hito(0);
        // Counts the players across whole flights, which works because the shot helpers keep their
        // own state in wk_p and wk_n.
        g.wk_s += 1;
        if (g.wk_s > g.players()) {
            g.hap_step = step_end;
        } else {
            // The shot helpers work on cur_p's row, so this aims the next missile.
            g.cur_p = g.wk_s;
            g.hap_step = 19;
        }
        g.hap_wait(1);
    }},
    {19, [](Game& g) { g.puth_g(g.cur_p, spr_statue); g.hap_step = 20; g.hap_wait(300); }},
    {20, [](Game& g) {
        g.puth_g(g.cur_p, spr_statue_fire);
        shot_launch(g, 21, 10);
        g.wavgo("07", 1);
    }},
    {21, [](Game& g) { shot_hit(g, spr_missile, 24, 40, 2); }},
    {22, [](Game& g) { shot_pass(g, spr_missile, 24, 40, 2); }},
    {23, [](Game& g) { shot_flyby(g, spr_missile, 18); }},
    {24, [](Game& g) {
        shot_blast(g, 18);
        // Replaces the 150 that shot_blast asks for on every tick, including its last, so the next
        // player's turn starts without that pause.
        if (g.hap_step == 18) g.hap_wait(1);
    }},

    // hap_memnon_triple: three missiles at the current player
    {25, [](Game& g) {
        if (g.wk_s == 0) g.hito(0);
        g.wk_s += 1;
        // wk_s is 1 to 3 for the shots and 4 on the pass that ends. Each launch draws afresh from
        // the column the last shot left: 8 may become 6, then 8, then 6.
        g.hap_step = g.wk_s > 3 ? step_end : 26;
        g.hap_wait(1);
    }},
    {26, [](Game& g) { g.puth_g(g.cur_p, spr_statue); g.hap_step = 27; g.hap_wait(150); }},
    {27, [](Game& g) {
        g.puth_g(g.cur_p, spr_statue_fire);
        shot_launch(g, 28, 10);
        g.wavgo("07", 1);
    }},
    {28, [](Game& g) { shot_hit(g, spr_missile, 31, 5, 2); }},
    {29, [](Game& g) { shot_pass(g, spr_missile, 31, 5, 2); }},
    {30, [](Game& g) { shot_flyby(g, spr_missile, 25); }},
    {31, [](Game& g) { shot_blast(g, 25); }},
};

} // namespace dm
