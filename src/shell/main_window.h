// The main window: the board, the bottom strip with gauge, slot and picture
// buttons, the twelve name boxes, and the menus. It hosts the game core: the
// board click and the menu commands go to the core, which paints the board
// pictures and asks the window for the layout, the gauge fill and the pause.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "engine/game.h"
#include "shell/board_canvas.h"
#include "shell/help.h"
#include "shell/sound.h"
#include "shell/timer_bank.h"
#include "engine/random.h"
#include "posix_store/data_files.h"
#include "shell/window_frame.h"

class QAction;

namespace dm {

class PictureBox;
class GaugeBar;

class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT
public:
    // Loads the window for the mode the start chooser picked (its load, in order).
    explicit MainWindow(int mode, const QString& folder = ".", QWidget* parent = nullptr);
    ~MainWindow() override;
    // The first board layout, after the constructor (in the race game the
    // betting window). False when the program was ended there.
    bool load();

    Game& game() { return *game_; }
    BoardCanvas& canvas() { return canvas_; }
    QComboBox* name_box(int k) const { return names_[k]; }
    QWidget* board_widget() const;
    QWidget* widget(const char* name) const;

    // Designed outer height in pixels for the stored number of players.
    int designed_height() const;

    // Commands that open a window over the board; a running draw goes on behind it.
    void open_history();   // the data command, also the betting window's DATA
    void open_about();
    void open_help();
    HelpCommand& help_command() { return *help_; }

    // The settings dialog, modal over this window. The board is left as it is.
    void run_settings_dialog();
    // The settings command: stops the board timers, runs the dialog, lays out the board.
    void settings_command();

    // Shell
    void set_busy(bool on) override;
    void apply_layout(const Layout& l) override;
    void set_fill_width(int w) override;
    void run_pause() override;
    void run_betting() override;
    void move_window_by(int right_twips, int down_twips) override;
    void file_not_saved(DataFile f) override;

protected:
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;
    bool event(QEvent*) override;

private:
    void build_menus();
    void after_menu(std::function<void()> command);
    void build_controls();
    void fill_name_lists();
    QPoint stored_place() const;   // win_left, win_top to the nearest pixel
    void fit_size(std::optional<QPoint> at = std::nullopt);

    BoardCanvas canvas_;
    QtTimerBank timers_;
    ClockRandom random_;
    QtSound sound_;
    DataFiles files_;
    std::unique_ptr<Game> game_;

    PictureBox* kai_g_ = nullptr;
    PictureBox* main_g_ = nullptr;
    PictureBox* hito_g_ = nullptr;
    PictureBox* slot_ = nullptr;
    GaugeBar* hap_bar_ = nullptr;
    QLabel* label19_ = nullptr;
    QWidget* picture1_ = nullptr;
    QComboBox* names_[12] = {};
    QPoint place_;         // where its frame first shows
    bool shown_ = false;
    // Fitted at the show and for a frame told only once shown: at the first place.
    FrameFit frame_fit_{this, [this] { fit_size(place_); }};
    QPoint home_;          // where the window stood before a shake began
    QPoint moved_twips_;   // how far it has been moved from there
    QString folder_;
    HelpCommand* help_ = nullptr;
    int busy_ = 0;
    bool unloading_ = false;
};

} // namespace dm
