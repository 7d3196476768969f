/*
 * Sets one style and one palette on the application object, from which widgets without a palette
 * of their own take their colours.
 */
#include "shell/look.h"

#include <QApplication>
#include <QPalette>

namespace dm {

void install_look() {
    // The style goes first because changing it can replace the application palette.
    QApplication::setStyle("Windows");
    // The standard colours of that desktop: button-face grey for windows,
    // menus and buttons, navy for the selection.
    const QColor face(192, 192, 192);
    // This constructor derives every role from the one grey; the calls below then override the
    // roles they name.
    QPalette p(face);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(223, 223, 223));
    p.setColor(QPalette::Mid, QColor(160, 160, 160));
    p.setColor(QPalette::Dark, QColor(128, 128, 128));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // setColor without a group writes all groups, so these greys must follow the black text
    // colours above or be overwritten by them.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    QApplication::setPalette(p);
}

} // namespace dm
