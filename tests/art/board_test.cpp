// The composed pictures: sheet sizes, the cell frame, filled and empty cells,
// the mirrored pause frames and the reel symbols.
#include "art/art.h"
#include "engine/sprites.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <set>
#include <vector>

namespace {

using namespace dm;

QImage cell(const QImage& sheet, int n) {
    return sheet.copy(n % kSheetCols * kCell, n / kSheetCols * kCell, kCell, kCell);
}

// True when no interior pixel (inside the frame line) is other than black.
bool interior_black(const QImage& c) {
    for (int y = 1; y < kCell - 1; ++y)
        for (int x = 1; x < kCell - 1; ++x)
            if ((c.pixel(x, y) & 0xffffff) != 0) return false;
    return true;
}

bool all_black(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0) return false;
    return true;
}

// The frame: every top and left edge pixel one grey, every right and bottom
// edge pixel one lighter grey (corners where the edges meet are not compared).
::testing::AssertionResult has_frame(const QImage& c) {
    const QRgb dark = c.pixel(1, 0), light = c.pixel(kCell - 1, 1);
    if (qGray(dark) == 0 || qRed(dark) != qGreen(dark) || qGreen(dark) != qBlue(dark))
        return ::testing::AssertionFailure() << "top edge is not grey";
    if (qGray(light) <= qGray(dark))
        return ::testing::AssertionFailure() << "right edge not lighter than top edge";
    for (int i = 1; i < kCell - 1; ++i) {
        if (c.pixel(i, 0) != dark || c.pixel(0, i) != dark)
            return ::testing::AssertionFailure() << "top/left edge broken at " << i;
        if (c.pixel(kCell - 1, i) != light || c.pixel(i, kCell - 1) != light)
            return ::testing::AssertionFailure() << "right/bottom edge broken at " << i;
    }
    return ::testing::AssertionSuccess();
}

std::vector<int> drawn_cells() {
    std::vector<int> n;
    for (int base : {spr_dragon, spr_walk2, spr_walk3, spr_person, spr_crossed, spr_letter, spr_skull,
                     spr_heart, spr_burn1, spr_burn2})
        for (int p = 0; p < kMaxPlayers; ++p) n.push_back(base + p);
    n.push_back(spr_shadow);
    return n;
}

const std::vector<int> kEmptyCells = {spr_empty, 185, 186, 187, 188, 189, 190, 191};

TEST(Art, SheetSizes) {
    struct Case { const char* name; std::function<QImage()> make; int w, h; };
    const Case cases[] = {
        {"mast_g", art::mast_g, 384, 576},
        {"mast_lg", art::mast_lg, 480, 320},
        {"hmo", art::hmo, 93, 598},
        {"moto 0", [] { return art::moto(0); }, 384, 160},
        {"moto 1", [] { return art::moto(1); }, 384, 160},
        {"gauge grey", [] { return art::gauge_band(false); }, 400, 26},
        {"gauge red", [] { return art::gauge_band(true); }, 400, 26},
        {"logo", art::logo, 128, 34},
        {"icon", [] { return art::icon(art::Icon::gears); }, 32, 32},
        {"small icon", [] { return art::icon_small(art::Icon::gears); }, 21, 21},
    };
    for (const Case& c : cases) {
        const QImage img = c.make();
        EXPECT_EQ(img.width(), c.w) << c.name;
        EXPECT_EQ(img.height(), c.h) << c.name;
    }
}

TEST(Art, EveryCellOfBothSheetsHasTheFrame) {
    const QImage g = art::mast_g();
    for (int n = 0; n < kSprites; ++n) EXPECT_TRUE(has_frame(cell(g, n))) << "sprite " << n;
    const QImage lg = art::mast_lg();
    for (int s = 0; s < kStrips; ++s)
        for (int c = 0; c < kColumns; ++c)
            EXPECT_TRUE(has_frame(lg.copy(c * kCell, s * kCell, kCell, kCell))) << "strip " << s << " cell " << c;
}

TEST(Art, EmptyCellsAreBlackInsideAndAllAlike) {
    const QImage g = art::mast_g();
    const QImage empty = cell(g, spr_empty);
    EXPECT_TRUE(interior_black(empty));
    for (int n : kEmptyCells) {
        EXPECT_EQ(cell(g, n), empty) << "sprite " << n;
        EXPECT_TRUE(art::figure(n).isNull()) << "sprite " << n;
    }
}

TEST(Art, PlayerFiguresAreDrawn) {
    const QImage g = art::mast_g();
    for (int n : drawn_cells()) {
        EXPECT_FALSE(interior_black(cell(g, n))) << "sprite " << n;
        const QImage f = art::figure(n);
        ASSERT_FALSE(f.isNull()) << "sprite " << n;
        EXPECT_EQ(f.size(), QSize(kCell, kCell)) << "sprite " << n;
        EXPECT_TRUE(f.hasAlphaChannel()) << "sprite " << n;
    }
}

TEST(Art, PlayersOfAGroupAllLookDifferent) {
    const QImage g = art::mast_g();
    for (int base : {spr_dragon, spr_walk2, spr_walk3, spr_person, spr_crossed, spr_letter, spr_skull,
                     spr_heart, spr_burn1, spr_burn2}) {
        std::set<QByteArray> seen;
        for (int p = 0; p < kMaxPlayers; ++p) {
            const QImage c = cell(g, base + p);
            seen.insert(QByteArray(reinterpret_cast<const char*>(c.constBits()), int(c.sizeInBytes())));
        }
        EXPECT_EQ(seen.size(), size_t(kMaxPlayers)) << "group " << base;
    }
}

TEST(Art, AnimationFramesDiffer) {
    const QImage g = art::mast_g();
    const int pairs[][2] = {{spr_dragon, spr_walk2}, {spr_dragon, spr_walk3}, {spr_walk2, spr_walk3},
                            {spr_burn1, spr_burn2}};
    for (const auto& pr : pairs)
        for (int p = 0; p < kMaxPlayers; ++p)
            EXPECT_NE(cell(g, pr[0] + p), cell(g, pr[1] + p)) << pr[0] + p << " / " << pr[1] + p;
}

TEST(Art, LightAndMirrorStripsAreFilled) {
    const QImage lg = art::mast_lg();
    for (int s = 0; s < kStrips; ++s) {
        const bool filled = s == strip_light || s == strip_mirror;
        for (int c = 0; c < kColumns; ++c)
            EXPECT_EQ(interior_black(lg.copy(c * kCell, s * kCell, kCell, kCell)), !filled)
                << "strip " << s << " cell " << c;
    }
}

TEST(Art, RightPauseSheetIsTheLeftMirroredFrameByFrame) {
    const QImage right = art::moto(0), left = art::moto(1);
    for (int n = 0; n < 60; ++n) {
        const int x = n % kSheetCols * kCell, y = n / kSheetCols * kCell;
        EXPECT_EQ(left.copy(x, y, kCell, kCell), right.copy(x, y, kCell, kCell).mirrored(true, false))
            << "frame " << n;
    }
}

// How each figure of the sprite sheet faces, as drawn for the board: most
// happening figures stand at the right end of a row and face or act to the
// left along it. On the pause sheet's left side every figure faces right or to
// the front, towards the word: so a figure facing left on the board is turned
// there, one facing right is not, and one facing the front may be either.
TEST(Art, EveryLeftPauseFrameFacesRightOrToTheFront) {
    enum Facing { left, front, right };
    static constexpr struct { int frame, sprite; Facing on_board; } kFrames[] = {
        {0, 0, right},    {1, 12, right},   {6, 99, left},    {7, 100, left},
        {8, 104, front},  {9, 105, left},   {10, 112, front}, {11, 113, front},
        {12, 115, front}, {13, 116, right}, {14, 108, front}, {15, 109, front},
        {16, 102, front}, {17, 103, front}, {18, 122, front}, {19, 123, front},
        {20, 180, front}, {21, 181, left},  {22, 131, front}, {23, 132, front},
        {24, 125, right}, {25, 126, right}, {26, 129, front}, {27, 130, front},
        {31, 145, front}, {32, 146, front}, {33, 143, front}, {34, 144, front},
        {35, 148, front}, {36, 149, front}, {37, 150, front}, {38, 151, left},
        {39, 152, left},  {40, 153, left},  {41, 154, left},  {42, 155, left},
        {43, 156, front}, {44, 157, left},  {45, 166, front}, {46, 167, left},
        {47, 117, front}, {59, 118, front}, {57, 163, right}, {58, 164, right},
    };
    const QImage pause = art::moto(0).convertToFormat(QImage::Format_RGB32);
    for (const auto& f : kFrames) {
        QImage as_drawn(kCell, kCell, QImage::Format_RGB32);
        as_drawn.fill(Qt::black);
        QPainter(&as_drawn).drawImage(0, 0, art::figure(f.sprite));
        const QImage turned = as_drawn.mirrored(true, false);
        const QImage shown = pause.copy(f.frame % kSheetCols * kCell, f.frame / kSheetCols * kCell, kCell, kCell);
        if (f.on_board == left) EXPECT_EQ(shown, turned) << "frame " << f.frame << " faces left";
        else if (f.on_board == right) EXPECT_EQ(shown, as_drawn) << "frame " << f.frame << " is turned away";
        else EXPECT_TRUE(shown == as_drawn || shown == turned) << "frame " << f.frame << " is not sprite " << f.sprite;
    }
}

TEST(Art, PauseFramesHoldTheFigureWithoutTheCellFrame) {
    const QImage right = art::moto(0);
    const QImage dragon = right.copy(0, 0, kCell, kCell);
    EXPECT_FALSE(all_black(dragon));
    EXPECT_FALSE(has_frame(dragon));
    std::vector<int> unused;
    for (int n = 2; n <= 5; ++n) unused.push_back(n);
    for (int n = 28; n <= 30; ++n) unused.push_back(n);
    for (int n = 48; n <= 56; ++n) unused.push_back(n);
    for (int side : {0, 1})
        for (int n : unused)
            EXPECT_TRUE(all_black(art::moto(side).copy(n % kSheetCols * kCell, n / kSheetCols * kCell, kCell, kCell)))
                << "side " << side << " frame " << n;
}

TEST(Art, ReelSymbolsAreAllDifferent) {
    const QImage reel = art::hmo();
    std::vector<QImage> symbols;
    for (int s = 0; s < kReelSymbols; ++s) symbols.push_back(reel.copy(0, s * kReelH, kReelW, kReelH));
    for (int a = 0; a < kReelSymbols; ++a) {
        // the black frame line around the symbol
        EXPECT_EQ(symbols[a].pixel(0, kReelH / 2) & 0xffffff, 0u) << "symbol " << a;
        EXPECT_EQ(symbols[a].pixel(kReelW / 2, 0) & 0xffffff, 0u) << "symbol " << a;
        for (int b = a + 1; b < kReelSymbols; ++b) EXPECT_NE(symbols[a], symbols[b]) << a << " / " << b;
    }
}

// The gauge shows the red band over the grey one up to the fill, so the two
// must letter "HAPNING !!" in the very same pixels: the word runs on unbroken
// where the fill ends. The lettering is whatever differs from its row's
// ground (the ground at x 0 of each row, clear of the centred word).
TEST(Art, GaugeBandsDifferButShareTheLayout) {
    const QImage grey = art::gauge_band(false), red = art::gauge_band(true);
    ASSERT_EQ(grey.size(), QSize(400, 26));
    ASSERT_EQ(red.size(), grey.size());
    auto lettering = [](const QImage& band) {
        std::vector<bool> m(size_t(band.width()) * band.height());
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x) m[size_t(y) * band.width() + x] = band.pixel(x, y) != band.pixel(0, y);
        return m;
    };
    const std::vector<bool> letters = lettering(grey);
    EXPECT_EQ(lettering(red), letters) << "the red band's lettering lies elsewhere than the grey band's";

    int count = 0, left = 400, right = -1, top = 26, bottom = -1;
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 400; ++x)
            if (letters[size_t(y) * 400 + x]) {
                ++count;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_GT(count, 1500) << "ten letters of 15 x 21 pixels";
    EXPECT_NEAR(left, 399 - right, 10) << "the word stands in the middle";
    EXPECT_GE(top, 1) << "the lettering leaves the band's top edge";
    EXPECT_LE(bottom, 24) << "the lettering leaves the band's bottom edge";

    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb g = grey.pixel(x, y), r = red.pixel(x, y);
            ASSERT_TRUE(qRed(g) == qGreen(g) && qGreen(g) == qBlue(g)) << "grey band at " << x << ", " << y;
            ASSERT_TRUE(qRed(r) > qGreen(r) && qRed(r) > qBlue(r)) << "red band at " << x << ", " << y;
        }
    // the grey band's lettering is pressed in: darker than its ground
    double ink = 0, ground = 0;
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 400; ++x) (letters[size_t(y) * 400 + x] ? ink : ground) += qGray(grey.pixel(x, y));
    EXPECT_LT(ink / count, ground / (400 * 26 - count));
}

// The picture buttons show the 21-pixel drawings, the windows the 32-pixel
// ones: each small drawing must be its own icon (it looks like its big one
// shrunk, and unlike every other icon), on a clear ground, well filled.
TEST(Art, IconsAreDrawnAtBothSizes) {
    const art::Icon all[] = {art::Icon::program, art::Icon::chart, art::Icon::gauge, art::Icon::sign,
                             art::Icon::betting, art::Icon::gears};
    // mean difference per channel, premultiplied, of two 21 x 21 pictures
    auto distance = [](const QImage& a0, const QImage& b0) {
        const QImage a = a0.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage b = b0.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        double sum = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                       std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            }
        return sum / (21 * 21 * 4);
    };
    auto opaque_share = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128;
        return double(n) / (img.width() * img.height());
    };
    for (art::Icon i : all) {
        SCOPED_TRACE("icon " + std::to_string(int(i)));
        const QImage big = art::icon(i), small = art::icon_small(i);
        ASSERT_EQ(big.size(), QSize(32, 32));
        ASSERT_EQ(small.size(), QSize(21, 21));
        for (const QImage* img : {&big, &small}) {
            EXPECT_GT(opaque_share(*img), 0.33);
            EXPECT_LT(opaque_share(*img), 0.9) << "a clear ground around the drawing";
            EXPECT_EQ(qAlpha(img->pixel(0, 0)), 0) << "a clear corner";
        }
        const QImage shrunk = big.scaled(21, 21, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(distance(shrunk, small), 12) << "the small drawing is not the big one";
        for (art::Icon j : all) {
            if (j == i) continue;
            EXPECT_GT(distance(shrunk, art::icon_small(j)), 30) << "like icon " << int(j);
        }
    }
}

} // namespace
