// The start chooser: three buttons, one per mode; each loads the main window.
#pragma once

#include <QPointer>

#include "shell/plain_dialog.h"

namespace dm {

class MainWindow;

class StartChooser : public PlainDialog {
    Q_OBJECT
public:
    explicit StartChooser(QWidget* parent = nullptr);
    ~StartChooser() override;
    // Loads the main window for the mode, then shows it (goga).
    void goga(int mode);
    // Null before a choice, and again once the main window has gone.
    MainWindow* main_window() const;
    bool chosen() const { return chosen_; }

private:
    // The main window deletes itself when closed; one still open at the end
    // goes with the chooser.
    QPointer<MainWindow> main_;
    bool chosen_ = false;
};

} // namespace dm
