// Picture numbers of the three sheets. Sprite n of mast_g lies at
// ((n mod 12) * 32, (n div 12) * 32); player p's sprite of a group is base + p - 1.
#pragma once

namespace dm {

constexpr int kCell = 32;            // board cell, pixels
constexpr int kSheetCols = 12;       // sprites per sheet row
constexpr int kSprites = 216;        // 384 x 576 sprite sheet
constexpr int kColumns = 15;         // board columns
constexpr int kMaxPlayers = 12;

// Player groups (rows 0 to 7, 16 and 17 of mast_g).
constexpr int spr_dragon = 0;        // walk frame 1; 12 frame 2; 24 frame 3
constexpr int spr_walk2 = 12;
constexpr int spr_walk3 = 24;
constexpr int spr_person = 36;       // person lettered A to L
constexpr int spr_crossed = 48;      // person crossed out
constexpr int spr_letter = 60;       // letter tile
constexpr int spr_skull = 72;        // skull tile
constexpr int spr_heart = 84;        // heart tile
constexpr int spr_burn1 = 192;       // burning dragon, frame 1
constexpr int spr_burn2 = 204;       // burning dragon, frame 2

constexpr int spr_empty = 107;       // black cell with its frame
constexpr int spr_shadow = 184;      // dragon in darkness

// The magic circle of the gate duels and the summoner: the ring, tilted flat,
// seen edge-on, and the pillar of light rising from it.
constexpr int spr_circle = 170, spr_circle_flat = 171, spr_circle_edge = 172, spr_pillar = 173;

// Row strips of mast_lg (480 x 32 each).
constexpr int strip_empty = 0;
constexpr int strip_light = 1;
constexpr int strip_mirror = 2;
constexpr int kStrips = 10;

// Reel symbols of hmo (93 x 26 each).
constexpr int kReelW = 93;
constexpr int kReelH = 26;
constexpr int kReelSymbols = 23;
constexpr int sym_quest = 18;

// The player colours A to L.
struct Rgb { unsigned char r, g, b; };
constexpr Rgb kPlayerColour[kMaxPlayers] = {
    {255, 0, 0},   {0, 0, 255},   {0, 160, 0},   {255, 0, 255},
    {255, 255, 0}, {0, 255, 255}, {128, 0, 0},   {0, 0, 128},
    {0, 100, 0},   {128, 0, 128}, {128, 128, 0}, {0, 128, 128},
};

} // namespace dm
