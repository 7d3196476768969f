#include "shell/message.h"

#include <QShowEvent>
#include <QTimer>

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
        if (e->spontaneous() || !parentWidget()) return;
        centre();
        if (!frame_known_) QTimer::singleShot(0, this, [this] { if (!frame_known_) centre(); });
    }

private:
    void centre() {
        const std::optional<QMargins> f = window_frame(this);
        frame_known_ = f.has_value();
        const QMargins m = f.value_or(QMargins());
        const QSize outer = size().grownBy(m);
        const QRect over = outer_rect(parentWidget()->window());
        const QPoint at = over.topLeft() + QPoint((over.width() - outer.width()) / 2,
                                                  (over.height() - outer.height()) / 2);
        set_outer_geometry(this, m, at, outer, false);
    }

    bool frame_known_ = false;
};
} // namespace

void tell(QWidget* over, QMessageBox::Icon icon, const QString& text, const char* name) {
    PlainMessage box(over, icon, text);
    box.setObjectName(name);
    box.exec();
}

} // namespace dm
