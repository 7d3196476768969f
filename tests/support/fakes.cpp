/*
 * Runs a game on a hand-cranked clock with scripted chance and keeps a record of what it does. Rig
 * settles the game's start state and then drives it through ManualTimers::step, which jumps the
 * clock straight to the next due time and fires that timer. The game gets its numbers from
 * ScriptedRandom, and the pictures it copies are noted by cell in Ledger, so a test can read the
 * outcome without a screen or real waiting.
 */
#include "support/fakes.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace dmtest {

void ManualTimers::set_enabled(TimerId t, bool on) {
    // Only a change from off to on starts a new wait; enabling a running timer again keeps its due
    // time.
    if (on && !s_[t].on) s_[t].due = now_ + s_[t].ms;
    s_[t].on = on;
}

void ManualTimers::set_interval(TimerId t, int ms) {
    s_[t].ms = ms;
    if (s_[t].on) s_[t].due = now_ + ms;
}

int ManualTimers::enabled_count() const {
    int n = 0;
    for (const State& s : s_) n += s.on ? 1 : 0;
    return n;
}

bool ManualTimers::step() {
    int best = -1;
    // The strict comparison gives a tie to the timer with the lowest id.
    for (int t = 0; t < kTimerCount; ++t)
        if (s_[t].on && (best < 0 || s_[t].due < s_[best].due)) best = t;
    if (best < 0) return false;
    now_ = s_[best].due;
    // The next due time and the log entry are set before firing, so a handler that stops or
    // re-times its own timer has the last word.
    s_[best].due = now_ + s_[best].ms;
    log_.push_back({now_, static_cast<TimerId>(best)});
    fire(static_cast<TimerId>(best));
    return true;
}

double ScriptedRandom::uniform() { return base_.uniform(); }

int ScriptedRandom::below(int n) {
    int v;
    if (!queue.empty()) {
        v = queue.front();
        queue.pop_front();
    } else if (rule) {
        v = rule(n);
    } else {
        v = static_cast<int>(base_.uniform() * n);
    }
    // Checks queued, rule and generated values alike; with n of 0 or less any value passes.
    if (n > 0 && (v < 0 || v >= n))
        throw std::logic_error("scripted draw " + std::to_string(v) + " outside 0.." + std::to_string(n - 1));
    draws.push_back({n, v, reseeded_});
    reseeded_ = false;
    return v;
}

Ledger::Ledger() {
    for (auto& r : main_)
        for (int& c : r) c = -1;
    for (int& c : kai_) c = -1;
    for (int& c : hito_) c = -1;
}

void Ledger::copy(Surface dst, int dx, int dy, Sheet src, int sx, int sy, int w, int h) {
    ++copies;
    if (dst == Surface::slot) {
        slot.push_back({sy, h});
        return;
    }
    // The sheet has 12 cells of 32 pixels to a row: sx 64, sy 96 gives 3 * 12 + 2 = 38.
    const int sprite = (sy / 32) * 12 + sx / 32;
    if (src == Sheet::mast_g) {
        if (sx % 32 != 0 || sy % 32 != 0 || sx < 0 || sx >= 384 || sy < 0 || sy >= 576 || w != 32 || h != 32)
            ++off_sheet;
        sprites.insert(sprite);
    }
    const int row = dy / 32 + 1;
    if (src == Sheet::mast_lg) strips.insert(sy / 32);
    // Copies off the row grid change no cell, but were already counted in sprites and strips
    // above.
    if (dy % 32 != 0 || row < 1 || row > 12) return;
    if (src == Sheet::mast_lg) {
        for (int c = 1; c <= 15; ++c) main_[row][c] = 1000 + sy / 32;
        return;
    }
    if (dst == Surface::kai_g) kai_[row] = sprite;
    else if (dst == Surface::hito_g) hito_[row] = sprite;
    else if (dx % 32 == 0 && dx >= 0 && dx < 480) main_[row][dx / 32 + 1] = sprite;
}

std::string Ledger::row_text(int row) const {
    auto cell = [](int v) {
        if (v == 107 || v == 1000) return std::string(".");
        return std::to_string(v);
    };
    std::string s = cell(kai_[row]) + " |";
    for (int c = 1; c <= 15; ++c) s += " " + cell(main_[row][c]);
    return s + " | " + cell(hito_[row]);
}

Rig::Rig(int players, int level, int speed, int mode) {
    game.settings = SettingsRec::fresh();
    game.settings.players = static_cast<i16>(players);
    game.settings.hap_level = static_cast<i16>(level);
    game.settings.speed = static_cast<i16>(speed);
    game.settings.mode = static_cast<i16>(mode);
    game.first_paint();
    game.syoki_g();
}

bool Rig::run_until(const std::function<bool()>& pred, int max) {
    for (int i = 0; i < max; ++i) {
        if (pred()) return true;
        if (!timers.step()) return pred();
    }
    return pred();
}

bool Rig::run_draw(int max) {
    // Clicks only when idle, so a draw already under way is carried on.
    if (game.draw_st == st_idle) game.board_click();
    return run_until([this] { return game.draw_st == st_finished && !timers.enabled(kai_move); },
                     max);
}

void Rig::start_happening(int s, int p, const std::vector<int>& columns) {
    int q = 1;
    for (int c : columns) {
        game.kai_pos[q] = c;
        game.cur_p = q;
        if (c == 0) game.putk_g(q, q - 1);
        else game.putk_g(q, spr_empty);
        game.mokai();
        ++q;
    }
    game.cur_p = p;
    game.gauge = 0;
    game.wk_p = game.wk_n = game.wk_s = game.wk_o = 0;
    game.hap_step = s;
    game.draw_st = st_running;
    // With the other timers off, step() can fire only hap_move until a handler enables another.
    for (int t = 0; t < kTimerCount; ++t) timers.set_enabled(static_cast<TimerId>(t), false);
    timers.set_enabled(hap_move, true);
    sound.played.clear();
    timers.clear_log();
}

} // namespace dmtest
