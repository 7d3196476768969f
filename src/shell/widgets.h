// Small widgets of the main window: a picture box that shows one retained
// board picture, the gauge bar with its fill, a name box, and a transparent label.
#pragma once

#include <functional>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace dm {

// Clicks on a widget as the designed platform counted them. Qt reports the
// second press of a double-click as a double-click event, which by default
// acts as one more press; here it is no press, so the release after it is no
// click. It is a double-click only when the pair's first press was on this
// widget too, not on a window that the first click closed or opened.
class Clicks {
public:
    enum What { nothing, click, double_click };
    // Feed the widget's mouse events; says what the event completes.
    What feed(const QEvent* e, const QWidget* w);

private:
    bool armed_ = false;   // a press on this widget waits for its release
    bool here_ = false;    // the last press was on this widget
};

// A widget of kind W that runs on_click for each click on it, counted as
// Clicks counts them. It keeps every press to itself.
template <class W>
class Clickable : public W {
public:
    using W::W;
    std::function<void()> on_click;

protected:
    void mousePressEvent(QMouseEvent* e) override { feed(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { feed(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { feed(e); }

private:
    void feed(QMouseEvent* e) {
        e->accept();
        if (clicks_.feed(e, this) == Clicks::click && on_click) on_click();
    }

    Clicks clicks_;
};

// Qt's buttons take the second press of a double-click for one more press, so
// a double-click clicks them twice; the designed platform's counted it once.
// Drops that press on every button of the application.
void install_single_click_buttons();

// Draws the sunken two-pixel border of a picture box.
void paint_sunken(QPainter& p, const QRect& r);

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QImage* image, QWidget* parent, bool border = true);
    QPoint inner() const { return border_ ? QPoint(2, 2) : QPoint(0, 0); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    const QImage* image_;
    bool border_;
    Clicks clicks_;
};

class GaugeBar : public QWidget {
    Q_OBJECT
public:
    explicit GaugeBar(QWidget* parent);
    void set_fill(int w);
    int fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage grey_, red_;
    int fill_ = 1;
};

// An editable combo box as the designed platform drew it: a text wider than
// the box, or than its drop-down list, is cut at the right edge, never
// shortened with an ellipsis, and the list has no horizontal scroll bar. A
// text set by the program or picked from the list shows from its start.
class NameBox : public QComboBox {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent);
};

// The colour of a label's text.
void set_text_colour(QLabel* l, const QColor& c);

// A label with a transparent ground, its text centred at the top.
QLabel* make_label(QWidget* parent, const QString& text, const QRect& r, const QFont& f);

// A picture box that shows a fixed picture at its top left, inside a sunken border.
QWidget* make_picture(QWidget* parent, const QImage& image, const QRect& r);

} // namespace dm
