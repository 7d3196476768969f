#include "race/betting.h"

#include "engine/game.h"

namespace dm {

int bet_field_at(int x, int y) {
    for (int k = 0; k < kBetFieldCount; ++k)
        if (kBetField[k].contains(x, y)) return k + 1;
    return 0;
}

BetBoard::BetBoard(Game& g) : g_(g) {
    if (g_.kako.money <= 0) nogame_ = true;
    show_wallet();
}

void BetBoard::show_wallet() { wallet_ = number_text(g_.kako.money); }

BetBoard::Action BetBoard::press(int x, int y) {
    if (nogame_) return Action::none;
    if (const int f = bet_field_at(x, y)) g_.bet_sel = f;
    if (y >= kFieldRowsTop && y <= kFieldRowsBottom) refresh_labels();
    if (kBetMood.contains(x, y)) return Action::mood;
    if (kBetData.contains(x, y)) return Action::data;
    if (kBetEnd.contains(x, y)) return Action::end;
    if (kBetGo.contains(x, y)) return Action::go;
    return Action::none;
}

void BetBoard::refresh_labels() {
    for (int k = 0; k < kBetFieldCount; ++k) {
        labels_[k].red = false;
        labels_[k].shown = bets_[k + 1] > 0;
    }
    if (g_.bet_sel >= 1 && g_.bet_sel <= kBetFieldCount) {
        labels_[g_.bet_sel - 1].shown = true;
        labels_[g_.bet_sel - 1].red = true;
    }
}

void BetBoard::stake(Stake s) {
    const int f = g_.bet_sel;
    if (nogame_ || f < 1 || f > kBetFieldCount) return;
    const int money = g_.kako.money;
    const int step = (s == Stake::p1 || s == Stake::m1) ? 1 : 10;
    const bool placing = s == Stake::p1 || s == Stake::p10;
    // A step needs the whole amount on the side it comes from; neither side
    // may pass the top of its 16-bit range (a refilled wallet can lift the
    // sum of wallet and stakes above it).
    if (placing ? (money < step || bets_[f] > kMaxValue - step)
                : (bets_[f] < step || money > kMaxValue - step))
        return;
    bets_[f] += placing ? step : -step;
    g_.kako.money = static_cast<i16>(money + (placing ? -step : step));
    labels_[f - 1].caption = number_text(bets_[f]);
    show_wallet();
}

void BetBoard::go() {
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const PlayerFields f = player_fields(p);
        const int sum = bets_[f.single] * kSingleTimes + bets_[f.half] * kHalfTimes +
                        bets_[f.pair] * kPairTimes + bets_[f.quad] * kQuadTimes;
        // A payout past the 16-bit range is held at its top.
        g_.payout[p] = sum > kMaxValue ? kMaxValue : sum;
    }
}

bool BetBoard::settings_closed(int rows_before) {
    if (g_.settings.mode != 2) {
        g_.syoki_g();
        return true;
    }
    // The dialog's close raises the race game to twelve players; a shorter
    // board is laid out again so that the race shows every dragon.
    if (g_.players() != rows_before) g_.lay_out();
    return false;
}

void BetBoard::click_nogame() {
    if (!nogame_) return;
    g_.kako.money = kNewWallet;
    nogame_ = false;
    show_wallet();
}

void BetBoard::new_game() {
    g_.kako.money = kNewWallet;
    show_wallet();
}

void race_command(Game& g) {
    g.stop_timers();
    g.settings.players = kMaxPlayers;
    g.settings.hap_level = 5;
    g.settings.mode = 2;
    g.syoki_g();
}

} // namespace dm
