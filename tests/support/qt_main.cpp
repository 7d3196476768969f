// Test main for the widget tests: a QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/fonts.h"
#include "shell/widgets.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    dm::install_font_substitutes();
    dm::install_single_click_buttons();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
