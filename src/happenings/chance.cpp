#include "happenings/scripts.h"

namespace dm {

const StepTable chance_steps = {};

} // namespace dm
