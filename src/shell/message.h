// The program's short messages: a modal box with one OK button, centred over
// the window it tells about; Return, Enter and Esc close it, as a message box does.
#pragma once

#include <QMessageBox>
#include <QString>

namespace dm {

// Returns when the user has closed it.
void tell(QWidget* over, QMessageBox::Icon icon, const QString& text, const char* name);

} // namespace dm
