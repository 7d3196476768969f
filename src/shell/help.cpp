#include "shell/help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace dm {

const char kHelpFile[] = "VORKANE.HLP";
const char kHelpMissing[] = "ヘルプファイル VORKANE.HLP が見つかりません。";

bool open_with_desktop(const QUrl& file) { return QDesktopServices::openUrl(file); }

namespace {
// A message box whose button Return does not press: the button box makes its
// first button the default each time it is shown, so that is undone after.
class HelpMessage : public QMessageBox {
public:
    explicit HelpMessage(QWidget* parent)
        : QMessageBox(QMessageBox::Information, QString::fromUtf8("ドルメキ"),
                      QString::fromUtf8(kHelpMissing), QMessageBox::Ok, parent) {
        setObjectName("help_missing");
    }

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

void show_help(QWidget* main_window, const QString& folder, const HelpOpener& open) {
    // Only a regular file is handed on: a folder or a device of that name is no help file.
    const QFileInfo file(QDir(folder), QString::fromLatin1(kHelpFile));
    if (file.isFile() && open && open(QUrl::fromLocalFile(file.absoluteFilePath()))) return;
    HelpMessage box(main_window);
    box.exec();
}

} // namespace dm
