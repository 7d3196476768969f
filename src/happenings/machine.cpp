/*
 * Indexes the step tables by step number and, on each tick, runs the step that hap_step names.
 * Steps choose their successor by setting hap_step, until step_end stops this timer and starts
 * another. The index is built once, when the single Machine is constructed.
 */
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
            // Points into the table itself, so the tables must outlive the index and never be
            // resized.
            index[d.step] = &d;
        }
    return index;
}

const StepDef* const* step_index() {
    static const StepIndex index = index_steps(script_families());
    return index.data();
}

// Step 28 goes back to 25; a step outside every happening, such as 78, comes back unchanged.
int restart_step(int s) {
    const Happening* h = happening_of_step(s);
    return h ? h->first_step : s;
}

void hap_tick(Game& g) {
    TimerBank& timers = g.timers();
    // Tested before the range check, which would otherwise swallow step_end and leave the timer
    // running.
    if (g.hap_step == step_end) {
        timers.set_enabled(hap_move, false);
        if (g.wk_o < fin_burnt) {
            g.hito(1);
            timers.set_enabled(haphap, true);
        } else {
            if (g.wk_o == fin_past) g.hito(1);
            timers.set_enabled(kai_move, true);
        }
        return;
    }
    if (g.hap_step < 0 || g.hap_step >= step_end) return;
    if (const StepDef* d = step_index()[g.hap_step]) d->run(g);
}

namespace {
class Machine final : public Happenings {
public:
    // The tables are checked when the first game is built, not at its first happening.
    Machine() { step_index(); }
    // The dm:: is needed: the bare name would find this member and call itself without end.
    void slot_tick(Game& g) override { dm::slot_tick(g); }
    void hap_tick(Game& g) override { dm::hap_tick(g); }
    int restart_step(int s) const override { return dm::restart_step(s); }
};
} // namespace

Happenings& happening_machine() {
    static Machine machine;
    return machine;
}

} // namespace dm
