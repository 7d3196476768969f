#include "happenings/scripts.h"

#include "engine/game.h"

namespace dm {

int end_or_summoner(const Game& g) { return g.wk_o != 0 ? summoner_count : step_end; }

std::vector<const StepTable*> script_families() {
    return {&missile_steps, &knockback_steps, &chance_steps, &scatter_steps, &two_player_steps,
            &freezing_steps, &sweep_steps};
}

} // namespace dm
