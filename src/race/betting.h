// The betting window's rules, without its widgets: stakes on the 23 bet
// fields, the wallet, the payouts that GO fixes, GAME OVER and new game.
// One BetBoard lives for one opening of the window; the pick, the payouts and
// the wallet belong to the game and outlast it.
#pragma once

#include <array>
#include <string>

#include "race/bet_fields.h"

namespace dm {

class Game;

// Kinds of bet field and their multipliers.
constexpr int kSingleTimes = 12, kHalfTimes = 2, kPairTimes = 6, kQuadTimes = 3;
constexpr int kNewWallet = 50;
constexpr int kMaxValue = 32767;   // top of the signed 16-bit values

// The bet field under (x, y), 1 to 23, or 0 for none.
int bet_field_at(int x, int y);

// The four fields that pay for player p (1 to 12).
struct PlayerFields { int single, half, pair, quad; };
constexpr PlayerFields player_fields(int p) {
    return {p, p <= 6 ? 13 : 14, 15 + (p - 1) / 2, 21 + (p - 1) / 4};
}

// The rows of the bet fields: a press anywhere across them refreshes the stake labels.
constexpr int kFieldRowsTop = 47, kFieldRowsBottom = 231;

class BetBoard {
public:
    enum class Action { none, mood, data, end, go };
    enum class Stake { p1, m1, p10, m10 };

    // A stake label bet_b(k) as the window shows it.
    struct Label {
        bool shown = false;
        bool red = false;
        std::u16string caption = u"0";
    };

    // The load: GAME OVER when the wallet is empty, no stakes, the wallet shown.
    explicit BetBoard(Game& g);

    // A press of any mouse button on the board at (x, y): picks a field,
    // refreshes the stake labels, or names the drawn button to run.
    Action press(int x, int y);
    // One of the four stake buttons; does nothing when it cannot make its whole step.
    void stake(Stake s);
    // GO: fixes the payouts of all twelve players.
    void go();
    // After the settings dialog run by MOOD, with the board's rows before it.
    // Returns true when the window closes (the mode has left the race game).
    bool settings_closed(int rows_before);
    void click_nogame();   // wallet 50, lock lifted
    void new_game();       // wallet 50; lock and stakes stay

    int bet(int field) const { return bets_[field]; }
    const Label& label(int k) const { return labels_[k]; }
    bool nogame() const { return nogame_; }
    const std::u16string& wallet() const { return wallet_; }

private:
    void refresh_labels();
    void show_wallet();

    Game& g_;
    std::array<int, kBetFieldCount + 1> bets_{};
    std::array<Label, kBetFieldCount> labels_{};
    bool nogame_ = false;
    std::u16string wallet_ = u"0";
};

// The race command: stops the board, sets twelve players at the highest
// happening level in the race game, and lays the board out (which opens the
// betting window).
void race_command(Game& g);

} // namespace dm
