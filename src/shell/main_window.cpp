#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <functional>
#include <utility>

#include "shell/file_message.h"
#include "shell/fonts.h"
#include "shell/widgets.h"
#include "shell/window_frame.h"
#include "art/art.h"
#include "shell/about_box.h"
#include "shell/history_window.h"
#include "shell/pause_window.h"
#include "shell/settings_dialog.h"
#include "shell/betting_window.h"
#include "race/betting.h"
#include "happenings/machine.h"

namespace dm {

namespace {

constexpr int kBoardTop = 40;       // pixels, below the menu bar
constexpr int kStripGap = 7;        // board bottom to the bottom strip
constexpr int kBelowBoard = 98;     // board bottom to the window's outer bottom
constexpr int kOuterWidth = 10290 / 15;

// "       Ａ" ... "       Ｌ"; row I has eight blanks.
QString row_letter(int k) {
    QString s(k == 8 ? 8 : 7, QChar(' '));
    return s + QChar(0xFF21 + k);
}

i16 to_twips(double px, double tpp) {
    const double t = std::nearbyint(px * tpp);   // halves to even
    return static_cast<i16>(t > 32767 ? 32767 : t < -32768 ? -32768 : t);
}

// Whether a window with this outer rectangle shows enough of its top strip on
// some screen to be seen and dragged.
bool top_strip_shown(const QRect& outer) {
    const QRect strip(outer.topLeft(), QSize(outer.width(), 20));
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect seen = strip.intersected(s->geometry());
        if (seen.width() >= 100 && seen.height() >= 20) return true;
    }
    return false;
}

// An icon picture button of the holder.
class PictureButton : public Clickable<QWidget> {
public:
    PictureButton(const QImage& icon, QWidget* parent) : Clickable<QWidget>(parent), icon_(icon) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(rect(), icon_);
    }

private:
    QImage icon_;
};

} // namespace

MainWindow::MainWindow(int mode, const QString& folder, QWidget* parent)
    : QMainWindow(parent), files_(folder.toStdString()), folder_(folder), help_(new HelpCommand(this, folder)) {
    game_ = std::make_unique<Game>(timers_, random_, sound_, canvas_, *this, files_, happening_machine());
    Game& g = *game_;
    setObjectName("Form1");
    setWindowIcon(QIcon(QPixmap::fromImage(art::icon(art::Icon::program))));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    build_menus();
    build_controls();
    resize(kOuterWidth, 7275 / 15);

    // The load, in order.
    g.slot_st = 1;
    set_busy(true);
    g.settings.mode = static_cast<i16>(mode);
    const bool fresh = g.load_files();
    // A new settings record, or a place no screen shows (a display since
    // unplugged, a hand-made file), opens the window centred on the screen.
    if (fresh || !top_strip_shown(QRect(stored_place(), QSize(kOuterWidth, designed_height())))) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int w = kOuterWidth, h = designed_height();
        g.settings.win_left = to_twips(screen.x() + screen.width() / 2.0 - w / 2.0, twips_per_pixel_x());
        g.settings.win_top = to_twips(screen.y() + screen.height() / 2.0 - h / 2.0, twips_per_pixel_y());
    }
    place_ = stored_place();
    move(place_);
    set_planned_outer_rect(this, QRect(place_, QSize(kOuterWidth, designed_height())));
    fill_name_lists();
    set_busy(false);
}

bool MainWindow::load() {
    // The first layout, which in the race game holds the betting window open:
    // not in the constructor, so that END there unloads a finished window and
    // the start chooser then shows nothing.
    set_busy(true);
    game_->first_paint();
    game_->syoki_g();
    set_busy(false);
    return !unloading_;
}

MainWindow::~MainWindow() { game_->stop_timers(); }

// A window opened from a menu opens once the menu has closed, so the menu bar
// does not stay highlighted behind it.
void MainWindow::after_menu(std::function<void()> command) {
    QTimer::singleShot(0, this, std::move(command));
}

void MainWindow::build_menus() {
    QMenuBar* bar = menuBar();
    bar->setFont(jp_font(kGothic, 9));
    QMenu* tyu = bar->addMenu("抽選(&T)");
    tyu->setObjectName("m_tyu");
    QMenu* help = nullptr;
    // Items in menu order; a null command is a command still to come.
    const struct Item {
        QMenu** menu;   // nullptr: directly on the menu bar
        const char* name;
        const char* caption;
        std::function<void()> command;
    } items[] = {
        {&tyu, "m_sta", "開始(&S)", [this] { game_->m_sta(); }},
        {&tyu, "m_mor", "再抽選(&M)", [this] { game_->m_mor(); }},
        {&tyu, "m_d1", "-", {}},
        {&tyu, "m_race", "レース(&R)", [this] { after_menu([this] { race_command(*game_); }); }},
        {&tyu, "m_d2", "-", {}},
        {&tyu, "m_end", "終了(&E)", [this] { close(); }},
        {nullptr, "m_setset", "設定(&S)", [this] { after_menu([this] { settings_command(); }); }},
        {nullptr, "m_data", "データ(&D)", [this] { after_menu([this] { open_history(); }); }},
        {nullptr, "m_help", nullptr, {}},
        {&help, "gover", "バージョン情報", [this] { after_menu([this] { open_about(); }); }},
        {&help, "dam5", "-", {}},
        {&help, "setu", "ドルメキプログラムについて", [this] { after_menu([this] { open_help(); }); }},
    };
    for (const Item& it : items) {
        if (!it.caption) {
            help = bar->addMenu("ヘルプ(&H)");
            help->setObjectName(it.name);
            continue;
        }
        QAction* a = nullptr;
        if (QString(it.caption) == "-") a = (*it.menu)->addSeparator();
        else if (it.menu) a = (*it.menu)->addAction(QString::fromUtf8(it.caption));
        else a = bar->addAction(QString::fromUtf8(it.caption));
        a->setObjectName(it.name);
        if (it.command) connect(a, &QAction::triggered, this, it.command);
        else if (!a->isSeparator()) a->setEnabled(false);
    }
}

void MainWindow::build_controls() {
    auto* c = new QWidget(this);
    c->setObjectName("client");
    setCentralWidget(c);
    QPalette pal = c->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    c->setPalette(pal);
    c->setAutoFillBackground(true);

    const QFont header = jp_font(kGothic, 12);
    const QFont small = jp_font(kGothic, 8.25);
    for (int k = 1; k <= 15; ++k)
        make_label(c, QString::number(k), tw(840 + 480 * (k - 1), 240, 480, 255), header)
            ->setObjectName(QString("Label%1").arg(k));
    make_label(c, "START", tw(270, 360, 480, 135), small)->setObjectName("Label16");
    make_label(c, "END", tw(8160, 360, 480, 135), small)->setObjectName("Label17");
    make_label(c, "NAME", tw(8760, 360, 1095, 135), small)->setObjectName("Label18");

    kai_g_ = new PictureBox(&canvas_.image(Surface::kai_g), c);
    kai_g_->setObjectName("kai_g");
    main_g_ = new PictureBox(&canvas_.image(Surface::main_g), c);
    main_g_->setObjectName("main_g");
    hito_g_ = new PictureBox(&canvas_.image(Surface::hito_g), c);
    hito_g_->setObjectName("hito_g");
    kai_g_->setGeometry(240 / 15, kBoardTop, 36, 4);
    main_g_->setGeometry(840 / 15, kBoardTop, 484, 4);
    hito_g_->setGeometry(8160 / 15, kBoardTop, 36, 4);
    canvas_.attach(Surface::kai_g, kai_g_, kai_g_->inner());
    canvas_.attach(Surface::main_g, main_g_, main_g_->inner());
    canvas_.attach(Surface::hito_g, hito_g_, hito_g_->inner());
    main_g_->setFocusPolicy(Qt::ClickFocus);
    connect(main_g_, &PictureBox::clicked, this, [this] { game_->board_click(); });

    for (int k = 0; k < 12; ++k) {
        auto* box = new NameBox(c);
        box->setObjectName(QString("p_name(%1)").arg(k));
        box->setFont(jp_font(kGothic, 9));
        box->setGeometry(tw(8760, 720 + 480 * k, 1335, 300));
        names_[k] = box;
    }

    label19_ = make_label(c, "HAPNING", tw(240, 0, 735, 255), small);
    label19_->setObjectName("Label19");
    hap_bar_ = new GaugeBar(c);
    hap_bar_->setObjectName("hap_bar");
    hap_bar_->setGeometry(tw(1110, 0, 6075, 465));
    slot_ = new PictureBox(&canvas_.image(Surface::slot), c);
    slot_->setObjectName("slot");
    slot_->setGeometry(tw(7245, 0, 1470, 465));
    canvas_.attach(Surface::slot, slot_, slot_->inner());

    picture1_ = new QWidget(c);
    picture1_->setObjectName("Picture1");
    picture1_->setGeometry(tw(8760, 0, 1335, 465));
    const struct { const char* name; art::Icon icon; int x; std::function<void()> command; } buttons[] = {
        {"Picture2", art::Icon::chart, 60, [this] { open_history(); }},
        {"Picture3", art::Icon::gauge, 480, [this] { settings_command(); }},
        {"Picture4", art::Icon::sign, 870, [this] { race_command(*game_); }},
    };
    for (const auto& b : buttons) {
        auto* w = new PictureButton(art::icon_small(b.icon), picture1_);
        w->setObjectName(b.name);
        w->setGeometry(tw(b.x, 45, 315, 315));
        w->on_click = b.command;
    }

    // Frame1: only its lower edge shows, an etched line under the menu bar.
    auto* frame = new QFrame(c);
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(0, 0, kOuterWidth, 2);
}

QWidget* MainWindow::board_widget() const { return main_g_; }

QWidget* MainWindow::widget(const char* name) const {
    return findChild<QWidget*>(QString::fromLatin1(name));
}

int MainWindow::designed_height() const {
    // Board height + board top + 98 pixels: 206 for 2 players, 526 for 12.
    return game_->players() * 32 + 4 + kBoardTop + kBelowBoard;
}

QPoint MainWindow::stored_place() const {
    return twips_to_pixels(game_->settings.win_left, game_->settings.win_top);
}

void MainWindow::fill_name_lists() {
    const NameRec& n = game_->names;
    for (QComboBox* box : names_) {
        box->clear();
        for (int i = 0; i < n.name_count; ++i)
            box->addItem(QString::fromStdU16String(n.shown(i)));
        box->setEditText(QString());   // adding names picks none of them
    }
}

void MainWindow::set_busy(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busy_;
    } else if (busy_ > 0) {
        QApplication::restoreOverrideCursor();
        --busy_;
    }
}

void MainWindow::apply_layout(const Layout& l) {
    const int board_h = l.players * 32 + 4;
    for (PictureBox* b : {kai_g_, main_g_, hito_g_}) b->resize(b->width(), board_h);
    const int strip = kBoardTop + board_h + kStripGap;
    for (QWidget* w : {static_cast<QWidget*>(picture1_), static_cast<QWidget*>(hap_bar_),
                       static_cast<QWidget*>(label19_), static_cast<QWidget*>(slot_)})
        w->move(w->x(), strip);
    for (int k = 0; k < 12; ++k) {
        names_[k]->setVisible(k < l.players);
        names_[k]->setEditText(row_letter(k));
    }
    hap_bar_->setVisible(l.show_bar);
    label19_->setVisible(l.show_bar);
    slot_->setVisible(l.show_slot);
    setWindowTitle(QString::fromStdU16String(l.caption));
    fit_size();
}

void MainWindow::fit_size(std::optional<QPoint> at) {
    // The outer size as designed: the frame the window manager adds comes off
    // the client size; a window not yet shown is asked for the frame it will get.
    const QMargins m = frame_fit_.frame();
    const int strip = picture1_->y();
    const int height = std::max(designed_height(), strip + 40 + m.top() + m.bottom());
    // Until it is first shown its frame's corner stays at the stored place,
    // however often the board is laid out while it is hidden.
    if (!at && !shown_) at = place_;
    set_outer_geometry(this, m, at, QSize(kOuterWidth, height), false);
    set_planned_outer_rect(this, shown_ ? QRect() : QRect(*at, QSize(kOuterWidth, height)));
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (e->spontaneous()) return;
    // Still unmapped: its frame's corner at the stored place the first time,
    // whatever was laid out while it was hidden.
    frame_fit_.shown(e);
    shown_ = true;
    set_planned_outer_rect(this, QRect());
}

bool MainWindow::event(QEvent* e) {
    const bool r = QMainWindow::event(e);
    frame_fit_.event(e);
    return r;
}

void MainWindow::set_fill_width(int w) { hap_bar_->set_fill(w); }

void MainWindow::run_pause() {
    PauseWindow pause(random_, this);
    pause.exec();
}

void MainWindow::run_betting() {
    BettingWindow rees(*this);
    rees.run_settings = [this] { run_settings_dialog(); };
    rees.run_history = [this] { open_history(); };
    rees.exec();
}

void MainWindow::move_window_by(int right_twips, int down_twips) {
    // Kept in twips from where the shake began, so that moves that add up to
    // nothing bring the window back to exactly where it stood. A window moved
    // by the user meanwhile (during a pause) shakes on from its new place.
    const auto offset = [this] { return twips_to_pixels(moved_twips_.x(), moved_twips_.y()); };
    if (moved_twips_.isNull() || pos() != home_ + offset()) home_ = pos() - offset();
    moved_twips_ += QPoint(right_twips, down_twips);
    move(home_ + offset());
}

void MainWindow::file_not_saved(DataFile f) {
    // At exit the message comes before the program ends; after a draw, once
    // the timer tick that saved has returned.
    if (unloading_) tell_not_saved(this, f);
    else QTimer::singleShot(0, this, [this, f] { tell_not_saved(this, f); });
}

void MainWindow::open_history() {
    HistoryWindow kak(game_->settings, game_->kako, this);
    kak.exec();
}

void MainWindow::open_about() {
    AboutBox ver(this);
    ver.exec();
}

void MainWindow::open_help() { help_->run(); }

void MainWindow::run_settings_dialog() {
    SettingsDialog setetc(*game_, [this] { fill_name_lists(); }, this);
    setetc.exec();
}

void MainWindow::settings_command() {
    game_->stop_timers();
    run_settings_dialog();
    game_->syoki_g();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (unloading_) return;
    unloading_ = true;
    Game& g = *game_;
    const QPoint at = outer_rect(this).topLeft();   // where it stands or, never shown, would have
    g.settings.win_left = to_twips(at.x(), twips_per_pixel_x());
    g.settings.win_top = to_twips(at.y(), twips_per_pixel_y());
    game_->stop_timers();
    g.save_settings();
    e->accept();
    QApplication::quit();
}

} // namespace dm
