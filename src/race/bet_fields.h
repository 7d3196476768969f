// Hot spots of the betting board picture (384 x 307), in pixels of the betting
// window's client area; all bounds inclusive.
#pragma once

namespace dm {

struct BetRect {
    int left, top, right, bottom;
    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

// Bet fields 1..23 (index field - 1): singles A..L, halves A~F and G~L,
// pairs AB..KL, quads A~D, E~H, I~L.
constexpr int kBetFieldCount = 23;
constexpr int kBetColumnLeft[6] = {34, 87, 140, 193, 246, 299};   // 51 wide each
constexpr int kBetRowUpper = 74, kBetRowLower = 127;              // circle rows, 51 high

constexpr BetRect single_rect(int player) {   // player 1..12
    return {kBetColumnLeft[(player - 1) / 2], (player % 2) ? kBetRowUpper : kBetRowLower,
            kBetColumnLeft[(player - 1) / 2] + 50, ((player % 2) ? kBetRowUpper : kBetRowLower) + 50};
}

constexpr BetRect kBetField[kBetFieldCount] = {
    single_rect(1), single_rect(2), single_rect(3), single_rect(4),
    single_rect(5), single_rect(6), single_rect(7), single_rect(8),
    single_rect(9), single_rect(10), single_rect(11), single_rect(12),
    {34, 47, 190, 71},  {193, 47, 394, 71},                        // 13 A~F, 14 G~L
    {34, 180, 84, 204}, {87, 180, 137, 204}, {140, 180, 190, 204},  // 15..17 AB CD EF
    {193, 180, 243, 204}, {246, 180, 296, 204}, {299, 180, 349, 204},  // 18..20 GH IJ KL
    {34, 207, 137, 231}, {140, 207, 243, 231}, {246, 207, 349, 231},   // 21..23
};

// Stake labels bet_b(0..22), one per field: top-left corners in twips (15 to
// the pixel), each 495 x 255 twips.
struct TwipsAt { int left, top; };
constexpr TwipsAt kStakeLabelAt[kBetFieldCount] = {
    {640, 1350}, {640, 2150}, {1440, 1350}, {1440, 2150}, {2240, 1350}, {2240, 2150},
    {3030, 1350}, {3030, 2150}, {3830, 1350}, {3830, 2150}, {4620, 1350}, {4620, 2150},
    {1440, 740}, {3820, 740},
    {640, 2745}, {1440, 2745}, {2240, 2745}, {3030, 2745}, {3830, 2745}, {4620, 2745},
    {1080, 3150}, {2640, 3150}, {4230, 3150},
};
constexpr int kStakeLabelW = 495, kStakeLabelH = 255;
constexpr BetRect stake_label_rect(int k) {   // in pixels
    return {kStakeLabelAt[k].left / 15, kStakeLabelAt[k].top / 15,
            kStakeLabelAt[k].left / 15 + kStakeLabelW / 15 - 1, kStakeLabelAt[k].top / 15 + kStakeLabelH / 15 - 1};
}

// A stake of up to two digits in the labels' bold 14.25 pt lies within this
// many pixels either side of its label's centre; the board's lettering keeps out.
constexpr int kStakeMiddleHalf = 12;

// The half field G~L is drawn only to the grid's right edge; its hot spot runs on.
constexpr int kBetGridLeft = 32, kBetGridRight = 352;
constexpr int kBetHalfDrawnRight = 349;

// Drawn buttons of the last row, hot spots (y 277..290).
constexpr BetRect kBetGo = {148, 277, 182, 290};
constexpr BetRect kBetEnd = {201, 277, 235, 290};
constexpr BetRect kBetData = {254, 277, 288, 290};
constexpr BetRect kBetMood = {307, 277, 341, 290};

// Stake buttons (transparent controls over the drawn + - +10 -10) and the wallet box.
constexpr BetRect kBetPlus1 = {32, 240, 80, 264};
constexpr BetRect kBetMinus1 = {88, 240, 136, 264};
constexpr BetRect kBetPlus10 = {32, 272, 80, 296};
constexpr BetRect kBetMinus10 = {88, 272, 136, 296};
constexpr BetRect kBetWallet = {254, 242, 342, 258};

} // namespace dm
