#include "shell/help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "shell/message.h"

namespace dm {

const char kHelpFile[] = "VORKANE.HLP";
const char kHelpMissing[] = "ヘルプファイル VORKANE.HLP が見つかりません。";

bool open_with_desktop(const QUrl& file) { return QDesktopServices::openUrl(file); }

void show_help(QWidget* main_window, const QString& folder, const HelpOpener& open) {
    // Only a regular file is handed on: a folder or a device of that name is no help file.
    const QFileInfo file(QDir(folder), QString::fromLatin1(kHelpFile));
    if (file.isFile() && open && open(QUrl::fromLocalFile(file.absoluteFilePath()))) return;
    tell(main_window, QMessageBox::Information, QString::fromUtf8(kHelpMissing), "help_missing");
}

} // namespace dm
