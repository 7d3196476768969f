/*
 * Small widgets and painting helpers that give Qt controls the look and mouse behaviour of the
 * designed platform. Clicks turns raw mouse events into clicks and double-clicks for a widget that
 * feeds it, as PictureBox does. The picture boxes and the gauge paint their whole area themselves,
 * contents first and then the two-pixel edge from paint_sunken over it.
 */
#include "shell/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "art/art.h"

namespace dm {

namespace {
class ButtonPairFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Without its press the button is not down, so the release after it is no click.
        return e->type() == QEvent::MouseButtonDblClick && qobject_cast<QAbstractButton*>(o);
    }
};
} // namespace

// Needs the QApplication to exist, as the filter is installed on it and owned by it. Further calls
// do nothing.
void install_single_click_buttons() {
    static QObject* filter = nullptr;
    if (filter) return;
    filter = new ButtonPairFilter(qApp);
    qApp->installEventFilter(filter);
}

NameBox::NameBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    view()->setTextElideMode(Qt::ElideNone);
    view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The edit puts its cursor after a new text and scrolls to show it, which
    // would cut a long name at the left. Typing marks the text modified, a
    // text from the program or the list does not.
    QLineEdit* edit = lineEdit();
    connect(edit, &QLineEdit::textChanged, edit, [edit] {
        if (!edit->isModified()) edit->setCursorPosition(0);
    });
}

Clicks::What Clicks::feed(const QEvent* e, const QWidget* w) {
    // The cast is made before the type is known, so m may be read only in the mouse cases.
    const auto* m = static_cast<const QMouseEvent*>(e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (m->button() != Qt::LeftButton) return nothing;
        armed_ = here_ = true;
        return nothing;
    case QEvent::MouseButtonDblClick: {
        if (m->button() != Qt::LeftButton) return nothing;
        // A pair counts only if a press was seen here before. Clearing armed_ makes the release
        // that follows no click, so press, release, second press, release gives one click and one
        // double_click.
        const bool pair = here_;
        armed_ = here_ = false;
        return pair ? double_click : nothing;
    }
    case QEvent::MouseButtonRelease: {
        if (m->button() != Qt::LeftButton) return nothing;
        // A release outside the widget, after dragging off it, is no click.
        const bool done = armed_ && w->rect().contains(m->position().toPoint());
        armed_ = false;
        return done ? click : nothing;
    }
    default:
        return nothing;
    }
}

// Draws two nested one-pixel frames, dark at the top and left and light at the bottom and right.
// The dark lines stop one pixel short, which leaves the shared corners to the light ones.
void paint_sunken(QPainter& p, const QRect& r) {
    const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
    p.setPen(QColor(128, 128, 128));
    p.drawLine(x0, y0, x1 - 1, y0);
    p.drawLine(x0, y0, x0, y1 - 1);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(x0, y1, x1, y1);
    p.drawLine(x1, y0, x1, y1);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(x0 + 1, y0 + 1, x1 - 2, y0 + 1);
    p.drawLine(x0 + 1, y0 + 1, x0 + 1, y1 - 2);
    p.setPen(QColor(192, 192, 192));
    p.drawLine(x0 + 1, y1 - 1, x1 - 1, y1 - 1);
    p.drawLine(x1 - 1, y0 + 1, x1 - 1, y1 - 1);
}

// Only the pointer is kept and each paint reads through it, so the image must outlive the box.
PictureBox::PictureBox(const QImage* image, QWidget* parent, bool border)
    : QWidget(parent), image_(image), border_(border) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QPoint o = inner();
    p.fillRect(e->rect(), Qt::black);
    // Unscaled, from the image's top left: with inner() at (2, 2), a box of 100 by 50 shows 96 by
    // 46 of it. Black stays where the image is smaller.
    p.drawImage(o, *image_, QRect(QPoint(0, 0), size() - QSize(2 * o.x(), 2 * o.y())));
    if (border_) paint_sunken(p, rect());
}

void PictureBox::mousePressEvent(QMouseEvent* e) { clicks_.feed(e, this); }
void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) { clicks_.feed(e, this); }

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    if (clicks_.feed(e, this) == Clicks::click) emit clicked();
}

GaugeBar::GaugeBar(QWidget* parent)
    : QWidget(parent), grey_(art::gauge_band(false)), red_(art::gauge_band(true)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GaugeBar::set_fill(int w) {
    if (w == fill_) return;
    const int lo = std::min(w, fill_), hi = std::max(w, fill_);
    fill_ = w;
    // Repaints just the strip between the old and new ends: from 10 to 14 that is x = 12, five
    // pixels wide. Negative values count as 0 here.
    update(QRect(2 + std::max(lo, 0), 2, hi - std::max(lo, 0) + 1, height() - 4));
}

void GaugeBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    const QRect inside(2, 2, width() - 4, height() - 4);
    p.setClipRect(inside);
    p.drawImage(inside.topLeft(), grey_);
    // Qt takes a source width of 0 as the rest of the image, which would show an empty gauge as
    // full.
    if (fill_ > 0) p.drawImage(inside.topLeft(), red_, QRect(0, 0, fill_, red_.height()));
    p.setClipping(false);
    paint_sunken(p, rect());
}

void set_text_colour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

QLabel* make_label(QWidget* parent, const QString& text, const QRect& r, const QFont& f) {
    auto* l = new QLabel(text, parent);
    l->setFont(f);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
    // A rectangle lower than the font is made taller, so that the text is not cut off.
    const int h = std::max(r.height(), QFontMetrics(f).height());
    l->setGeometry(r.x(), r.y(), r.width(), h);
    return l;
}

namespace {
// A picture box with a fixed picture at the top left of its grey inside.
class StaticPicture : public QWidget {
public:
    // Keeps a QImage of its own, unlike PictureBox, so the caller's may go.
    StaticPicture(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 192, 192));
        p.drawImage(2, 2, image_, 0, 0, width() - 4, height() - 4);
        paint_sunken(p, rect());
    }

private:
    QImage image_;
};
} // namespace

QWidget* make_picture(QWidget* parent, const QImage& image, const QRect& r) {
    auto* w = new StaticPicture(image, parent);
    w->setGeometry(r);
    return w;
}

} // namespace dm
