// The happening slot: draws the next happening by weight, spins the reel
// through five random symbols, slides in the drawn symbol (or, half of the
// time, the question mark) and hands over to the dragon timer.
#include "engine/game.h"
#include "happenings/catalogue.h"
#include "happenings/machine.h"

namespace dm {

namespace {
// The reel band: the lower 26 - wk_o rows of symbol wk_p at the top of the box.
void paint_band(Game& g) {
    const int h = kReelH - g.wk_o;
    g.canvas().copy(Surface::slot, 0, 0, Sheet::hmo, 0, g.wk_p * kReelH + g.wk_o, kReelW, h);
}
} // namespace

void slot_tick(Game& g) {
    if (g.level() == 0) g.slot_st = 6;
    switch (g.slot_st) {
    case 1: {
        g.timers().set_interval(haphap, 1);
        const Happening* h;
        do {
            g.random().reseed();
            h = &happening_at(g.rnd(kDrawValues));
        } while (h->needs_three && g.players() < 3);
        g.hap_step = h->first_step;
        g.wk_s = h->symbol;
        if (g.rnd(2) == 0) g.wk_s = sym_quest;
        g.slot_st = 2;
        g.wk_n = 0;
        g.wk_o = kReelH;
        break;
    }
    case 2:
        g.random().reseed();
        g.timers().set_interval(haphap, 1);
        g.wk_p = g.rnd(kReelSymbols);
        g.slot_st = 3;
        break;
    case 3:
        g.wk_o -= 8 - g.wk_n;
        paint_band(g);
        if (g.wk_o <= 0) {
            g.wk_o = kReelH;
            g.random().reseed();
            g.wk_p = g.rnd(kReelSymbols);
            g.wk_n += 1;
        }
        if (g.wk_n >= 5) g.slot_st = 4;
        break;
    case 4:
        g.wk_p = g.wk_s;
        g.slot_st = 5;
        g.wk_o = kReelH;
        break;
    case 5:
        g.wk_o -= 2;
        paint_band(g);
        if (g.wk_o <= 0) g.slot_st = 6;
        break;
    case 6:
        g.enable_only(haphap, kai_move);
        g.slot_st = 1;
        break;
    default:
        break;
    }
}

} // namespace dm
