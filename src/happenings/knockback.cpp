#include "happenings/scripts.h"

namespace dm {

const StepTable knockback_steps = {};

} // namespace dm
