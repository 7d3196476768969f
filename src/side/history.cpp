#include "side/history.h"

namespace dm {

char recent_letter(int v) {
    // The character 64 + v. A value no draw writes, read from a damaged file,
    // keeps that rule while it gives a visible character.
    const int c = 64 + v;
    return c >= 0x20 && c <= 0x7e ? static_cast<char>(c) : '?';
}

History History::of(const SettingsRec& settings, const KakoRec& kako) {
    History h;
    const int n = settings.players;
    const bool counted = n >= 1 && n <= kRows;   // hit_count has columns 0 to 12 only

    h.shown_rows = n < 0 ? 0 : n > kRows ? kRows : n;
    // With no row shown (players 0), the window keeps the room of the first row.
    const int last = h.shown_rows > 0 ? h.shown_rows - 1 : 0;
    h.height = history_row_top(last) + 60;

    // Counts read from a file may be as large as 32767 each: the sum does not wrap.
    long total = 0;
    if (counted)
        for (int p = 1; p <= kRows; ++p) total += kako.hit_count(p, n);
    for (int p = 1; p <= kRows; ++p) {
        int w = 1;
        if (total != 0) {
            const double share = static_cast<double>(kako.hit_count(p, n)) / static_cast<double>(total);
            const double px = share * kFullBar;
            w = px < 1 ? 1 : static_cast<int>(px);
        }
        h.bar[p - 1] = w;
    }

    for (int i = 0; i < 10; ++i) {
        if (i) h.recent += ' ';
        h.recent += recent_letter(kako.recent[i]);
    }
    return h;
}

} // namespace dm
