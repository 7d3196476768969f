/*
 * Supplies the moves that the step tables share, above all a missile's course. shot_launch picks
 * the flight, whose step moves wk_p one column left per tick, and shot_blast then shows the
 * explosion. A hit or pass changes pos() on impact, but the dragon is repainted only during the
 * blast.
 */
#include "happenings/scripts.h"

#include "engine/game.h"

namespace dm {

int end_or_summoner(const Game& g) { return g.wk_o != 0 ? summoner_count : step_end; }

void hap_intro(Game& g, int s) {
    g.hito(0);
    g.puth_g(g.cur_p, s);
}

void sum_intro(Game& g, int s) {
    if (g.wk_o == 0) g.hito(0);
    g.puth_g(g.cur_p, s);
}

// Needs at least two players; with one the loop would never end.
void other_player(Game& g) {
    do {
        g.wk_p = 1 + g.rnd(g.players());
    } while (g.wk_p == g.cur_p);
}

void shot_launch(Game& g, int h, int ms) {
    g.hap_step = h + g.rnd(2);
    // The first move takes wk_p from 16 to 15, so a hit here would never meet pos() + 1.
    if (g.pos() == kColumns) g.hap_step = h + 1;
    if (g.pos() == 1) g.hap_step = h;
    if (g.pos() == 0) g.hap_step = h + 2;
    g.wk_n = 0;
    g.wk_p = 16;
    g.hap_wait(ms);
}

void shot_hit(Game& g, int m, int b, int ms, int k) {
    g.erase(g.wk_p, g.cur_p);
    g.wk_p -= 1;
    g.put_g(g.wk_p, g.cur_p, m);
    if (g.wk_p == g.pos() + 1) {
        g.hap_step = b;
        g.hap_wait(ms);
        g.pos() -= k;
        if (g.pos() < 1) g.pos() = 1;
    }
}

void shot_pass(Game& g, int m, int b, int ms, int k) {
    if (g.wk_p != g.pos()) g.erase(g.wk_p, g.cur_p);
    g.wk_p -= 1;
    if (g.wk_p != g.pos()) g.put_g(g.wk_p, g.cur_p, m);
    if (g.wk_p == g.pos() - 1) {
        g.hap_step = b;
        g.hap_wait(ms);
        g.pos() += k;
        if (g.pos() > kColumns) g.pos() = kColumns;
    }
}

void shot_flyby(Game& g, int m, int n) {
    g.erase(g.wk_p, g.cur_p);
    g.wk_p -= 1;
    g.put_g(g.wk_p, g.cur_p, m);
    if (g.wk_p == 0) {
        g.hap_step = n;
        g.erase(0, g.cur_p);
    }
}

void shot_blast(Game& g, int n) {
    g.hap_wait(150);
    if (g.wk_n == 1) {
        // The dragon's old cell is left of the blast after a hit, right of it after a pass. mokai
        // must come after both erasures, since a dragon held at column 15 stands in a cleared
        // cell.
        g.erase(g.wk_p + 1, g.cur_p);
        g.erase(g.wk_p - 1, g.cur_p);
        g.mokai();
        g.wavgo("04", 1);
    }
    if (g.wk_n == 3) {
        g.erase(g.wk_p, g.cur_p);
        g.hap_step = n;
        return;
    }
    g.put_g(g.wk_p, g.cur_p, 96 + g.wk_n);
    g.wk_n += 1;
}

// A family left out here gets no index entries, and hap_tick would pass over its steps.
std::vector<const StepTable*> script_families() {
    return {&missile_steps, &knockback_steps, &chance_steps, &scatter_steps, &two_player_steps,
            &freezing_steps, &sweep_steps};
}

} // namespace dm
