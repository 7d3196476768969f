#include "shell/help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

#include "shell/message.h"

namespace dm {

const char kHelpFile[] = "VORKANE.HLP";
const char kHelpMissing[] = "ヘルプファイル VORKANE.HLP が見つかりません。";

bool desktop_has_viewer(const QString& path) {
    // The desktop's opener reports success even when no application takes the
    // file's type, so ask the desktop's defaults first. Without that tool
    // there is nobody to ask, and the opener's word stands.
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForStarted(1000)) return true;
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

bool open_with_desktop(const QUrl& file) {
    return desktop_has_viewer(file.toLocalFile()) && QDesktopServices::openUrl(file);
}

void show_help(QWidget* main_window, const QString& folder, const HelpOpener& open) {
    // Only a regular file is handed on: a folder or a device of that name is no help file.
    const QFileInfo file(QDir(folder), QString::fromLatin1(kHelpFile));
    if (file.isFile() && open && open(QUrl::fromLocalFile(file.absoluteFilePath()))) return;
    tell(main_window, QMessageBox::Information, QString::fromUtf8(kHelpMissing), "help_missing");
}

} // namespace dm
