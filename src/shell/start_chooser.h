// The start chooser: three buttons, one per mode; each loads the main window.
#pragma once

#include "shell/plain_dialog.h"

namespace dm {

class MainWindow;

class StartChooser : public PlainDialog {
    Q_OBJECT
public:
    explicit StartChooser(QWidget* parent = nullptr);
    // Loads the main window for the mode, then shows it (goga).
    void goga(int mode);
    MainWindow* main_window() const { return main_; }

private:
    MainWindow* main_ = nullptr;
};

} // namespace dm
