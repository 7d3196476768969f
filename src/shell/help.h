// The help command: the help file VORKANE.HLP of the working folder goes to
// the desktop's opener; when it is missing or nothing opens it, a short
// message over the main window says so. The file name is fixed.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace dm {

extern const char kHelpFile[];          // "VORKANE.HLP"
extern const char kHelpMissing[];       // the message when it cannot be shown

using HelpOpener = std::function<bool(const QUrl&)>;

// Whether the desktop names an application for the file's type.
bool desktop_has_viewer(const QString& path);
// The desktop's opener (QDesktopServices::openUrl), when it has a viewer for the file.
bool open_with_desktop(const QUrl& file);

// Shows the help file of folder; the message box is modal over main_window.
void show_help(QWidget* main_window, const QString& folder, const HelpOpener& open = open_with_desktop);

} // namespace dm
