// The one message the program shows about its files: a data file that could
// not be saved, and what that means for the user.
#pragma once

#include <QString>

#include "engine/core.h"

class QWidget;

namespace dm {

QString not_saved_text(DataFile f);
// A modal message box over the window; returns when the user closes it.
void tell_not_saved(QWidget* over, DataFile f);

} // namespace dm
