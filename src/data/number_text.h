// Numbers as the windows show them.
#pragma once

#include <string>

namespace dm {

// One leading blank when not negative (" 5"), a minus sign otherwise ("-5").
std::u16string number_text(int n);

} // namespace dm
