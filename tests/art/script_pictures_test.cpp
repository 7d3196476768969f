// The happening scripts and the pictures they show: every cell of the sprite
// sheet and every row strip that any script paints, in any run of the walk
// over all happenings, holds a drawing in the composed sheets. A script that
// names a cell whose figure was never drawn (or moved) shows a black hole on
// the board; this is where that is seen.
#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "art/art.h"
#include "engine/sprites.h"
#include "support/happening_walk.h"
#include "support/opaque.h"

using namespace dm;
using namespace dmtest;

namespace {

// Pixels inside a sheet cell's frame line that are not black.
int lit_inside(const QImage& sheet, int x0, int y0) {
    int n = 0;
    for (int y = 1; y < kCell - 1; ++y)
        for (int x = 1; x < kCell - 1; ++x) n += (sheet.pixel(x0 + x, y0 + y) & 0xffffff) != 0;
    return n;
}

} // namespace

TEST(ScriptPictures, EveryCellAScriptPaintsHoldsAFigure) {
    std::set<int> sprites, strips;
    walk_every_happening(
        1000, [](HappeningRun&) {},
        [&](HappeningRun& run) {
            sprites.insert(run.rig.ledger.sprites.begin(), run.rig.ledger.sprites.end());
            strips.insert(run.rig.ledger.strips.begin(), run.rig.ledger.strips.end());
        });
    ASSERT_FALSE(HasFatalFailure());
    // the scripts paint well over a hundred cells; a walk that saw few is broken
    ASSERT_GT(sprites.size(), 100u);

    const QImage g = art::mast_g();
    for (int n : sprites) {
        if (n == spr_empty) continue;   // the black cell, the board's own ground
        SCOPED_TRACE("sprite " + std::to_string(n));
        const QImage f = art::figure(n);
        ASSERT_FALSE(f.isNull()) << "a script paints a cell with no figure";
        EXPECT_GE(dmtest::opaque_pixels(f), 20) << "the figure is all but empty";
        EXPECT_GE(lit_inside(g, n % kSheetCols * kCell, n / kSheetCols * kCell), 20)
            << "the sheet's cell is black";
    }

    const QImage lg = art::mast_lg();
    for (int s : strips) {
        if (s == strip_empty) continue;   // the plain board row
        SCOPED_TRACE("strip " + std::to_string(s));
        for (int c = 0; c < kColumns; ++c)
            EXPECT_GE(lit_inside(lg, c * kCell, s * kCell), 20) << "column " << c + 1 << " of the strip is black";
    }
}
