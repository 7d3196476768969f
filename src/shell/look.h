// The look of the designed platform: its flat grey widget style and its
// standard colours, for every window of the program.
#pragma once

namespace dm {

void install_look();   // after the QApplication exists

} // namespace dm
