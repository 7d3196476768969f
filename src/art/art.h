// The program's pictures, composed at start-up from the pixel-map sources in
// assets/. Every cell of mast_g and mast_lg carries the grey cell frame on black.
#pragma once

#include <QImage>

namespace dm::art {

// Figure of sprite n of mast_g on a transparent ground, without the cell frame;
// a null image for the empty cells.
QImage figure(int n);

// Figures of the happening sprites 96 to 106 and 108 to 183 (figures.cpp);
// a null image for any other number.
QImage happening_figure(int n);

QImage mast_g();                 // 384 x 576 sprite sheet
QImage mast_lg();                // 480 x 320 row strips
QImage hmo();                    // 93 x 598 reel symbols (needs a QGuiApplication: fonts)
QImage moto(int side);           // 384 x 160 pause frames: 0 facing right, 1 mirrored
QImage gauge_band(bool red);     // 400 x 26: grey band, or the red fill with gold lettering
QImage logo();                   // 128 x 34 start chooser logo (needs a QGuiApplication)

enum class Icon { program, chart, gauge, sign, betting, gears };
QImage icon(Icon which);         // 32 x 32 (21 x 21 fits the picture buttons)
QImage icon_small(Icon which);   // 21 x 21 drawing of the same icon, for the picture buttons

QImage bet_board();              // 384 x 307 betting board

} // namespace dm::art
