// The race game's betting window: the betting board picture with its hot
// spots, the stake and wallet labels, the four transparent stake buttons, the
// GAME OVER lock and the new-game menu. The rules live in race/betting.h; this
// window turns presses and clicks into its calls and shows what it left.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

#include "race/betting.h"

class QAction;
class QLabel;
class QMenuBar;

namespace dm {

class MainWindow;

class BettingWindow : public QDialog {
    Q_OBJECT
public:
    explicit BettingWindow(MainWindow& main);

    BetBoard& board() { return board_; }
    QWidget* surface() const { return surface_; }   // the client area below the menu bar
    QLabel* stake_label(int k) const { return bet_b_[k]; }
    QLabel* wallet_label() const { return label1_; }
    QLabel* game_over() const { return nogame_; }
    QWidget* stake_button(BetBoard::Stake s) const { return buttons_[static_cast<int>(s)]; }
    QAction* new_game_action() const { return newg_; }

    // What MOOD and DATA open, modally.
    std::function<void()> run_settings;
    std::function<void()> run_history;

    void press(int x, int y);   // a press of any button on the surface

protected:
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    void go();
    void mood();
    void show_board();

    MainWindow& main_;
    BetBoard board_;
    QImage picture_;
    QMenuBar* menu_ = nullptr;
    QWidget* surface_ = nullptr;
    QLabel* bet_b_[kBetFieldCount] = {};
    QLabel* label1_ = nullptr;
    QLabel* nogame_ = nullptr;
    QWidget* buttons_[4] = {};
    QAction* newg_ = nullptr;
};

} // namespace dm
