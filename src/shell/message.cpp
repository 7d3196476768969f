#include "shell/message.h"

#include "shell/window_frame.h"

namespace dm {

namespace {
// Placed by its outer rectangle over the outer rectangle of the window it
// tells about, frame included, before it is first mapped.
class PlainMessage : public QMessageBox {
public:
    PlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text)
        : QMessageBox(icon, QString::fromUtf8("ドルメキ"), text, QMessageBox::Ok, parent) {}

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);   // sizes the box
        if (parentWidget()) frame_fit_.shown(e);
    }

private:
    void centre() {
        const QMargins m = frame_fit_.frame();
        const QSize outer = size().grownBy(m);
        const QRect over = outer_rect(parentWidget()->window());
        const QPoint at = over.topLeft() + QPoint((over.width() - outer.width()) / 2,
                                                  (over.height() - outer.height()) / 2);
        set_outer_geometry(this, m, at, outer, false);
    }

    FrameFit frame_fit_{this, [this] { centre(); }};
};
} // namespace

void tell(QWidget* over, QMessageBox::Icon icon, const QString& text, const char* name) {
    PlainMessage box(over, icon, text);
    box.setObjectName(name);
    box.exec();
}

} // namespace dm
