#include "happenings/machine.h"

#include <stdexcept>
#include <string>

#include "engine/game.h"
#include "happenings/catalogue.h"

namespace dm {

StepIndex index_steps(const std::vector<const StepTable*>& families) {
    StepIndex index(step_end, nullptr);
    for (const StepTable* t : families)
        for (const StepDef& d : *t) {
            if (d.step < 0 || d.step >= step_end)
                throw std::logic_error("happening step " + std::to_string(d.step) + " out of range");
            if (index[d.step])
                throw std::logic_error("happening step " + std::to_string(d.step) + " defined twice");
            index[d.step] = &d;
        }
    return index;
}

const StepDef* const* step_index() {
    static const StepIndex index = index_steps(script_families());
    return index.data();
}

int restart_step(int s) {
    const Happening* h = happening_of_step(s);
    return h ? h->first_step : s;
}

void Game::hap_tick() {
    if (hap_step == step_end) {
        timers_.set_enabled(hap_move, false);
        if (wk_o < fin_burnt) {
            hito(1);
            timers_.set_enabled(haphap, true);
        } else {
            if (wk_o == fin_past) hito(1);
            timers_.set_enabled(kai_move, true);
        }
        return;
    }
    if (hap_step < 0 || hap_step >= step_end) return;
    if (const StepDef* d = steps_[hap_step]) d->run(*this);
}

void Game::hap_intro(int s) {
    hito(0);
    puth_g(cur_p, s);
}

void Game::sum_intro(int s) {
    if (wk_o == 0) hito(0);
    puth_g(cur_p, s);
}

void Game::other_player() {
    do {
        wk_p = 1 + rnd(players());
    } while (wk_p == cur_p);
}

void Game::shot_launch(int h, int ms) {
    hap_step = h + rnd(2);
    if (pos() == kColumns) hap_step = h + 1;
    if (pos() == 1) hap_step = h;
    if (pos() == 0) hap_step = h + 2;
    wk_n = 0;
    wk_p = 16;
    hap_wait(ms);
}

void Game::shot_hit(int m, int b, int ms, int k) {
    erase(wk_p, cur_p);
    wk_p -= 1;
    put_g(wk_p, cur_p, m);
    if (wk_p == pos() + 1) {
        hap_step = b;
        hap_wait(ms);
        pos() -= k;
        if (pos() < 1) pos() = 1;
    }
}

void Game::shot_pass(int m, int b, int ms, int k) {
    if (wk_p != pos()) erase(wk_p, cur_p);
    wk_p -= 1;
    if (wk_p != pos()) put_g(wk_p, cur_p, m);
    if (wk_p == pos() - 1) {
        hap_step = b;
        hap_wait(ms);
        pos() += k;
        if (pos() > kColumns) pos() = kColumns;
    }
}

void Game::shot_flyby(int m, int n) {
    erase(wk_p, cur_p);
    wk_p -= 1;
    put_g(wk_p, cur_p, m);
    if (wk_p == 0) {
        hap_step = n;
        erase(0, cur_p);
    }
}

void Game::shot_blast(int n) {
    hap_wait(150);
    if (wk_n == 1) {
        erase(wk_p + 1, cur_p);
        erase(wk_p - 1, cur_p);
        mokai();
        wavgo("04", 1);
    }
    if (wk_n == 3) {
        erase(wk_p, cur_p);
        hap_step = n;
        return;
    }
    put_g(wk_p, cur_p, 96 + wk_n);
    wk_n += 1;
}

} // namespace dm
