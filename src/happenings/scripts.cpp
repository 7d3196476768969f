#include "happenings/scripts.h"

namespace dm {

std::vector<const StepTable*> script_families() {
    return {&missile_steps, &knockback_steps, &chance_steps, &scatter_steps, &two_player_steps,
            &freezing_steps, &sweep_steps};
}

} // namespace dm
