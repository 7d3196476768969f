/*
 * Runs the betting dialog as a thin layer over a BetBoard. A press on the picture goes through
 * press(), which asks the board for an action and carries it out; the stake buttons, the menu and
 * the game-over label call the board directly. The widgets hold no betting state of their own, so
 * a handler that changes the board and leaves the dialog open ends in show_board(). The dialog
 * closes through accept() after go, or after mood when the board asks for it, and through reject()
 * after end.
 */
#include "shell/betting_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include "art/art.h"
#include "engine/game.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/plain_dialog.h"
#include "shell/widgets.h"
#include "shell/window_frame.h"

namespace dm {

namespace {

constexpr int kClientW = 384, kClientH = 304;   // 5760 x 4560 twips
constexpr int kOffsetTwips = 1605;              // from the main window's top left

// The client area: shows the board picture and hands every press, of any
// button, to the window. The second press of a double-click is no press.
class BoardSurface : public QWidget {
public:
    BoardSurface(const QImage* picture, std::function<void(QPoint)> on_press, QWidget* parent)
        : QWidget(parent), picture_(picture), on_press_(std::move(on_press)) {
        // Qt no longer clears the background before a paint, so paintEvent has to fill the widget
        // itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, *picture_);
    }
    // The position is relative to this widget, so the height of the menu bar never shifts the hot
    // spots.
    void mousePressEvent(QMouseEvent* e) override { on_press_(e->position().toPoint()); }
    // Qt's default handler would pass a double-click on to mousePressEvent and so count it as
    // another press.
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }

private:
    const QImage* picture_;
    std::function<void(QPoint)> on_press_;
};

// A label that keeps the presses on it: they reach neither the board nor
// anything else.
class StillLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // A plain QLabel ignores a press, and Qt then offers it to the parent, here the board surface;
    // accepting it stops that.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
};

void transparent(QLabel* l) {
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
}

} // namespace

BettingWindow::BettingWindow(MainWindow& main)
    : QDialog(&main), main_(main), board_(main.game()), picture_(art::bet_board()) {
    setObjectName("rees");
    setWindowTitle("レース予想");
    setWindowIcon(QIcon(QPixmap::fromImage(art::icon(art::Icon::betting))));
    // Fixed single border, no control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    menu_ = new QMenuBar(this);
    menu_->setFont(jp_font(kGothic, 9));
    newg_ = menu_->addAction("ニューゲーム(&N)");
    newg_->setObjectName("newg");
    connect(newg_, &QAction::triggered, this, [this] {
        board_.new_game();
        show_board();
    });
    const int menu_h = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, kClientW, menu_h);

    // The surface keeps a pointer to picture_, not a copy, so the image must stay a member of this
    // window.
    surface_ = new BoardSurface(&picture_, [this](QPoint at) { press(at.x(), at.y()); }, this);
    surface_->setObjectName("client");
    surface_->setGeometry(0, menu_h, kClientW, kClientH);
    setFixedSize(kClientW, menu_h + kClientH);

    const QFont figures = jp_font(kGothic, 14.25, true);
    for (int k = 0; k < kBetFieldCount; ++k) {
        // The labels are children of the surface, so their twip positions count from the picture's
        // corner, below the menu bar.
        auto* l = new StillLabel("0", surface_);
        l->setObjectName(QString("bet_b(%1)").arg(k));
        l->setFont(figures);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        transparent(l);
        set_text_colour(l, Qt::white);
        l->setGeometry(tw(kStakeLabelAt[k].left, kStakeLabelAt[k].top, kStakeLabelW, kStakeLabelH));
        l->hide();
        bet_b_[k] = l;
    }
    label1_ = new StillLabel("0", surface_);
    label1_->setObjectName("Label1");
    label1_->setFont(figures);
    label1_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    transparent(label1_);
    set_text_colour(label1_, Qt::white);
    label1_->setGeometry(tw(3810, 3630, 1335, 255));

    auto* nogame = new Clickable<QLabel>(surface_);
    nogame->on_click = [this] {
        board_.click_nogame();
        show_board();
    };
    nogame_ = nogame;
    nogame_->setObjectName("nogame");
    nogame_->setText("ＧＡＭＥ　ＯＶＥＲ");
    nogame_->setFont(jp_font(kGothic, 26.25, true, true));
    nogame_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    transparent(nogame_);
    set_text_colour(nogame_, QColor(255, 0, 255));
    nogame_->setGeometry(tw(480, 1680, 4815, 495));
    nogame_->hide();

    const struct { const char* name; BetBoard::Stake stake; int left, top; } buttons[] = {
        {"p1", BetBoard::Stake::p1, 480, 3600},
        {"m1", BetBoard::Stake::m1, 1320, 3600},
        {"p10", BetBoard::Stake::p10, 480, 4080},
        {"m10", BetBoard::Stake::m10, 1320, 4080},
    };
    for (const auto& b : buttons) {
        auto* w = new Clickable<QLabel>(surface_);
        // The stake is captured by value because b and the table are gone once the constructor
        // returns.
        w->on_click = [this, s = b.stake] {
            board_.stake(s);
            show_board();
        };
        w->setObjectName(b.name);
        transparent(w);
        w->setGeometry(tw(b.left, b.top, 735, 375));
        // The enum value is the array index, so the Stake values must stay within 0 to 3;
        // stake_button() looks them up the same way.
        buttons_[static_cast<int>(b.stake)] = w;
    }

    // The load: placed from the main window, the lock and the wallet shown.
    const QPoint at = outer_rect(&main).topLeft();
    // 1605 twips are 107 pixels at 96 dpi; the conversion follows the screen's real dpi, unlike
    // tw().
    move(at + twips_to_pixels(kOffsetTwips, kOffsetTwips));
    show_board();
}

void BettingWindow::show_board() {
    for (int k = 0; k < kBetFieldCount; ++k) {
        const BetBoard::Label& s = board_.label(k);
        bet_b_[k]->setText(QString::fromStdU16String(s.caption));
        // Set on each refresh in both cases, since a label that was red would otherwise stay red.
        set_text_colour(bet_b_[k], s.red ? QColor(255, 0, 0) : QColor(Qt::white));
        bet_b_[k]->setVisible(s.shown);
    }
    label1_->setText(QString::fromStdU16String(board_.wallet()));
    nogame_->setVisible(board_.nogame());
}

void BettingWindow::press(int x, int y) {
    // Data and none fall through to the refresh at the end; the other actions return, having
    // closed the dialog or refreshed it in mood().
    switch (board_.press(x, y)) {
    case BetBoard::Action::mood:
        mood();
        return;
    case BetBoard::Action::data:
        if (run_history) run_history();
        break;
    case BetBoard::Action::end:
        // The main window's unload saves the settings and ends the program;
        // the wallet since the last finished race is not saved.
        main_.close();
        reject();
        return;
    case BetBoard::Action::go:
        go();
        return;
    case BetBoard::Action::none:
        break;
    }
    show_board();
}

void BettingWindow::go() {
    board_.go();
    const Game& g = main_.game();
    // Payouts are numbered from 1 and the name boxes from 0, so box 0 shows payout[1]. They are
    // read only after board_.go() has run.
    for (int k = 0; k < kMaxPlayers; ++k)
        main_.name_box(k)->setEditText(QString::fromStdU16String(number_text(g.payout[k + 1])));
    accept();
}

void BettingWindow::mood() {
    // The player count is taken before the settings open, because they can change it; the board is
    // then handed the count from before.
    const int rows = main_.game().players();
    if (run_settings) run_settings();
    if (board_.settings_closed(rows)) {
        accept();
        return;
    }
    show_board();
}

void BettingWindow::keyPressEvent(QKeyEvent* e) {
    // Passed on, Escape would make QDialog reject and close the window.
    if (is_dismiss_key(e)) e->accept();   // no way out but GO, MOOD and END
    else QDialog::keyPressEvent(e);
}

void BettingWindow::closeEvent(QCloseEvent* e) {
    // No close box: the window system's close request is refused; the
    // program's own end still closes it.
    if (e->spontaneous()) {
        // Events from the window system are spontaneous, while those caused by a close() call in
        // the program are not and go on to QDialog.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

} // namespace dm
