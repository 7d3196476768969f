#include "shell/message.h"

#include <QKeyEvent>
#include <QPushButton>

namespace dm {

namespace {
// The button box makes its first button the default each time it is shown,
// so that is undone after.
class PlainMessage : public QMessageBox {
public:
    PlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text)
        : QMessageBox(icon, QString::fromUtf8("ドルメキ"), text, QMessageBox::Ok, parent) {}

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        for (QPushButton* b : findChildren<QPushButton*>()) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
        QMessageBox::keyPressEvent(e);
    }
};
} // namespace

void tell(QWidget* over, QMessageBox::Icon icon, const QString& text, const char* name) {
    PlainMessage box(over, icon, text);
    box.setObjectName(name);
    box.exec();
}

} // namespace dm
