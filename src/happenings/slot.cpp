// The happening slot: draws the next happening by weight, spins the reel
// through five random symbols, slides in the drawn symbol (or, half of the
// time, the question mark) and hands over to the dragon timer.
#include "engine/game.h"
#include "happenings/catalogue.h"

namespace dm {

namespace {
// The reel band: the lower 26 - wk_o rows of symbol wk_p at the top of the box.
void paint_band(Game& g, Canvas& canvas) {
    const int h = kReelH - g.wk_o;
    canvas.copy(Surface::slot, 0, 0, Sheet::hmo, 0, g.wk_p * kReelH + g.wk_o, kReelW, h);
}
} // namespace

void Game::slot_tick() {
    if (level() == 0) slot_st = 6;
    switch (slot_st) {
    case 1: {
        timers_.set_interval(haphap, 1);
        const Happening* h;
        do {
            random_.reseed();
            h = &happening_at(rnd(kDrawValues));
        } while (h->needs_three && players() < 3);
        hap_step = h->first_step;
        wk_s = h->symbol;
        if (rnd(2) == 0) wk_s = sym_quest;
        slot_st = 2;
        wk_n = 0;
        wk_o = kReelH;
        break;
    }
    case 2:
        random_.reseed();
        timers_.set_interval(haphap, 1);
        wk_p = rnd(kReelSymbols);
        slot_st = 3;
        break;
    case 3:
        wk_o -= 8 - wk_n;
        paint_band(*this, canvas_);
        if (wk_o <= 0) {
            wk_o = kReelH;
            random_.reseed();
            wk_p = rnd(kReelSymbols);
            wk_n += 1;
        }
        if (wk_n >= 5) slot_st = 4;
        break;
    case 4:
        wk_p = wk_s;
        slot_st = 5;
        wk_o = kReelH;
        break;
    case 5:
        wk_o -= 2;
        paint_band(*this, canvas_);
        if (wk_o <= 0) slot_st = 6;
        break;
    case 6:
        enable_only(haphap, kai_move);
        slot_st = 1;
        break;
    default:
        break;
    }
}

} // namespace dm
