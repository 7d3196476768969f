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

// Steps the scripts share.
void hap_intro(Game& g, int s);    // the people row cleared, the happening's figure at the player
void sum_intro(Game& g, int s);    // the same, keeping the row while a summoner counts
void other_player(Game& g);        // wk_p: a player other than cur_p
// A missile from column 16 at the current dragon: launch picks hit, pass or
// fly-by (steps h, h + 1, h + 2); a hit knocks it back k columns, a pass
// carries it k on; both go to step b. A blast of three frames ends at step n.
void shot_launch(Game& g, int h, int ms);
void shot_hit(Game& g, int m, int b, int ms, int k);
void shot_pass(Game& g, int m, int b, int ms, int k);
void shot_flyby(Game& g, int m, int n);
void shot_blast(Game& g, int n);

extern const StepTable missile_steps;     // babylon, fire spirit, the two memnons
extern const StepTable knockback_steps;   // berserker, android, iron ball, wizard
extern const StepTable chance_steps;      // miracle egg, angel and devil, vampire
extern const StepTable scatter_steps;     // storm demon, pierrot, earth spirit
extern const StepTable two_player_steps;  // the two gate duels, transporter
extern const StepTable freezing_steps;    // medusa, mummy, darkness, reaper
extern const StepTable sweep_steps;       // ra, mirror, summoner, dark knight, fire breath

} // namespace dm
