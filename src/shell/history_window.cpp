/*
 * Builds a fixed picture of the figures that History::of works out from the two records passed in.
 * The constructor does all the work: it takes the figures first, then makes the captions, the text
 * of recent results and the rows, whose bar widths come straight from those figures. Position and
 * outer size go to PlainDialog last, and it fits them again to the real frame when the window is
 * shown.
 */
#include "shell/history_window.h"

#include <QPainter>

#include "art/art.h"
#include "shell/fonts.h"
#include "shell/widgets.h"
#include "shell/window_frame.h"

namespace dm {

namespace {

constexpr int kWidth = 4785 / 15;    // outer width, kept as designed

// A row: a sunken picture box; its bar lies inside the border and is cut by it.
class Row : public QWidget {
public:
    Row(const QRect& r, QWidget* parent) : QWidget(parent) {
        // paintEvent fills the entire rectangle, so Qt need not erase it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(r);
        inside_ = new QWidget(this);
        // Two pixels stay free on each side for the border, and Qt clips children to what is left:
        // 298 by 16 in a row of 302 by 20.
        inside_->setGeometry(2, 2, r.width() - 4, r.height() - 4);
    }
    QWidget* inside() const { return inside_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 192, 192));
        paint_sunken(p, rect());
    }

private:
    QWidget* inside_;
};

} // namespace

HistoryWindow::HistoryWindow(const SettingsRec& settings, const KakoRec& kako, QWidget* main_window)
    : PlainDialog(main_window), history_(History::of(settings, kako)) {
    setObjectName("kak");
    setWindowTitle("過去のデータ");
    setWindowIcon(QIcon(QPixmap::fromImage(art::icon(art::Icon::chart))));

    const QFont plain = jp_font(kGothic, 9);
    make_label(this, "NEW", tw(120, 120, 735, 255), plain)->setObjectName("Label4");
    make_label(this, "OLD", tw(3840, 120, 735, 255), plain)->setObjectName("Label5");
    make_label(this, "0", tw(0, 600, 375, 150), plain)->setObjectName("Label2(2)");
    make_label(this, "50", tw(2160, 600, 495, 150), plain)->setObjectName("Label2(0)");
    make_label(this, "100 (%)", tw(4200, 600, 615, 150), plain)->setObjectName("Label2(1)");

    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setTextFormat(Qt::PlainText);
    label1_->setFont(jp_font(kGothic, 12, true, true));
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label1_->setLineWidth(1);
    label1_->setGeometry(tw(960, 120, 2775, 300));
    label1_->setText(QString::fromStdString(history_.recent));

    const QFont letter = jp_font(kGothic, 12, true);
    for (int i = 0; i < History::kRows; ++i) {
        auto* row = new Row(tw(120, 840 + 360 * i, 4530, 300), this);
        row->setObjectName(QString("Picture1(%1)").arg(i));
        // Surplus rows are hidden, not left out, so row() and bar() give a widget for each index
        // below kRows.
        row->setVisible(i < history_.shown_rows);
        picture1_[i] = row;

        const BarColour& c = kBarColour[i];
        auto* bar = new QLabel(QString(QChar(0xFF21 + i)), row->inside());
        bar->setObjectName(QString("Label3(%1)").arg(i));
        bar->setFont(letter);
        bar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette pal = bar->palette();
        pal.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
        pal.setColor(QPalette::WindowText, c.white_letter ? Qt::white : Qt::black);
        bar->setPalette(pal);
        // Without this the label would not paint its Window colour and the bar would be invisible.
        bar->setAutoFillBackground(true);
        // The width is already in pixels; the height, 255 / 15 = 17, is one more than the inside
        // of the row, so the lowest line is clipped.
        bar->setGeometry(0, 0, history_.bar[i], 255 / 15);
        label3_[i] = bar;
    }

    if (main_window) {
        const QPoint at = outer_rect(main_window).topLeft();
        set_outer_pos(at + twips_to_pixels(5520, 645));
    }
    set_outer_size(QSize(kWidth, history_.height));
}

} // namespace dm
