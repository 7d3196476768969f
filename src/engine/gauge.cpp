// The gauge timer: moves the gauge fill toward gauge * 4 pixels a few pixels
// per tick, and after a fire burst first flashes the burning dragon.
#include "engine/game.h"

namespace dm {

void Game::fill_step() {
    int w = fill_w;
    const int t = gauge * 4;
    if (w + 10 > t) w -= 10;
    if (w - 10 < t) w += 10;
    if (w + 5 > t) w -= 5;
    if (w - 5 < t) w += 5;
    if (w > t) w -= 1;
    if (w < t) w += 1;
    fill_w = w;
    shell_.set_fill_width(w);
}

void Game::ber_tick() {
    switch (ber_mode) {
    case 1:
        timers_.set_interval(tim_ber, 1);
        fill_step();
        if (fill_w == gauge * 4) enable_only(tim_ber, kai_move);
        break;
    case 20:
        timers_.set_interval(tim_ber, 2);
        wk_p += 1;
        put_g(kai_pos[cur_p], cur_p, cur_p + (wk_p % 2 != 0 ? spr_burn2 : spr_burn1) - 1);
        if (wk_p == 1) wavgo("05", 1);
        if (wk_p > 4) ber_mode = 2;
        break;
    case 2:
    case 3: {
        const bool two = ber_mode == 2;
        fill_step();
        if (fill_w == gauge * 4) {
            enable_only(tim_ber, kai_move);
            mokai();
        }
        ber_mode = two ? 3 : 2;
        put_g(kai_pos[cur_p], cur_p, cur_p + (two ? spr_burn1 : spr_burn2) - 1);
        break;
    }
    default:
        break;
    }
}

} // namespace dm
