// What the history window shows: each player's share of the first arrivals
// counted for the number of players now set, as bar widths, and the players
// of the last ten first arrivals as letters, newest first.
#pragma once

#include <array>
#include <string>

#include "data/records.h"

namespace dm {

struct History {
    static constexpr int kRows = 12;
    static constexpr int kFullBar = 300;   // pixels for a share of 100 %

    std::array<int, kRows> bar{};   // width of each player's bar, 1 to 300
    std::string recent;             // "L A C @ @ @ @ @ @ @"
    int shown_rows = 0;             // rows of the players in play
    int height = 0;                 // outer height of the window, pixels

    // Computed once, from the records as they stand.
    static History of(const SettingsRec& settings, const KakoRec& kako);
};

// Bar colours of the rows A to L, and whether the letter on the bar is white
// (on the six dark colours) rather than black.
struct BarColour { unsigned char r, g, b; bool white_letter; };
constexpr BarColour kBarColour[History::kRows] = {
    {255, 0, 0, false},   {0, 0, 255, false},   {0, 255, 0, false},   {255, 0, 255, false},
    {255, 255, 0, false}, {0, 255, 255, false}, {128, 0, 0, true},    {0, 0, 128, true},
    {0, 128, 0, true},    {128, 0, 128, true},  {128, 128, 0, true},  {0, 128, 128, true},
};

// Top of player row i (0 to 11) in the window's client area, pixels.
constexpr int history_row_top(int i) { return (840 + 360 * i) / 15; }

// The letter a recent entry shows: "A" to "L" for a player, "@" for none.
char recent_letter(int v);

} // namespace dm
