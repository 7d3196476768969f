// The program's two Japanese faces and the twips of the designed screen.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace dm {

extern const QString kGothic;   // "ＭＳ Ｐゴシック"
extern const QString kMincho;   // "ＭＳ Ｐ明朝"

// Maps the two faces to the installed IPA P fonts (call once at start).
void install_font_substitutes();
// One of the two faces at a size: its IPA P font, or the designed name where
// that font is not installed.
QFont jp_font(const QString& family, double pt, bool bold = false, bool italic = false);

// Twips per pixel: 1440 / logical dots per inch (15 at 96 dpi).
double twips_per_pixel_x();
double twips_per_pixel_y();
// A place given in twips, to the nearest pixel of this screen.
QPoint twips_to_pixels(double x, double y);
// A rectangle given in designed twips, in pixels (15 twips each).
inline QRect tw(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

} // namespace dm
