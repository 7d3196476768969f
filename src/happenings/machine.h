// The happening machine: the happening timer runs the one step that hap_step
// names, one step per tick. Each family of happenings lists its steps in a
// table of its own (one file per family); the registry collects the tables.
// The slot timer draws the next happening.
#pragma once

#include <vector>

namespace dm {

class Game;
class Happenings;

struct StepDef {
    int step;
    void (*run)(Game&);
};
using StepTable = std::vector<StepDef>;

// Step number -> step (nullptr where there is none), for 0 to step_end - 1.
using StepIndex = std::vector<const StepDef*>;
const StepDef* const* step_index();

// The index of the given tables. A step number that two rows define, in one
// table or across two, or one outside 0 to step_end - 1, is refused with a
// std::logic_error naming it: no row may silently replace another.
StepIndex index_steps(const std::vector<const StepTable*>& families);

// The step a hand-over starts from: a step in the middle of a happening
// (left there when a draw was abandoned) goes back to that happening's start.
int restart_step(int s);

// The script families (scripts.cpp lists them).
std::vector<const StepTable*> script_families();

// One tick of the happening timer: the step hap_step names, or at the end
// step the hand-back to the slot or the dragons.
void hap_tick(Game& g);
// One tick of the slot timer: the draw of the next happening and its reel.
void slot_tick(Game& g);

// The slot and the happenings as the game runs them.
Happenings& happening_machine();

} // namespace dm
