// The about box: logo, program icon, title and version, centred on the main
// window wherever that lies, even partly off the screen.
#pragma once

#include "shell/plain_dialog.h"

class QLabel;

namespace dm {

class AboutBox : public PlainDialog {
public:
    explicit AboutBox(QWidget* main_window);

    static QString version_text();
    QLabel* text_label() const { return label1_; }

private:
    QLabel* label1_ = nullptr;
};

} // namespace dm
