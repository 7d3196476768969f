// Cost of one race tick, one gauge tick and one slot tick with twelve players,
// on the real main window and its retained pictures (offscreen).
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

#include "happenings/machine.h"
#include "shell/fonts.h"
#include "shell/main_window.h"

using namespace dm;

namespace {

// The window is built on the first call and shared by all three benchmarks, so state one of them
// leaves behind is seen by the next. The first call must come after main has created the
// QApplication.
MainWindow* window() {
    static MainWindow* w = [] {
        static std::string dir = [] {
            // mkdtemp overwrites the X characters in place, so this must be a writable array and
            // not a pointer to a literal.
            char t[] = "/tmp/dmbench.XXXXXX";
            return std::string(mkdtemp(t));
        }();
        SettingsRec s = SettingsRec::fresh();
        s.players = 12;
        s.hap_level = 5;
        // The settings must be on disk before the window is constructed on the same folder.
        DataFiles(dir).write_settings(s);
        auto* mw = new MainWindow(0, QString::fromStdString(dir));
        mw->show();
        return mw;
    }();
    return w;
}

// Times one tick; `setup` puts the state back between ticks, untimed.
template <class Setup, class Tick>
void time_ticks(benchmark::State& state, Setup setup, Tick tick) {
    // Fetched ahead of the loop, so building the window is never timed.
    Game& g = window()->game();
    for (auto _ : state) {
        state.PauseTiming();
        setup(g);
        state.ResumeTiming();
        tick(g);
    }
    // Ticks can switch timers on, so all are switched off before the next benchmark.
    for (int t = 0; t < kTimerCount; ++t) g.timers().set_enabled(static_cast<TimerId>(t), false);
}

void BM_RaceTick(benchmark::State& state) {
    time_ticks(state, [](Game& g) {
        g.draw_st = st_running;
        g.gauge = 10;
        // Spreads the players over columns 3 to 7: player 4 stands on 7, player 5 on 3.
        for (int p = 1; p <= 12; ++p) g.kai_pos[p] = 3 + p % 5;
    }, [](Game& g) { g.kai_tick(); });
}

void BM_GaugeTick(benchmark::State& state) {
    time_ticks(state, [](Game& g) {
        // The fill heads for gauge * 4, here 400, so from 100 each timed tick is a step still on
        // its way.
        g.ber_mode = 1;
        g.fill_w = 100;
        g.gauge = 100;
    }, [](Game& g) { g.ber_tick(); });
}

void BM_SlotTick(benchmark::State& state) {
    time_ticks(state, [](Game& g) {
        g.slot_st = 3;
        g.wk_o = 20;
        g.wk_n = 0;
        g.wk_p = 7;
    }, [](Game& g) { slot_tick(g); });
}

} // namespace

BENCHMARK(BM_RaceTick);
BENCHMARK(BM_GaugeTick);
BENCHMARK(BM_SlotTick);

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform when constructed. A value already in
    // the environment wins.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    install_font_substitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
