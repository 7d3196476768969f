// The game state and the board: the draw engine, the gauge timer, the slot and
// the happening machine all work on this one instance, as the board timers of
// the main window hand control to each other. The slot and the happenings are
// a library above this one; the game reaches them through what it is given.
#pragma once

#include <array>
#include <string>

#include "data/number_text.h"
#include "data/records.h"
#include "engine/core.h"
#include "engine/sprites.h"

namespace dm {

class Game;

// Draw stages.
enum DrawStage : int {
    st_idle = 0, st_running = 1, st_arrival = 2, st_reveal = 3, st_skulls = 4,
    st_hearts = 5, st_finished = 6,
};

// A column kept on the board, 1 to 15.
constexpr int clamp_column(int c) { return c > kColumns ? kColumns : c < 1 ? 1 : c; }

constexpr int step_end = 1000;      // the end step of every happening
constexpr int fin_burnt = 1941;     // finish flags left in wk_o
constexpr int fin_past = 1942;

// What the slot timer and the happening timer run, and where a hand-over to
// the happening timer starts the drawn happening.
class Happenings {
public:
    virtual void slot_tick(Game&) = 0;
    virtual void hap_tick(Game&) = 0;
    virtual int restart_step(int s) const = 0;

protected:
    ~Happenings() = default;
};

// The game's own names, in plain words:
//   haphap      the slot timer: draws the next happening and spins its reel
//   kai_move    the dragon timer: one dragon turn a tick, then the result stages
//   tim_ber     the gauge timer: moves the gauge bar after each step, flashes a fire burst
//   hap_move    the happening timer: one step of the happening a tick
//   syoki_g     lays the board out and resets it for a new draw
//   mokai       paints the current player's dragon in its cell
//   gauge       the happening gauge, 0 to 128 in the race; in the result stages
//               the sweep column (9 to 16); at the hand-over, for a moment, cur_p
//   gauge_sign  the direction of the last gauge change (1, 0 or -1); in the
//               lucky draw's result stages the drawn player
//   wk_p, wk_n, wk_s, wk_o
//               work variables that each timer uses in its own way: the slot's
//               reel (symbol scrolling in, symbols passed, stop symbol, rows
//               still hidden); wk_p as the gauge timer's flash count and the race
//               tick's "a dragon stands on column 15"; in the happenings, columns,
//               counters and saved players, and wk_o the summoner's count and
//               the finish flags
class Game {
public:
    Game(TimerBank& timers, Random& random, Sound& sound, Canvas& canvas, Shell& shell,
         RecordFiles& files, Happenings& happenings);
    ~Game() { timers_.set_handler({}); }   // the bank may outlive the game

    // Records.
    SettingsRec settings = SettingsRec::fresh();
    NameRec names;
    KakoRec kako;
    RecordFiles& files;

    // Draw variables.
    std::array<int, 13> kai_pos{};    // dragon column per player (index 0 unused)
    std::array<int, 13> kai_skip{};   // turns still sat out
    std::array<int, 13> payout{};     // race winnings per player
    int bet_sel = 0;                  // bet field picked last in the run, 0 before the first pick
    int dark_cnt = 0;
    int safe_p = 1;
    int cur_p = 1;
    int gauge = 0;
    int gauge_sign = 0;
    int ber_mode = 1;
    int fill_w = 1;                   // width of the gauge fill hap_red
    int draw_st = st_idle;

    // Slot and happening state.
    int hap_step = 0;
    int slot_st = 1;
    int wk_p = 0, wk_n = 0, wk_s = 0, wk_o = 0;

    int players() const { return settings.players; }
    // The happening level and dragon speed as played: USER.DAT may hold any
    // value, and beyond the settings' options the game plays the nearest one
    // (a speed of 0 or less is already the fastest). The record keeps what was read.
    int level() const { return settings.hap_level > 5 ? 5 : settings.hap_level < 0 ? 0 : settings.hap_level; }
    int speed() const { return settings.speed > 5 ? 5 : settings.speed; }

    // Reads USER.DAT (keeping the mode just chosen), NAME.DAT and KAKO.DAT.
    // Returns true when USER.DAT held no settings yet.
    bool load_files();
    // Write a record to its file. The record stays in memory either way; the
    // first failed write of each file in a run is told to the shell.
    void save_settings();
    void save_names();
    void save_kako();
    void first_paint();               // all twelve rows, before the first layout
    void syoki_g();                   // lays out and resets the board; opens the betting window in the race game
    void lay_out();                   // the same, without the betting window
    std::u16string caption() const;

    // Board painting and sound.
    void put_g(int putx, int puty, int bmpno);
    void puth_g(int puty, int bmpno);
    void putk_g(int puty, int bmpno);
    void put_lg(int puty, int bmpno);
    void put_hap(int bmpno);
    void hito(int oon);
    void mokai();
    void wavgo(const char* wavname, int wavptn);

    // Draw engine.
    void board_click();
    void m_sta();
    void m_mor();
    void k_wait(int ttt);
    void stop_timers();               // all four board timers off
    void enable_only(TimerId from, TimerId to);

    // Timer events.
    void tick(TimerId t);
    void kai_tick();
    void ber_tick();

    // Helpers the happenings share.
    int rnd(int n) { return random_.below(n); }   // 0 to n - 1, no reseed
    int& pos() { return kai_pos[cur_p]; }          // the current dragon's column
    void erase(int c, int r) { put_g(c, r, spr_empty); }
    void hap_wait(int ms) { timers_.set_interval(hap_move, ms); }
    void move_window_by(int right, int down) { shell_.move_window_by(right, down); }

    TimerBank& timers() { return timers_; }
    Random& random() { return random_; }
    Canvas& canvas() { return canvas_; }

private:
    void race_tick();
    bool drawable() const;
    void hand_over();
    void fill_step();
    void saved(bool ok, DataFile f);

    TimerBank& timers_;
    Random& random_;
    Sound& sound_;
    Canvas& canvas_;
    Shell& shell_;
    Happenings& happenings_;
    std::array<bool, 3> unsaved_told_{};
};

} // namespace dm
