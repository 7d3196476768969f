// The step tables of the happening families.
#pragma once

#include "happenings/machine.h"

namespace dm {

class Game;

// The summoner's step that takes control back after a summoned happening.
constexpr int summoner_count = 125;
// The next step at the end of a happening a summoner can call: back to the
// summoner while it is counting (wk_o), else the end step.
int end_or_summoner(const Game& g);

extern const StepTable missile_steps;     // babylon, fire spirit, the two memnons
extern const StepTable knockback_steps;   // berserker, android, iron ball, wizard
extern const StepTable chance_steps;      // miracle egg, angel and devil, vampire
extern const StepTable scatter_steps;     // storm demon, pierrot, earth spirit
extern const StepTable two_player_steps;  // the two gate duels, transporter
extern const StepTable freezing_steps;    // medusa, mummy, darkness, reaper
extern const StepTable sweep_steps;       // ra, mirror, summoner, dark knight, fire breath

} // namespace dm
