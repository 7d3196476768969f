// Test stand-ins for the core's interfaces: a manual clock that fires the due
// board timer, a scripted random source, a recording sound, a cell ledger that
// tells which picture each board cell shows, and a recording shell.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core.h"
#include "engine/game.h"
#include "engine/random.h"
#include "happenings/machine.h"
#include "posix_store/data_files.h"
#include "support/temp_folder.h"

namespace dmtest {

using namespace dm;

class ManualTimers : public TimerBank {
public:
    struct Tick { long long at; TimerId timer; };

    void set_enabled(TimerId t, bool on) override;
    bool enabled(TimerId t) const override { return s_[t].on; }
    void set_interval(TimerId t, int ms) override;
    int interval(TimerId t) const override { return s_[t].ms; }

    int enabled_count() const;
    // Fires the earliest due timer; false when none is enabled.
    bool step();
    long long now() const { return now_; }
    const std::vector<Tick>& log() const { return log_; }
    void clear_log() { log_.clear(); }

private:
    struct State { bool on = false; int ms = 100; long long due = 0; };
    State s_[kTimerCount];
    long long now_ = 0;
    std::vector<Tick> log_;
};

// Answers below(n) from a queue of scripted integers first, then from a
// fixed-seed generator (or a rule, when set). Records every draw.
class ScriptedRandom : public Random {
public:
    struct Draw { int n; int value; bool after_reseed; };

    double uniform() override;
    void reseed() override { ++reseeds; reseeded_ = true; base_.reseed(); }
    int below(int n) override;

    void push(std::initializer_list<int> values) { queue.insert(queue.end(), values); }
    std::deque<int> queue;
    std::function<int(int n)> rule;   // used when the queue is empty, if set
    std::vector<Draw> draws;
    int reseeds = 0;

private:
    ClockRandom base_{[] { return 12345ull; }};
    bool reseeded_ = false;
};

class RecordingSound : public Sound {
public:
    void play(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

// Which picture each cell shows: a sprite number, 1000 + n for a cell of row
// strip n, -1 for a cell never painted. Slot copies are kept as a list.
class Ledger : public Canvas {
public:
    struct SlotCopy { int sy; int h; };
    Ledger();
    void copy(Surface dst, int dx, int dy, Sheet src, int sx, int sy, int w, int h) override;

    int board(int col, int row) const { return main_[row][col]; }
    int start(int row) const { return kai_[row]; }
    int person(int row) const { return hito_[row]; }
    // "start | 15 board cells | person" with '.' for the empty cell and the strip 0 cell.
    std::string row_text(int row) const;

    std::vector<SlotCopy> slot;
    int copies = 0;
    int off_sheet = 0;   // sprite copies that are not a whole cell of mast_g
    std::set<int> sprites;   // every sprite of mast_g copied anywhere
    std::set<int> strips;    // every row strip of mast_lg copied anywhere

private:
    int main_[13][17];
    int kai_[13];
    int hito_[13];
};

class FakeShell : public Shell {
public:
    void apply_layout(const Layout& l) override { layouts.push_back(l); }
    void set_fill_width(int w) override { fill.push_back(w); }
    void run_pause() override { ++pauses; if (on_pause) on_pause(); }
    void run_betting() override { ++bettings; if (on_betting) on_betting(); }
    void move_window_by(int right, int down) override { window_moves.push_back({right, down}); }
    void file_not_saved(DataFile f) override { unsaved.push_back(f); }
    std::vector<Layout> layouts;
    std::vector<std::pair<int, int>> window_moves;   // {right, down} in twips
    std::vector<DataFile> unsaved;
    std::vector<int> fill;
    int pauses = 0;
    int bettings = 0;
    std::function<void()> on_pause;
    std::function<void()> on_betting;
};

// A game wired to the stand-ins, with its files in a fresh temporary folder.
struct Rig {
    explicit Rig(int players = 5, int level = 3, int speed = 2, int mode = 0);

    // Runs timer ticks until pred holds; fails the test after max ticks.
    bool run_until(const std::function<bool()>& pred, int max = 100000);
    // Runs the current draw through to the saved result.
    bool run_draw(int max = 200000);
    // Sets up a happening's start state for player p with the given columns
    // and enables the happening timer at start step s.
    void start_happening(int s, int p, const std::vector<int>& columns);

    TempFolder dir;
    const std::string& folder = dir.path;
    ManualTimers timers;
    ScriptedRandom rnd;
    RecordingSound sound;
    Ledger ledger;
    FakeShell shell;
    DataFiles files{folder};
    Game game{timers, rnd, sound, ledger, shell, files, happening_machine()};
};

} // namespace dmtest
