// The draw engine: the board click, the dragon timer's race tick and the
// result stages, from the start click to the saved statistics.
#include "engine/game.h"

namespace dm {

Game::Game(TimerBank& timers, Random& random, Sound& sound, Canvas& canvas, Shell& shell,
           RecordFiles& files, Happenings& happenings)
    : files(files), timers_(timers), random_(random), sound_(sound), canvas_(canvas), shell_(shell),
      happenings_(happenings) {
    timers_.set_interval(haphap, 10);
    timers_.set_interval(tim_ber, 1);
    timers_.set_interval(hap_move, 100);
    timers_.set_interval(kai_move, 100);
    // The handler keeps this pointer, so the game must stay at one address while the bank can
    // fire.
    timers_.set_handler([this](TimerId t) { tick(t); });
}

void Game::tick(TimerId t) {
    switch (t) {
    case haphap: happenings_.slot_tick(*this); break;
    case tim_ber: ber_tick(); break;
    case hap_move: happenings_.hap_tick(*this); break;
    case kai_move: kai_tick(); break;
    }
}

// Touches just these two timers; a hand-over relies on the others being off already.
void Game::enable_only(TimerId from, TimerId to) {
    timers_.set_enabled(from, false);
    timers_.set_enabled(to, true);
}

void Game::stop_timers() {
    for (int t = 0; t < kTimerCount; ++t) timers_.set_enabled(static_cast<TimerId>(t), false);
}

void Game::k_wait(int ttt) {
    const int s = speed();
    // At speed 2, k_wait(10) gives 200 ms and k_wait(50) one second; a speed of 0 or less gives 1
    // ms.
    timers_.set_interval(kai_move, s > 0 ? s * 10 * ttt : 1);
}

void Game::board_click() {
    switch (draw_st) {
    case st_idle:
        if (wk_o == fin_burnt) wk_o = 0;   // a burnt person belongs to the draw that made it
        safe_p = 1 + rnd(players());
        timers_.set_enabled(haphap, true);
        draw_st = st_running;
        break;
    case st_running: {
        static constexpr TimerId order[] = {haphap, tim_ber, hap_move, kai_move};
        // draw_st remembers the running timer during the pause: tim_ber gives 200, which picks
        // order[1] again below. Since 200 is no draw stage, a click arriving meanwhile falls
        // through to default. With no timer on, draw_st stays 1 and nothing is restarted.
        for (int i = 0; i < 4; ++i)
            if (timers_.enabled(order[i])) draw_st = 100 * (i + 1);
        for (TimerId t : order) timers_.set_enabled(t, false);
        shell_.run_pause();
        if (draw_st >= 100 && draw_st <= 400 && draw_st % 100 == 0)
            timers_.set_enabled(order[draw_st / 100 - 1], true);
        draw_st = st_running;
        break;
    }
    case st_finished:
        syoki_g();
        draw_st = st_idle;
        break;
    default:
        break;
    }
}

void Game::m_sta() {
    if (draw_st == st_idle) board_click();
}

void Game::m_mor() {
    if (draw_st == st_finished) board_click();
}

// One stage step per tick: the race runs until a dragon has arrived, then the arrival is counted,
// the person crossed out, and a row swept with skulls or, in the lucky draw, hearts. Each stage
// sets draw_st for the next tick.
void Game::kai_tick() {
    switch (draw_st) {
    case st_running:
        race_tick();
        break;
    case st_arrival:
        if (wk_o != fin_burnt) {
            puth_g(cur_p, cur_p - 1);
            wavgo("05", 1);
        }
        draw_st = st_reveal;
        kako.count_arrival(cur_p, players());
        k_wait(50);
        break;
    case st_reveal:
        if (wk_o != fin_burnt) puth_g(cur_p, cur_p + 47);
        gauge = 9;
        k_wait(1);
        if (settings.mode == 1) {
            // The dragon furthest back; a tie passes to the later player one time in three.
            gauge_sign = 1;
            for (int i = 2; i <= players(); ++i) {
                // When this line has just taken player i, the tie test below compares i with
                // itself and changes nothing. With columns 4, 2, 2 player 2 is taken first, and
                // player 3 replaces them if r is 1.
                if (kai_pos[i] < kai_pos[gauge_sign]) gauge_sign = i;
                const int r = rnd(3);
                if (kai_pos[i] == kai_pos[gauge_sign] && r == 1) gauge_sign = i;
            }
            put_g(8, gauge_sign, gauge_sign + 59);
            draw_st = st_hearts;
        } else {
            put_g(8, cur_p, cur_p + 59);
            draw_st = st_skulls;
        }
        break;
    case st_skulls:
    case st_hearts: {
        const bool hearts = draw_st == st_hearts;
        const int row = hearts ? gauge_sign : cur_p;
        const int tile = row + (hearts ? 83 : 71);
        k_wait(1);
        // The reveal stage filled column 8, so the sweep runs outward from there: gauge 9 paints
        // columns 9 and 7, gauge 15 paints 15 and 1, and at 16 it ends.
        put_g(gauge, row, tile);
        put_g(16 - gauge, row, tile);
        gauge += 1;
        if (gauge >= 16) {
            if (!hearts && settings.mode == 2) {
                // Added in int and clamped, because the wallet is stored in 16 bits and a large
                // win would otherwise wrap.
                const int sum = kako.money + payout[cur_p];
                kako.money = static_cast<i16>(sum > 32767 ? 32767 : sum < -32768 ? -32768 : sum);
            }
            draw_st = st_finished;
        }
        break;
    }
    case st_finished:
        save_kako();
        timers_.set_enabled(kai_move, false);
        break;
    default:
        break;
    }
}

// Mirrors the refusals in race_tick's mover loop. That loop ends only if some player can be
// accepted, so a new reason to refuse a player for good must be added here too.
bool Game::drawable() const {
    for (int c = 1; c <= players(); ++c)
        if (kai_skip[c] <= 0 && !(c == safe_p && kai_pos[c] == kColumns)) return true;
    return false;
}

void Game::race_tick() {
    // Thaw and darkness count down to 0 and stop there.
    for (int p = 1; p <= players(); ++p) {
        if (kai_skip[p] > 0 && --kai_skip[p] == 0) {
            // mokai paints the dragon of cur_p, so cur_p is borrowed here; the mover choice sets
            // it afresh.
            cur_p = p;
            mokai();
        }
    }
    if (dark_cnt > 0 && --dark_cnt == 0) {
        for (int p = 1; p <= players(); ++p) {
            cur_p = p;
            mokai();
        }
    }

    // Nobody can move: this tick passes, the countdowns run on.
    if (!drawable()) {
        k_wait(10);
        return;
    }

    // Mover choice: never a frozen player; the protected player never steps
    // off column 15 and elsewhere gives up one chosen turn in 20 - players.
    for (;;) {
        random_.reseed();
        const int c = 1 + rnd(players());
        cur_p = c;
        if (kai_skip[c] > 0) continue;
        if (c != safe_p) break;
        if (kai_pos[c] == kColumns) continue;
        // With 5 players the protected one loses one chosen turn in 15, with 12 one in 8; the loop
        // then simply draws again.
        if (rnd(20 - players()) == 0) continue;
        break;
    }

    // Column scan: a dragon a happening has carried past the end arrives now.
    wk_p = 0;
    for (int p = 1; p <= players(); ++p) {
        if (kai_pos[p] == kColumns) wk_p = 1;
        // Scanned from player 1 up, so if several dragons are past the end, the lowest number
        // arrives.
        if (kai_pos[p] > kColumns) {
            cur_p = p;
            draw_st = st_arrival;
            return;
        }
    }

    k_wait(wk_p == 1 ? 20 : 10);

    // A full gauge uses the tick for the hand-over: the chosen mover does not step but becomes the
    // happening's current player.
    if (gauge > 99) {
        hand_over();
        return;
    }

    // Step.
    const int col = ++kai_pos[cur_p];
    // The start cell lies on a surface of its own, so leaving it needs putk_g; later steps clear
    // the column behind.
    if (col == 1) putk_g(cur_p, spr_empty);
    else put_g(col - 1, cur_p, spr_empty);

    // Gauge change.
    const int level = this->level();
    gauge_sign = 1;
    const int d = rnd(level + 4);
    if (d == 1) gauge_sign = -1;
    if (d == 2) gauge_sign = 0;
    if (level > 0) {
        // At level 3 with 5 players, d is 0 to 6: one case in seven lowers the gauge, one holds
        // it, five raise it. m is 15 + 3 = 18, so the change is at most 17.
        const int m = 5 * level + (12 - players()) / 2;
        gauge += rnd(m) * gauge_sign;
    }
    if (gauge < 0) gauge = 0;

    // One step in 300 onto the board bursts into flame and fills the gauge.
    const int burst = rnd(300);
    if (col >= 1 && col <= kColumns && burst == 0) {
        wk_p = 0;
        ber_mode = 20;
        // 100 is over the limit of 99, so the next race tick goes straight to hand_over.
        gauge = 100;
    } else {
        ber_mode = 1;
    }
    // The dragon timer rests until ber_tick has brought the fill to gauge * 4 and turns it on
    // again, so an arrival set below is handled only after that.
    enable_only(kai_move, tim_ber);
    mokai();
    wavgo("01", 1);

    if (kai_pos[cur_p] > kColumns) draw_st = st_arrival;
}

void Game::hand_over() {
    // gauge holds the chosen player while the loop uses cur_p to repaint all dragons, now free of
    // frost and darkness.
    gauge = cur_p;
    dark_cnt = 0;
    for (int p = 1; p <= players(); ++p) {
        kai_skip[p] = 0;
        cur_p = p;
        mokai();
    }
    cur_p = gauge;
    gauge = 0;
    wk_p = wk_n = wk_s = wk_o = 0;
    hap_step = happenings_.restart_step(hap_step);
    enable_only(kai_move, hap_move);
    fill_w = 1;
    shell_.set_fill_width(fill_w);
}

} // namespace dm
