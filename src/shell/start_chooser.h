// The start chooser: three buttons, one per mode; each loads the main window.
#pragma once

#include <QDialog>

namespace dm {

class MainWindow;

class StartChooser : public QDialog {
    Q_OBJECT
public:
    explicit StartChooser(QWidget* parent = nullptr);
    // Loads the main window for the mode, then shows it (goga).
    void goga(int mode);
    MainWindow* main_window() const { return main_; }

protected:
    void showEvent(QShowEvent*) override;

private:
    static constexpr QSize kOuter{5445 / 15, 2895 / 15};
    void fit_frame();
    MainWindow* main_ = nullptr;
};

} // namespace dm
