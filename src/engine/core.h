// Interfaces between the deterministic game core and whatever drives it:
// the board timers, the random source, the sound call, the painted surfaces
// and the few window effects the core asks for. The Qt shell implements them
// for the real program; the tests implement them with a manual clock, a
// scripted random source, a recording sound and a cell ledger.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dm {

// The designed platform's timer period. A timer interval below it ran at this
// period there, and runs at it here, so the animations keep their designed look.
constexpr int kTimerPeriodMs = 55;

// The four board timers of the main window.
enum TimerId : int { haphap = 0, tim_ber = 1, hap_move = 2, kai_move = 3 };
constexpr int kTimerCount = 4;

// Millisecond timers that repeat while enabled. Enabling a timer starts its
// countdown; enabling an enabled timer changes nothing; setting the interval
// of an enabled timer starts its countdown again.
class TimerBank {
public:
    using Handler = std::function<void(TimerId)>;
    virtual ~TimerBank() = default;
    virtual void set_enabled(TimerId t, bool on) = 0;
    virtual bool enabled(TimerId t) const = 0;
    virtual void set_interval(TimerId t, int ms) = 0;
    virtual int interval(TimerId t) const = 0;
    void set_handler(Handler h) { handler_ = std::move(h); }

protected:
    void fire(TimerId t) { if (handler_) handler_(t); }

private:
    Handler handler_;
};

// Uniform random numbers in [0, 1). below(n) is the integer part of a draw
// times n. reseed() mixes the clock into the state and advances it, so a draw
// right after a reseed is new even when the clock has not moved.
class Random {
public:
    virtual ~Random() = default;
    virtual double uniform() = 0;
    virtual void reseed() = 0;
    virtual int below(int n) { return static_cast<int>(uniform() * n); }
};

// Plays a sound effect by its bare name ("01" ... "09"), asynchronously.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const std::string& name) = 0;
};

// The retained pictures of the board and the hidden sheets they copy from.
enum class Surface { main_g, kai_g, hito_g, slot };
enum class Sheet { mast_g, mast_lg, hmo };

// An opaque rectangle copy from a sheet into a surface, clipped to both.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void copy(Surface dst, int dx, int dy, Sheet src, int sx, int sy, int w, int h) = 0;
};

// What the board layout sets on the window besides its pictures.
struct Layout {
    int players = 5;          // board rows shown
    bool show_bar = true;     // gauge and its label
    bool show_slot = true;    // slot box
    std::u16string caption;   // window caption
};

// The three data files.
enum class DataFile { user = 0, name = 1, kako = 2 };

// Window effects the core asks of its host.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void set_busy(bool) {}                  // hourglass pointer
    virtual void apply_layout(const Layout&) {}     // heights, name boxes, strip, caption
    virtual void set_fill_width(int) {}             // the gauge fill hap_red
    virtual void run_pause() {}                     // the pause window, modal
    virtual void run_betting() {}                   // the betting window, modal
    virtual void move_window_by(int, int) {}        // the main window, right and down, in twips
    virtual void file_not_saved(DataFile) {}        // a failed write, once per file and run
};

} // namespace dm
