// Every happening played through on the stand-ins: from every start column of
// its subject, with every number of players. Tests that look at what the
// scripts do as a whole (where the dragons end, which pictures they paint,
// which sounds they play) share this one walk.
#pragma once

#include <functional>

#include "happenings/catalogue.h"
#include "support/fakes.h"

namespace dmtest {

struct HappeningRun {
    const dm::Happening& happening;
    int players;
    int column;    // the subject's start column
    int subject;   // the subject's player
    Rig& rig;
    int ticks;     // timer ticks so far
};

// For each run: starts the happening at its start step and fires the board
// timers until the happening timer stops or max_ticks have passed, calling
// each_tick after every tick and at_end once the run stops, inside a trace
// that names the run. The subject moves down the rows with its column; the
// other dragons spread over the board, the start column and column 15
// included. Stops at the first fatal failure.
void walk_every_happening(int max_ticks, const std::function<void(HappeningRun&)>& each_tick,
                          const std::function<void(HappeningRun&)>& at_end);

} // namespace dmtest
