#include <QApplication>
#include <QTimer>

#include "shell/fonts.h"
#include "shell/look.h"
#include "shell/sound.h"
#include "shell/start_chooser.h"
#include "shell/widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dm::install_look();
    app.setQuitOnLastWindowClosed(false);
    dm::install_font_substitutes();
    dm::install_single_click_buttons();
    app.setFont(dm::jp_font(dm::kGothic, 9));
    dm::StartChooser ope;
    // Closing the chooser before a choice ends the program and touches no file.
    QObject::connect(&ope, &QDialog::rejected, &app, [&ope] {
        if (!ope.chosen()) QApplication::quit();
    });
    ope.show();
    // The sound player loads on a thread of its own while the chooser waits for
    // a choice, once its first pixels are out: it is ready by the first sound.
    QTimer::singleShot(200, [] { dm::QtSound::preload(); });
    return app.exec();
}
