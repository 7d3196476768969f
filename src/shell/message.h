// The program's short messages: a modal box over a window with one OK button
// that only a click (or Esc) closes; Return presses nothing.
#pragma once

#include <QMessageBox>
#include <QString>

namespace dm {

// Returns when the user has closed it.
void tell(QWidget* over, QMessageBox::Icon icon, const QString& text, const char* name);

} // namespace dm
