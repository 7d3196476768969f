#include "shell/start_chooser.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/widgets.h"
#include "art/art.h"

namespace dm {

StartChooser::StartChooser(QWidget* parent) : PlainDialog(parent) {
    setObjectName("ope");
    setWindowTitle("ドルメキプログラム起動．．．");
    setWindowIcon(QIcon(QPixmap::fromImage(art::icon(art::Icon::program))));
    setModal(false);   // the first window, nothing behind it to block
    // Its design size is the inside: the buttons end 120 twips above the
    // lower edge, as they start 120 twips from the left one.
    set_inside_size(QSize(5445 / 15, 2895 / 15));

    auto* title = new QLabel("ドルメキプログラム for Win95", this);
    title->setObjectName("Label1");
    title->setFont(jp_font(kMincho, 14.25, true, true));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    set_text_colour(title, QColor(0, 0, 255));
    title->setGeometry(tw(120, 120, 5175, 375));

    make_picture(this, art::logo(), tw(1680, 630, 1980, 570))->setObjectName("Picture1");

    const struct { const char* name; const char* text; int y; } buttons[] = {
        {"Command1", "ドルメキ", 1440},
        {"Command2", "ラッキー抽選", 1920},
        {"Command3", "レースゲーム", 2400},
    };
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(buttons[i].text), this);
        b->setObjectName(buttons[i].name);
        b->setFont(jp_font(kGothic, 9));
        b->setGeometry(tw(120, buttons[i].y, 5175, 375));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { goga(i); });
    }

    centre_on_screen();   // by its outer size, once the frame is known
}

StartChooser::~StartChooser() { delete main_; }

MainWindow* StartChooser::main_window() const { return main_; }

void StartChooser::goga(int mode) {
    if (chosen_) return;
    chosen_ = true;
    setCursor(Qt::WaitCursor);
    main_ = new MainWindow(mode);
    main_->setAttribute(Qt::WA_DeleteOnClose);
    const bool loaded = main_->load();
    hide();
    unsetCursor();
    // END in the betting window at start-up ended the program: nothing to show.
    if (loaded && main_) main_->show();
}

} // namespace dm
