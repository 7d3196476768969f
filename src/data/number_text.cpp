/*
 * Writes an int as UTF-16 decimal digits after a one-character sign.
 */
#include "data/number_text.h"

namespace dm {

std::u16string number_text(int n) {
    // Zero takes the space too: 0 gives " 0", -7 gives "-7".
    std::u16string s = n >= 0 ? u" " : u"-";
    std::string digits = std::to_string(n < 0 ? -static_cast<long>(n) : n);
    for (char c : digits) s += static_cast<char16_t>(c);
    return s;
}

} // namespace dm
