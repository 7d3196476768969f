// Two-player happenings: the current player and another drawn at random (kept
// in wk_p) meet at a magic gate for rock-paper-scissors or skull or heart, or
// swap columns through the transporter.
#include "engine/game.h"
#include "happenings/scripts.h"

namespace dm {

namespace {
constexpr int spr_hand = 174;    // + hand: 0 rock, 1 scissors, 2 paper
constexpr int spr_card = 177;    // + card: 0 skull, 1 heart
constexpr int spr_machine = 131, spr_machine_charged = 132;

// The same picture in both players' person cells, the current player's first.
void both_persons(Game& g, int s) {
    g.puth_g(g.cur_p, s);
    g.puth_g(g.wk_p, s);
}

// gate_open: the first four steps of either duel, from step first on. The
// duel's own steps follow at first + 4.
void gate_open(Game& g, int first) {
    switch (g.hap_step - first) {
    case 0:
        g.hito(0);
        other_player(g);
        both_persons(g, spr_circle);
        g.wavgo("02", 1);
        g.hap_wait(300);
        break;
    case 1: both_persons(g, spr_circle_flat); break;
    case 2: both_persons(g, spr_circle_edge); break;
    case 3: both_persons(g, spr_pillar); g.hap_wait(800); break;
    }
    g.hap_step += 1;
}

// The hands or cards: two draws 0 to n - 1, both drawn again until they
// differ, the current player's into wk_n and the other's into wk_s; each
// shows as picture base + draw in its player's person cell.
void deal(Game& g, int n, int base) {
    do {
        g.wk_n = g.rnd(n);
        g.wk_s = g.rnd(n);
    } while (g.wk_n == g.wk_s);
    g.puth_g(g.cur_p, base + g.wk_n);
    g.puth_g(g.wk_p, base + g.wk_s);
    g.hap_step += 1;
}

// Both dragons leave their cells, board and start, before they move.
void lift_pair(Game& g) {
    g.erase(g.kai_pos[g.cur_p], g.cur_p);
    g.erase(g.kai_pos[g.wk_p], g.wk_p);
    g.putk_g(g.cur_p, spr_empty);
    g.putk_g(g.wk_p, spr_empty);
}

// Both dragons painted where they now stand; wk_n keeps cur_p meanwhile.
void repaint_pair(Game& g) {
    g.wk_n = g.cur_p;
    g.mokai();
    g.cur_p = g.wk_p;
    g.mokai();
    g.cur_p = g.wk_n;
}

// The transporter machines in both person cells, flickering with wk_n.
void machines(Game& g) {
    both_persons(g, g.wk_n % 2 == 0 ? spr_machine : spr_machine_charged);
}

// One cell of a slide in, for player p whose slide-in counter is k.
void slide_in(Game& g, int p, int k) {
    const int c = g.kai_pos[p];
    if (k < c) return;
    g.erase(k + 1, p);
    g.put_g(k, p, spr_dragon + p - 1);
    if (c == 0 && k == 0) g.putk_g(p, spr_dragon + p - 1);
}
} // namespace

const StepTable two_player_steps = {
    // hap_gate_janken: the winner goes back 2, the loser forward 2
    {72, [](Game& g) { gate_open(g, 72); }},
    {73, [](Game& g) { gate_open(g, 72); }},
    {74, [](Game& g) { gate_open(g, 72); }},
    {75, [](Game& g) { gate_open(g, 72); }},
    {76, [](Game& g) { deal(g, 3, spr_hand); }},
    {77, [](Game& g) {
        lift_pair(g);
        const bool cur_wins = (g.wk_n + 1) % 3 == g.wk_s;   // rock > scissors > paper > rock
        g.kai_pos[g.cur_p] += cur_wins ? -2 : 2;
        g.kai_pos[g.wk_p] += cur_wins ? 2 : -2;
        g.kai_pos[g.cur_p] = clamp_column(g.kai_pos[g.cur_p]);
        g.kai_pos[g.wk_p] = clamp_column(g.kai_pos[g.wk_p]);
        repaint_pair(g);
        g.wavgo("01", 1);
        g.hap_step = step_end;
    }},

    // hap_gate_fate: the heart to column 1, the skull to column 15
    {109, [](Game& g) { gate_open(g, 109); }},
    {110, [](Game& g) { gate_open(g, 109); }},
    {111, [](Game& g) { gate_open(g, 109); }},
    {112, [](Game& g) { gate_open(g, 109); }},
    {113, [](Game& g) { deal(g, 2, spr_card); }},
    {114, [](Game& g) {
        lift_pair(g);
        const bool cur_skull = g.wk_n == 0;
        g.kai_pos[g.cur_p] = cur_skull ? kColumns : 1;
        g.kai_pos[g.wk_p] = cur_skull ? 1 : kColumns;
        repaint_pair(g);
        g.wavgo("01", 1);
        g.hap_step = step_end;
    }},

    // hap_transporter: both dragons slide out to the right, swap columns and
    // slide back in, the one bound further right starting further out so
    // that both land on the same tick
    {89, [](Game& g) { g.hito(0); other_player(g); g.hap_step = 90; g.hap_wait(1); }},
    {90, [](Game& g) {
        g.wk_n += 1;
        machines(g);
        if (g.wk_n == 8) {
            g.hap_step = 91;
            g.wavgo("02", 1);
            g.wk_n = 0;
        }
        g.hap_wait(100);
    }},
    {91, [](Game& g) {
        g.hap_wait(1);
        g.wk_n += 1;
        machines(g);
        const int k = g.wk_n;
        if (k == 1) {
            g.putk_g(g.cur_p, spr_empty);
            g.putk_g(g.wk_p, spr_empty);
        }
        const int a = g.kai_pos[g.cur_p], b = g.kai_pos[g.wk_p];
        g.erase(a + k - 1, g.cur_p);
        g.erase(b + k - 1, g.wk_p);
        g.put_g(a + k, g.cur_p, spr_dragon + g.cur_p - 1);
        g.put_g(b + k, g.wk_p, spr_dragon + g.wk_p - 1);
        if (k == 16) {
            g.kai_pos[g.cur_p] = b;
            g.kai_pos[g.wk_p] = a;
            g.wk_n = g.wk_s = 16;
            if (b > a) g.wk_n += b - a;
            if (a > b) g.wk_s += a - b;
            g.hap_step = 92;
        }
    }},
    {92, [](Game& g) {
        g.wk_n -= 1;
        g.wk_s -= 1;
        machines(g);
        slide_in(g, g.cur_p, g.wk_n);
        slide_in(g, g.wk_p, g.wk_s);
        if (g.wk_n == 0 || g.wk_s == 0) g.hap_step = step_end;
    }},
};

} // namespace dm
