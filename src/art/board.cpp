// Board pictures: the sprite sheet, the row strips, the reel symbols, the gauge
// band, the logo, the pause frames and the command icons. Figures come from
// the pixel maps in assets/board; the player colours are put in by code.
#include "art/art.h"
#include "art/pixels.h"
#include "engine/sprites.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <array>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace dm::art {
namespace {

#include "assets/board/dragon1.xpm"
#include "assets/board/dragon2.xpm"
#include "assets/board/dragon3.xpm"
#include "assets/board/person.xpm"
#include "assets/board/skull.xpm"
#include "assets/board/heart.xpm"
#include "assets/board/icon_program.xpm"

// Alpha zero as well as black, so a pixel left at this value lets the ground show through when the
// picture is drawn over another.
constexpr QRgb kClear = 0;

QRgb opaque(int r, int g, int b) { return qRgb(r, g, b); }

// Blends channel by channel: t 0 gives a, t 1 gives b, and the added 0.5 turns the cut to int into
// rounding. From 200 to 255 at 0.45 comes to 225.25, so 225. Keep t within 0 to 1, since nothing
// clamps the channels. The result is opaque whatever alpha a and b had.
QRgb mix(QRgb a, QRgb b, double t) {
    auto m = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

// Fractions are cut off rather than rounded, and the result is opaque. A factor above 1 could push
// a channel past 255, which is not caught here.
QRgb scaled(QRgb c, double f) {
    return qRgb(int(qRed(c) * f), int(qGreen(c) * f), int(qBlue(c) * f));
}

// The weights add up to 100, so the result stays within 0 to 255. Pure yellow gives 226 and pure
// blue 28; the lettering below treats values above 140 as pale.
int luma(QRgb c) { return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100; }

// Colour overrides for the reserved characters of a pixel map, by character.
using Overrides = std::array<QRgb, 128>;
// It differs from kClear, so an override can still ask for a transparent pixel. from_xpm makes
// table entries that are either 0 or fully opaque, so neither can equal this value. letter_text
// takes the same value to mean that no shadow is wanted.
constexpr QRgb kKeep = 1;   // not a colour any map uses: keep the map's own

// The array starts with indeterminate values, so it has to be filled before single characters are
// set; otherwise from_xpm would take the leftovers for colours.
Overrides no_overrides() {
    Overrides o;
    o.fill(kKeep);
    return o;
}

// The shades of one player: o outline, D dark, P main, L light, B belly.
Overrides player_shades(int p) {
    // Players count from 1, so p must be at least 1; 0 would read before the table.
    const Rgb c = kPlayerColour[p - 1];
    const QRgb main = opaque(c.r, c.g, c.b);
    Overrides o = no_overrides();
    // dim colours keep more of themselves in the shades, so they read on black
    const bool dim = std::max({c.r, c.g, c.b}) < 160;
    // For a colour whose strongest channel is 160 or more, a channel of 200 gives D 124, o 60 and
    // L 225. Shades towards black use scaled, shades towards white or cream use mix, so the hue of
    // the player carries through all of them.
    o['P'] = main;
    o['D'] = scaled(main, dim ? 0.72 : 0.62);
    o['o'] = scaled(main, dim ? 0.40 : 0.30);
    o['L'] = mix(main, qRgb(255, 255, 255), dim ? 0.42 : 0.45);
    o['B'] = mix(main, qRgb(255, 232, 160), 0.72);
    return o;
}

// Reads a one-character-per-pixel map ("#rrggbb" or "None" colours).
QImage from_xpm(const char* const* xpm, const Overrides& over) {
    // The first string holds width, height, number of colours and characters per pixel. The colour
    // lines follow from index 1 and the pixel rows come after them. Since a pixel is looked up by
    // a single character, the map must use one character per pixel.
    int w = 0, h = 0, colours = 0, cpp = 0;
    std::sscanf(xpm[0], "%d %d %d %d", &w, &h, &colours, &cpp);
    std::array<QRgb, 128> table;
    // A character that has no colour line of its own therefore comes out transparent.
    table.fill(kClear);
    for (int i = 1; i <= colours; ++i) {
        const char* line = xpm[i];
        // The mask keeps the index within the 128 entries. The pixel loop masks in the same way,
        // so a key and its pixels meet at the same entry.
        const unsigned char ch = static_cast<unsigned char>(line[0]) & 0x7f;
        const char* value = std::strstr(line + 1, " c ");
        value = value ? value + 3 : "None";
        unsigned rgb = 0;
        // The six hex digits carry no alpha, so full opacity is added. Anything else, be it None,
        // a colour name or a line without a " c " part, ends up transparent.
        if (value[0] == '#' && std::sscanf(value + 1, "%6x", &rgb) == 1)
            table[ch] = 0xff000000u | rgb;
        else
            table[ch] = kClear;
    }
    // Overrides go in after the colour lines so that they win over them. Replacing P, D, o, L and
    // B here recolours one map for any player without touching its pixels.
    for (int ch = 0; ch < 128; ++ch)
        if (over[ch] != kKeep) table[ch] = over[ch];
    // A new QImage has undefined contents, but the loop writes every pixel, so no fill is needed.
    // That relies on each row string holding at least w characters.
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const char* row = xpm[1 + colours + y];
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) line[x] = table[static_cast<unsigned char>(row[x]) & 0x7f];
    }
    return img;
}

QImage from_xpm(const char* const* xpm) { return from_xpm(xpm, no_overrides()); }

// The fill is needed because QImage does not clear its memory; without it the untouched pixels
// around a figure would show garbage.
QImage blank(int w = kCell, int h = kCell) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(kClear);
    return img;
}

// The painter's default mode blends by alpha, so transparent parts of src leave dst as it was. The
// painter ends with the function, which frees dst for direct pixel access by the caller.
void over(QImage& dst, const QImage& src, int dx = 0, int dy = 0) {
    QPainter p(&dst);
    p.drawImage(dx, dy, src);
}

// --- pixel font -----------------------------------------------------------

struct Glyph { char ch; const char* rows[7]; };

// The blank must stay the last entry, because glyph falls back to it. A character missing here,
// such as M or O, is drawn as an empty space of full width, so new wording may need new glyphs
// first.
constexpr Glyph kFont[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

// An unknown character is not an error: it yields the blank, so the letters after it keep their
// places.
const Glyph& glyph(char ch) {
    for (const Glyph& g : kFont)
        if (g.ch == ch) return g;
    return kFont[sizeof kFont / sizeof kFont[0] - 1];
}

// A glyph as a 5 x 7 mask, enlarged with edge smoothing (3x) when big.
std::vector<std::vector<bool>> glyph_mask(char ch, bool big) {
    // The small size returns the 5 x 7 rows as they are. The big size splits each pixel into 3 x 3
    // parts and decides each part from the pixel's neighbours, which rounds stairs and corners
    // without inventing grey levels.
    const Glyph& g = glyph(ch);
    std::vector<std::vector<bool>> m(7, std::vector<bool>(5));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) m[y][x] = g.rows[y][x] == '#';
    if (!big) return m;
    // Places outside the glyph count as unset, so the rim pixels can be tested like the inner
    // ones.
    auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < 5 && y < 7 && m[y][x]; };
    std::vector<std::vector<bool>> s(21, std::vector<bool>(15));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool A = at(x - 1, y - 1), B = at(x, y - 1), C = at(x + 1, y - 1);
            const bool D = at(x - 1, y), E = at(x, y), F = at(x + 1, y);
            const bool G = at(x - 1, y + 1), H = at(x, y + 1), I = at(x + 1, y + 1);
            bool e[9];
            e[0] = (D == B && D != H && B != F) ? D : E;
            e[1] = ((D == B && D != H && B != F && E != C) || (B == F && B != D && F != H && E != A)) ? B : E;
            e[2] = (B == F && B != D && F != H) ? F : E;
            e[3] = ((D == B && D != H && B != F && E != G) || (D == H && D != B && H != F && E != A)) ? D : E;
            e[4] = E;
            e[5] = ((B == F && B != D && F != H && E != I) || (H == F && D != H && B != F && E != C)) ? F : E;
            e[6] = (D == H && D != B && H != F) ? D : E;
            e[7] = ((D == H && D != B && H != F && E != I) || (H == F && D != H && B != F && E != G)) ? H : E;
            e[8] = (H == F && D != H && B != F) ? F : E;
            // The nine parts are in reading order too: i / 3 is the row and i % 3 the column
            // within the enlarged pixel.
            for (int i = 0; i < 9; ++i) s[y * 3 + i / 3][x * 3 + i % 3] = e[i];
        }
    return s;
}

// Lettering: face colour by row (top to bottom), a one-pixel outline and,
// unless kKeep, a drop shadow two pixels down and right.
void letter_text(QImage& img, const char* text, int x0, int y0, bool big,
                 const std::vector<QRgb>& face, QRgb outline, QRgb shadow, int gap) {
    // The whole text is first gathered in a mask and then painted in a second pass. An outline
    // painted letter by letter could run over the face of its neighbour when the gap is small.
    // Letters reaching past the image are cut off.
    const int cw = big ? 15 : 5, ch = big ? 21 : 7;
    Mask m(img.width(), img.height());
    int x = x0;
    for (const char* t = text; *t; ++t) {
        const auto g = glyph_mask(*t, big);
        for (int y = 0; y < ch; ++y)
            for (int i = 0; i < cw; ++i)
                if (g[y][i] && m.valid(x + i, y0 + y)) m.set(x + i, y0 + y);
        x += cw + gap;
    }
    // only pixels next to the letters or in their shadow can change
    const int left = std::max(0, x0 - 1), right = std::min(img.width(), x + 2);
    // The lower bound is exclusive: the letters end at y0 + ch - 1 and a shadow reaches two rows
    // further, hence the 2. The upper bound leaves one row for the outline.
    const int top = std::max(0, y0 - 1), bottom = std::min(img.height(), y0 + ch + 2);
    Pixels out(img);
    for (int y = top; y < bottom; ++y)
        for (int px = left; px < right; ++px) {
            if (m.at(px, y)) {
                // Spreads the face colours evenly over the letter height. With four colours and 21
                // rows, rows 0 to 5 get the first, 6 to 10 the second, 11 to 15 the third and 16
                // to 20 the last. The list must hold at least one colour.
                const int row = std::min<int>(face.size() - 1, (y - y0) * int(face.size()) / ch);
                out.set(px, y, face[std::max(0, row)]);
                continue;
            }
            // All eight neighbours count, so the outline closes around diagonal steps. It is
            // tested before the shadow and wins where both would fall.
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) edge = edge || m.at(px + dx, y + dy);
            if (edge)
                out.set(px, y, outline);
            else if (shadow != kKeep && m.at(px - 2, y - 2))
                out.set(px, y, shadow);
        }
}

// There is no gap after the last letter. Ten big letters with gap 3 make 150 + 27 = 177 pixels.
// Callers that centre a text must use the same size and gap as in letter_text.
int text_width(const char* text, bool big, int gap) {
    const int n = int(std::strlen(text));
    return n * (big ? 15 : 5) + (n - 1) * gap;
}

// --- board figures --------------------------------------------------------

const char* const* dragon_map(int frame) {
    // Any frame other than 0 and 1 gives the third map.
    return frame == 0 ? dragon1_xpm : frame == 1 ? dragon2_xpm : dragon3_xpm;
}

QImage dragon(int frame, int p) { return from_xpm(dragon_map(frame), player_shades(p)); }

char player_letter(int p) { return char('A' + p - 1); }

QImage person(int p) {
    QImage img = from_xpm(person_xpm, player_shades(p));
    const Rgb c = kPlayerColour[p - 1];
    const QRgb main = opaque(c.r, c.g, c.b);
    // Picks dark ink of the player's own hue on pale colours and white ink on the others, so the
    // letter stays readable on the chest.
    const bool pale = luma(main) > 140;
    const QRgb ink = pale ? scaled(main, 0.22) : qRgb(255, 255, 255);
    const char s[2] = {player_letter(p), 0};
    // the chest panel of the person map spans x 13..19, y 15..23
    QImage ltr = blank();
    // The letter goes on a sheet of its own because letter_text writes an outline in any case.
    // Passing kKeep as its colour makes those pixels transparent, and the copy below drops them by
    // their alpha. Drawn straight onto the figure, they would punch holes around the letter. At 5
    // x 7 it covers x 14..18 and y 16..22, one pixel inside the panel.
    letter_text(ltr, s, 14, 16, false, {ink}, kKeep, kKeep, 0);
    const ConstPixels from(ltr);
    Pixels to(img);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if (qAlpha(from.get(x, y))) to.set(x, y, from.get(x, y));
    return img;
}

QImage crossed(int p) {
    QImage img = person(p);
    Pixels px(img);
    // bold X corner to corner: dark rim, red bar, a bright core
    for (int y = 1; y <= 30; ++y)
        for (int x = 1; x <= 30; ++x) {
            // These are the distances from the two diagonals, measured along a row; the second
            // diagonal is x + y = 31.
            const int d1 = std::abs(x - y), d2 = std::abs(x + y - 31);
            // The positions along each bar, with 31 in the middle. The limits 7 and 55 lie 24 to
            // either side, so both bars are cut at equal lengths short of the corners.
            const int along1 = x + y, along2 = x - y + 31;
            // The start value just has to exceed 3, so that a pixel belonging to neither bar keeps
            // the figure. Taking the smaller distance lets the bright core run through the
            // crossing. Pixel (10, 12) has distances 2 and 9 and becomes plain red.
            int d = 9;
            if (along1 >= 7 && along1 <= 55) d = std::min(d, d1);
            if (along2 >= 7 && along2 <= 55) d = std::min(d, d2);
            if (d <= 1)
                px.set(x, y, qRgb(255, 64, 48));
            else if (d <= 2)
                px.set(x, y, qRgb(216, 0, 0));
            else if (d <= 3)
                px.set(x, y, qRgb(64, 0, 0));
        }
    return img;
}

// A raised tile filling the cell inside the frame, in the given face colour.
QImage tile(QRgb face, QRgb light, QRgb dark, QRgb rim) {
    // The face spans 2 to 29, which leaves a clear line between the tile and the cell frame. The
    // coordinates are written out for a 32-pixel cell.
    QImage img = blank();
    Pixels px(img);
    for (int y = 2; y <= 29; ++y)
        for (int x = 2; x <= 29; ++x) {
            QRgb c = face;
            // Distances from the left, top, right and bottom edges, each 0 to 27. The tests run
            // rim, top, left, then bottom and right; comparing t with r and l with b mitres the
            // two corners where light meets dark. At x 28, y 4, t is 2 but r is 1, so the pixel
            // misses the light band and gets the darker shade of the right side.
            const int l = x - 2, t = y - 2, r = 29 - x, b = 29 - y;
            if (l == 0 || t == 0 || r == 0 || b == 0)
                c = rim;
            else if (t <= 2 && t <= r)
                c = t == 1 ? mix(light, qRgb(255, 255, 255), 0.5) : light;
            else if (l <= 2 && l <= b)
                c = light;
            else if (b <= 2 || r <= 2)
                c = b == 1 || r == 1 ? scaled(dark, 0.75) : dark;
            px.set(x, y, c);
        }
    return img;
}

QImage player_tile(int p) {
    const Overrides s = player_shades(p);
    return tile(s['P'], s['L'], s['D'], s['o']);
}

// The big glyph covers x 8..22 and y 5..25, which centres it on the tile. Its face is white for
// every player, so on pale colours the dark rim does the work of setting it off.
QImage letter_tile(int p) {
    QImage img = player_tile(p);
    const Overrides s = player_shades(p);
    const bool pale = luma(s['P']) > 140;
    const char t[2] = {player_letter(p), 0};
    const QRgb rim = pale ? scaled(s['P'], 0.25) : qRgb(16, 16, 16);
    letter_text(img, t, 8, 5, true, {qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(236, 236, 236), qRgb(210, 210, 210)},
                rim, kKeep, 0);
    return img;
}

QImage skull_tile(int p) {
    QImage img = player_tile(p);
    over(img, from_xpm(skull_xpm));
    return img;
}

// The tile is pink for every player. The player shows in the rim and in those parts of the heart
// map that use the reserved characters.
QImage heart_tile(int p) {
    const Overrides s = player_shades(p);
    QImage img = tile(qRgb(255, 226, 236), qRgb(255, 246, 250), qRgb(230, 160, 190), s['D']);
    over(img, from_xpm(heart_xpm, s));
    return img;
}

// The darkness dragon: the walk silhouette in near black with a dim rim.
QImage shadow_dragon() {
    Overrides o = no_overrides();
    // Just the outline of the figure and its pure white pixels matter here, so the map is read
    // without player shades.
    const QImage d = from_xpm(dragon1_xpm, o);
    const ConstPixels dp(d);
    QImage img = blank();
    Pixels px(img);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            if (!dp.solid(x, y)) continue;
            // Four neighbours decide, giving a thin rim. At the border of the cell this asks for
            // places just outside it, so solid has to accept such coordinates.
            const bool edge = !dp.solid(x - 1, y) || !dp.solid(x + 1, y) || !dp.solid(x, y - 1) || !dp.solid(x, y + 1);
            px.set(x, y, edge ? qRgb(74, 60, 98) : qRgb(24, 18, 34));
        }
    // a faint eye glint
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if (dp.get(x, y) == qRgb(255, 255, 255)) px.set(x, y, qRgb(150, 30, 40));
    return img;
}

// Repeatable noise: the same inputs give the same value, so the flames and the logo look alike on
// each start. The arithmetic is unsigned on purpose, as overflow then simply wraps.
unsigned hash(unsigned a, unsigned b) {
    unsigned h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    return h ^ (h >> 16);
}

// The dragon in a sheath of flame; the two frames flicker differently.
QImage burning(int frame, int p) {
    // Both frames use the first walking pose; frame enters only into the noise, so the fire moves
    // while the body stands still.
    const QImage body = dragon(0, p);
    const ConstPixels d(body);
    auto solid = [&d](int x, int y) { return d.solid(x, y); };
    QImage img = blank();
    Pixels px(img);
    // heat of each empty pixel: how close it sits to the body, flames rise
    std::vector<int> heat(kCell * kCell, 0);
    // The outermost ring of pixels is left out, since the cell frame will cover it.
    for (int y = 1; y <= 30; ++y)
        for (int x = 1; x <= 30; ++x) {
            if (solid(x, y)) continue;
            // Flame height is 1 to 4 and depends on the column alone, so neighbouring columns form
            // separate tongues. The frame shifts the noise and gives the other frame different
            // heights.
            const int reach = 1 + int(hash(x, 7 + frame * 31) % 4);
            int best = 0;
            // Searches downwards for the body, in this column and the ones beside it, which makes
            // flames stand above solid parts. A step sideways costs one extra. With reach 3, a
            // body pixel directly below gives heat 4, one two rows below gives 3, and one four
            // rows below gives 1.
            for (int dy = 0; dy <= reach + 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!solid(x + dx, y + dy)) continue;
                    const int dist = dy + (dx != 0 ? 1 : 0);
                    if (dist <= reach + 1) best = std::max(best, reach + 2 - dist);
                }
            if (!best && (solid(x - 1, y) || solid(x + 1, y))) best = 2;
            heat[y * kCell + x] = best;
        }
    const QRgb flame[] = {qRgb(150, 20, 0), qRgb(230, 60, 0), qRgb(255, 140, 0), qRgb(255, 210, 40), qRgb(255, 250, 190)};
    for (int y = 1; y <= 30; ++y)
        for (int x = 1; x <= 30; ++x) {
            const int h = heat[y * kCell + x];
            if (!h) continue;
            // The coldest pixels are dropped wherever the noise is odd, which frays the tips of
            // the flames.
            if (h == 1 && (hash(x * 37 + y, frame) & 1)) continue;
            // Heat 1 to 5 picks the colour from dark red to pale yellow, and about a third of the
            // pixels are taken one step hotter. The limit of 4 holds the index inside the table
            // when heat 5 gets that extra step.
            px.set(x, y, flame[std::min(4, h - 1 + (hash(x, y * 5 + frame) % 3 == 0))]);
        }
    // the body glows where the flames lick it
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            if (!solid(x, y)) continue;
            QRgb c = d.get(x, y);
            // The lower neighbour is left out, so undersides keep the player's colour. The sides
            // and the top switch between yellow and orange by noise, and the frame changes which
            // is which.
            const bool edge = !solid(x - 1, y) || !solid(x + 1, y) || !solid(x, y - 1);
            if (edge) c = (hash(x + y * 3, frame) & 1) ? qRgb(255, 200, 40) : qRgb(255, 120, 0);
            px.set(x, y, c);
        }
    return img;
}

// --- sheets ---------------------------------------------------------------

constexpr QRgb kFrameDark = 0xff404040u;   // top and left edge
constexpr QRgb kFrameLight = 0xffa0a0a0u;  // right and bottom edge

void cell_frame(Pixels& img, int x0, int y0) {
    for (int i = 0; i < kCell; ++i) {
        img.set(x0 + i, y0, kFrameDark);
        img.set(x0, y0 + i, kFrameDark);
    }
    // Runs after the dark lines, so the two corners they share, top right and bottom left, end up
    // light.
    for (int i = 0; i < kCell; ++i) {
        img.set(x0 + kCell - 1, y0 + i, kFrameLight);
        img.set(x0 + i, y0 + kCell - 1, kFrameLight);
    }
}

std::vector<QImage> build_figures() {
    // Starts as null images, and a number that nothing below fills stays null. That is how figure
    // reports an empty cell. Each kind of figure takes consecutive numbers, one per player.
    std::vector<QImage> f(kSprites);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        f[spr_dragon + p - 1] = dragon(0, p);
        f[spr_walk2 + p - 1] = dragon(1, p);
        f[spr_walk3 + p - 1] = dragon(2, p);
        f[spr_person + p - 1] = person(p);
        f[spr_crossed + p - 1] = crossed(p);
        f[spr_letter + p - 1] = letter_tile(p);
        f[spr_skull + p - 1] = skull_tile(p);
        f[spr_heart + p - 1] = heart_tile(p);
        f[spr_burn1 + p - 1] = burning(0, p);
        f[spr_burn2 + p - 1] = burning(1, p);
    }
    for (int n = 96; n <= 183; ++n)
        if (n != spr_empty) f[n] = happening_figure(n);
    // Set after the happening loop, so this drawing stands even if the loop has filled the same
    // number.
    f[spr_shadow] = shadow_dragon();
    return f;
}

// Built once, at the first request, and kept. Nothing called from build_figures may ask for figure
// or figures, because entering a static's initialiser again while it runs is undefined.
const std::vector<QImage>& figures() {
    static const std::vector<QImage> f = build_figures();
    return f;
}

// Glow from the centre of a cell: inner colour at the middle, outer at the rim.
void glow_cell(Pixels& img, int x0, int y0, QRgb inner, QRgb outer, double power) {
    for (int y = 1; y < kCell - 1; ++y)
        for (int x = 1; x < kCell - 1; ++x) {
            // Scaled so that columns 1 and 30 lie at -1 and 1. The middle of an edge gets 1 / 1.25
            // = 0.8, while the corners would pass 1 and are held there. A power above 1 widens the
            // bright middle: 0.8 becomes about 0.73 at 1.4.
            const double dx = (x - 15.5) / 14.5, dy = (y - 15.5) / 14.5;
            double t = std::min(1.0, std::sqrt(dx * dx + dy * dy) / 1.25);
            t = std::pow(t, power);
            img.set(x0 + x, y0 + y, mix(inner, outer, t));
        }
}

// Sheen on a mirror cell: two pale diagonal streaks.
void mirror_cell(Pixels& img, int x0, int y0) {
    glow_cell(img, x0, y0, qRgb(255, 255, 255), qRgb(0, 190, 230), 1.6);
    for (int y = 1; y < kCell - 1; ++y)
        for (int x = 1; x < kCell - 1; ++x) {
            // The sum is constant along lines rising to the right, so 20 and 21 give a streak two
            // pixels wide and 25 a thin one beside it. They are blended over the glow, which must
            // therefore be painted first.
            const int d = x + y;
            if (d == 20 || d == 21 || d == 25)
                img.set(x0 + x, y0 + y, mix(img.get(x0 + x, y0 + y), qRgb(255, 255, 255), 0.6));
        }
    for (int i = 1; i < kCell - 1; ++i) {   // darker rim inside the frame
        img.set(x0 + i, y0 + 1, qRgb(0, 120, 160));
        img.set(x0 + 1, y0 + i, qRgb(0, 120, 160));
    }
}

// Copies the first cell of a sheet row to the other cells of that row.
void repeat_cell(Pixels& img, int y0, int columns) {
    // y0 is a pixel row, not a strip number. The first cell has to be complete by now, because
    // later changes to it would not reach the copies.
    for (int y = y0; y < y0 + kCell; ++y) {
        QRgb* line = img.line(y);
        for (int c = 1; c < columns; ++c) std::copy(line, line + kCell, line + c * kCell);
    }
}

// --- command icons ------------------------------------------------------
// Drawn on a 32 x 32 design grid and scaled, so the 21-pixel buttons get a
// drawing of their own rather than a shrunken bitmap.

QPainterPath gear_path(QPointF c, double outer, double inner, int teeth, double turn) {
    QPainterPath path;
    // Four points make a tooth: two on the outer radius for its top and two on the inner one for
    // the gap. Eight teeth give 32 points, 11.25 degrees apart, and turn rotates the whole wheel
    // in radians.
    const int steps = teeth * 4;
    for (int i = 0; i < steps; ++i) {
        const double a = turn + 2 * M_PI * i / steps;
        const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void draw_gear(QPainter& p, QPointF c, double outer, double inner, int teeth, double turn,
               QColor light, QColor dark) {
    QLinearGradient g(c - QPointF(outer, outer), c + QPointF(outer, outer));
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    QPainterPath path = gear_path(c, outer, inner, teeth, turn);
    // The hole is cut out of the shape instead of painted over, so whatever lies behind the gear
    // shows through it.
    QPainterPath hole;
    hole.addEllipse(c, inner * 0.32, inner * 0.32);
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.setBrush(g);
    p.drawPath(path.subtracted(hole));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark.darker(140), 1.0));
    p.drawEllipse(c, inner * 0.62, inner * 0.62);
}

void draw_dial(QPainter& p, QPointF c, double r, double needle) {
    p.setPen(QPen(QColor(24, 24, 24), 1.6));
    QRadialGradient face(c - QPointF(r / 3, r / 3), r * 1.4);
    face.setColorAt(0, QColor(255, 255, 250));
    face.setColorAt(1, QColor(200, 200, 190));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    const QRectF arc(c.x() - r * 0.72, c.y() - r * 0.72, r * 1.44, r * 1.44);
    const QColor bands[] = {QColor(0, 170, 0), QColor(240, 200, 0), QColor(230, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(bands[i], r * 0.22, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from the right. The bands start
        // at 200 degrees and each runs 73.3 degrees clockwise, so they meet at 126.7 and 53.4.
        // Flat pen ends keep them from running into each other.
        p.drawArc(arc, int((200 - i * 73.3) * 16), int(-73.3 * 16));
    }
    // The needle angle is in degrees, anticlockwise from the right; the sine is negated below
    // because y grows downwards. A needle of 48 therefore points into the red band and one of 60
    // into the yellow.
    const double a = needle * M_PI / 180;
    p.setPen(QPen(QColor(200, 0, 0), std::max(1.4, r * 0.14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::cos(a) * r * 0.78, -std::sin(a) * r * 0.78));
    // The hub comes last so that it covers the root of the needle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(c, r * 0.16, r * 0.16);
}

QImage drawn_icon(Icon which, int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(kClear);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // From here on all coordinates are on the 32-unit grid, and pen widths scale along: the 1.4
    // ink becomes about 0.9 pixel at size 21.
    p.scale(size / 32.0, size / 32.0);
    const QPen ink(QColor(20, 20, 20), 1.4);
    switch (which) {
    case Icon::chart: {
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(QColor(255, 255, 244));
        p.drawRect(QRectF(2.5, 3.5, 27, 25));
        p.setPen(QPen(QColor(190, 200, 220), 1.0));
        for (int y = 9; y <= 21; y += 6) p.drawLine(QPointF(6, y), QPointF(27, y));
        const QColor bars[] = {QColor(230, 30, 30), QColor(250, 200, 0), QColor(0, 170, 40), QColor(30, 80, 230)};
        const double tops[] = {17, 11, 14, 6.5};
        for (int i = 0; i < 4; ++i) {
            // Each bar runs from its top down to the axis at 25.5, so a smaller number in tops
            // means a taller bar: 17 gives a height of 8.5 and 6.5 gives 19.
            const QRectF r(6.5 + i * 5.5, tops[i], 4.2, 25.5 - tops[i]);
            QLinearGradient g(r.topLeft(), r.topRight());
            g.setColorAt(0, bars[i].lighter(150));
            g.setColorAt(1, bars[i].darker(130));
            p.setPen(ink);
            p.setBrush(g);
            p.drawRect(r);
        }
        // The axes follow the bars so that the lower line covers the feet of their outlines.
        p.setPen(QPen(QColor(20, 20, 20), 1.8));
        p.drawLine(QPointF(5, 5.5), QPointF(5, 25.5));
        p.drawLine(QPointF(5, 25.5), QPointF(28, 25.5));
        break;
    }
    case Icon::gauge: {
        p.setPen(ink);
        p.setBrush(QColor(120, 120, 130));
        // The base is drawn before the dial, whose lower edge reaches to y 29 and overlaps it.
        p.drawRoundedRect(QRectF(4.5, 24, 23, 5.5), 1.5, 1.5);
        draw_dial(p, QPointF(16, 16), 13, 48);
        break;
    }
    case Icon::sign: {
        // Painted from back to front: grass, post, board, arrow. The board hides the top of the
        // post.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 150, 40));
        p.drawEllipse(QRectF(6, 26, 20, 5));
        p.setPen(ink);
        QLinearGradient post(QPointF(14, 0), QPointF(18.5, 0));
        post.setColorAt(0, QColor(190, 130, 70));
        post.setColorAt(1, QColor(110, 60, 20));
        p.setBrush(post);
        p.drawRect(QRectF(14, 14, 4.5, 15));
        QLinearGradient board(QPointF(0, 3), QPointF(0, 17));
        board.setColorAt(0, QColor(240, 200, 130));
        board.setColorAt(1, QColor(180, 120, 50));
        p.setBrush(board);
        p.drawRoundedRect(QRectF(2.5, 3.5, 27, 13.5), 2, 2);
        // an arrow pointing the way of the race
        QPolygonF arrow;
        arrow << QPointF(6, 8.5) << QPointF(17, 8.5) << QPointF(17, 6) << QPointF(25.5, 10.25)
              << QPointF(17, 14.5) << QPointF(17, 12) << QPointF(6, 12);
        p.setPen(QPen(QColor(90, 0, 0), 1.0));
        p.setBrush(QColor(220, 20, 20));
        p.drawPolygon(arrow);
        break;
    }
    case Icon::betting: {
        // a stack of gold coins and one coin standing in front
        auto coin = [&](QRectF r) {
            QLinearGradient g(r.topLeft(), r.bottomRight());
            g.setColorAt(0, QColor(255, 240, 130));
            g.setColorAt(1, QColor(200, 130, 0));
            p.setPen(QPen(QColor(110, 60, 0), 1.1));
            p.setBrush(g);
            p.drawEllipse(r);
        };
        // Built from the bottom up, 3.2 units per coin, so each new coin covers most of the one
        // below and leaves its front edge showing. The standing coin comes afterwards, since it is
        // in front of the stack.
        for (int i = 0; i < 5; ++i) coin(QRectF(3, 22 - i * 3.2, 16, 7));
        const QRectF big(12.5, 10.5, 17, 17);
        coin(big);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(170, 100, 0), 1.0));
        p.drawEllipse(big.adjusted(2.5, 2.5, -2.5, -2.5));
        p.setPen(QPen(QColor(120, 60, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = big.center();
        // Two slanting strokes, a stem and two crossbars form a yen sign around the centre of the
        // coin.
        p.drawLine(c + QPointF(-3.5, -4.5), c + QPointF(0, 0));
        p.drawLine(c + QPointF(3.5, -4.5), c + QPointF(0, 0));
        p.drawLine(c, c + QPointF(0, 5));
        p.drawLine(c + QPointF(-3, 1), c + QPointF(3, 1));
        p.drawLine(c + QPointF(-3, 3.5), c + QPointF(3, 3.5));
        p.setPen(QPen(QColor(255, 255, 230), 1.2));
        p.drawPoint(QPointF(16.5, 13.5));
        break;
    }
    case Icon::gears:
        draw_gear(p, QPointF(12, 12), 10.5, 8, 8, 0.2, QColor(230, 230, 236), QColor(110, 110, 124));
        draw_gear(p, QPointF(23, 23), 7.5, 5.5, 6, 0.5, QColor(255, 220, 110), QColor(170, 110, 0));
        draw_dial(p, QPointF(24.5, 7.5), 6, 60);
        break;
    // Leaves the image empty. icon and icon_small take this picture from its pixel map and do not
    // come here for it.
    case Icon::program:
        break;
    }
    return img;
}

} // namespace

// Numbers outside the table give a null image rather than an error. The returned image shares its
// pixels with the store, and QImage copies them on the first write, so a caller may paint on its
// copy.
QImage figure(int n) {
    if (n < 0 || n >= kSprites) return {};
    return figures()[n];
}

QImage mast_g() {
    static const QImage sheet = [] {
        // The division is a whole-number one, so kSprites has to be a multiple of kSheetCols for
        // the last sprites to have a row.
        QImage img(kSheetCols * kCell, kSprites / kSheetCols * kCell, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter painter(&img);
        for (int n = 0; n < kSprites; ++n) {
            // Column by remainder, row by division: with 12 columns and 32-pixel cells, sprite 107
            // goes to x 352, y 256.
            const int x = n % kSheetCols * kCell, y = n / kSheetCols * kCell;
            const QImage f = figure(n);
            if (!f.isNull()) painter.drawImage(x, y, f);
        }
        // The painter is finished before the pixels are written directly, so the two do not work
        // on the same memory at once.
        painter.end();
        Pixels px(img);
        // Frames go on last and on every cell, empty ones included, so a figure that touches the
        // border cannot break the line.
        for (int n = 0; n < kSprites; ++n) cell_frame(px, n % kSheetCols * kCell, n / kSheetCols * kCell);
        return img;
    }();
    return sheet;
}

QImage mast_lg() {
    static const QImage sheet = [] {
        QImage img(kColumns * kCell, kStrips * kCell, QImage::Format_RGB32);
        img.fill(Qt::black);
        // Two strips are painted here, light and mirror. The others stay black and receive just
        // their frames.
        Pixels px(img);
        // every cell of a strip alike: drawn once, copied along
        glow_cell(px, 0, strip_light * kCell, qRgb(255, 255, 230), qRgb(235, 215, 110), 1.4);
        repeat_cell(px, strip_light * kCell, kColumns);
        mirror_cell(px, 0, strip_mirror * kCell);
        repeat_cell(px, strip_mirror * kCell, kColumns);
        // Follows the copying, because the painted cells have no frame of their own yet.
        for (int s = 0; s < kStrips; ++s)
            for (int c = 0; c < kColumns; ++c) cell_frame(px, c * kCell, s * kCell);
        return img;
    }();
    return sheet;
}

// Needs a QGuiApplication: the names are set in the IPAPGothic font.
QImage hmo() {
    static const QImage sheet = [] {
        // The position in this list is the symbol number on the reel, so the order must match the
        // symbol constants; the lone question mark has to stand at sym_quest.
        static const char* const names[kReelSymbols] = {
            "バビロン", "炎の精霊", "狂戦士", "メムノン", "闇の番人", "天使と悪魔", "マミー", "メデューサ",
            "吸血鬼", "鏡", "大地の精霊", "嵐の魔人", "ラー", "死神", "転送器", "ピエロ", "召喚師",
            "ゲート", "？", "爆鉄球", "奇跡の卵", "人造人間", "魔法使い"};
        static const int greys[] = {240, 220, 200, 180, 160, 140, 120, 100, 80};
        QImage img(kReelW, kReelH * kReelSymbols, QImage::Format_RGB32);
        img.fill(Qt::black);
        for (int s = 0; s < kReelSymbols; ++s) {
            const int top = s * kReelH;
            Pixels band(img);
            // The first and last columns of each symbol and its top and bottom rows stay black,
            // which separates the symbols on the strip.
            std::fill(band.line(top + 1) + 1, band.line(top + 1) + kReelW - 1, qRgb(255, 255, 255));
            const int rows = kReelH - 3;   // below the white row, above the bottom edge
            for (int r = 0; r < rows; ++r) {
                // Shares the rows out among the nine greys. With a 26-pixel symbol there are 23
                // rows, so rows 0 to 2 get 240, row 3 begins 220 and row 22 gets 80.
                const int g = greys[r * 9 / rows];
                std::fill(band.line(top + 2 + r) + 1, band.line(top + 2 + r) + kReelW - 1, qRgb(g, g, g));
            }
            QPainter p(&img);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            QFont font(QStringLiteral("IPAPGothic"));
            font.setBold(true);
            const QString text = QString::fromUtf8(names[s]);
            // Tries sizes downwards until the name leaves 8 pixels of the width free. The search
            // stops at 9 even if the name is still too wide, as smaller characters could not be
            // read and the loop needs an end.
            int px = s == sym_quest ? 30 : 17;
            for (;; --px) {
                font.setPixelSize(px);
                if (QFontMetrics(font).horizontalAdvance(text) <= kReelW - 8 || px <= 9) break;
            }
            p.setFont(font);
            const QRect box(1, top + 1, kReelW - 2, kReelH - 2);
            // A translucent white copy one pixel down and right lies under the dark text and gives
            // it an engraved edge.
            p.setPen(QColor(255, 255, 255, 150));
            p.drawText(box.translated(1, 1), Qt::AlignCenter, text);
            p.setPen(QColor(12, 12, 20));
            p.drawText(box, Qt::AlignCenter, text);
            if (s == sym_quest) {   // heavier strokes for the lone question mark
                p.drawText(box.translated(1, 0), Qt::AlignCenter, text);
                p.drawText(box.translated(0, 1), Qt::AlignCenter, text);
            }
        }
        return img;
    }();
    return sheet;
}

QImage gauge_band(bool red) {
    static const std::array<QImage, 2> bands = [] {
        std::array<QImage, 2> b;
        const char* text = "HAPNING !!";
        const int gap = 3;
        // The text is 177 wide, so it starts at x 111. Its 21 rows from y 2 leave space for the
        // outline inside the 26 rows. Both bands use the same place, so any part of the red one
        // lines up with the grey.
        const int tx = (400 - text_width(text, true, gap)) / 2, ty = 2;
        for (int k = 0; k < 2; ++k) {
            QImage img(400, 26, QImage::Format_RGB32);
            Pixels px(img);
            for (int y = 1; y < 25; ++y) {
                QRgb c;
                // The shade runs in two pieces with a jump between them at 0.45, that is between
                // rows 11 and 12, which looks like a reflection on a rounded surface.
                const double t = y / 25.0;
                if (k == 0)
                    c = t < 0.45 ? mix(qRgb(236, 236, 236), qRgb(196, 196, 196), t / 0.45)
                                 : mix(qRgb(180, 180, 180), qRgb(120, 120, 120), (t - 0.45) / 0.55);
                else
                    c = t < 0.45 ? mix(qRgb(255, 120, 96), qRgb(228, 24, 16), t / 0.45)
                                 : mix(qRgb(200, 0, 0), qRgb(110, 0, 0), (t - 0.45) / 0.55);
                std::fill(px.line(y), px.line(y) + 400, c);
            }
            // The loop above leaves out rows 0 and 25; a bright and a dark line fill them here and
            // give the band its raised look.
            std::fill(px.line(0), px.line(0) + 400, k ? qRgb(255, 190, 170) : qRgb(255, 255, 255));
            std::fill(px.line(25), px.line(25) + 400, k ? qRgb(70, 0, 0) : qRgb(80, 80, 80));
            if (k == 0)
                letter_text(img, text, tx, ty, true,
                            {qRgb(150, 150, 150), qRgb(132, 132, 132), qRgb(116, 116, 116), qRgb(100, 100, 100)},
                            qRgb(84, 84, 84), kKeep, gap);
            else
                letter_text(img, text, tx, ty, true,
                            {qRgb(255, 250, 200), qRgb(255, 226, 96), qRgb(240, 180, 24), qRgb(200, 130, 0)},
                            qRgb(80, 30, 0), kKeep, gap);
            b[k] = img;
        }
        return b;
    }();
    return bands[red ? 1 : 0];
}

// Needs a QGuiApplication: the title is set in the IPAPGothic font.
QImage logo() {
    static const QImage img = [] {
        QImage img(128, 34, QImage::Format_RGB32);
        Pixels px(img);
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 128; ++x)
                px.set(x, y, mix(qRgb(40, 0, 0), qRgb(0, 0, 0), std::abs(y - 17) / 17.0 * 0.4 + x / 128.0 * 0.6));
        // the title as a mask, then flame colours top to bottom
        QImage mask(128, 34, QImage::Format_ARGB32);
        // Needed because the mask is later read by which pixels are solid, and a new image has
        // undefined contents.
        mask.fill(kClear);
        {
            QPainter p(&mask);
            QFont font(QStringLiteral("IPAPGothic"));
            font.setBold(true);
            font.setPixelSize(25);
            // Without smoothing a mask pixel is either lit or empty. Half-covered pixels would
            // blur the line between lettering and outline.
            font.setStyleStrategy(QFont::NoAntialias);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QRect(34, 0, 94, 34), Qt::AlignCenter, QString::fromUtf8("ドルメキ"));
            // The same word again, one pixel to the right, thickens the strokes.
            p.drawText(QRect(35, 0, 94, 34), Qt::AlignCenter, QString::fromUtf8("ドルメキ"));
        }
        const ConstPixels m(mask);
        auto lit = [&m](int x, int y) { return m.solid(x, y); };
        // Finds the rows the lettering really covers, so the flame colours span the letters and
        // not the whole picture. If nothing was drawn, top stays below bottom in the picture, and
        // the test before the division avoids dividing by a negative span.
        int top = 34, bottom = 0;
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 128; ++x)
                if (lit(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 128; ++x) {
                if (lit(x, y)) {
                    const double t = bottom > top ? double(y - top) / (bottom - top) : 0;
                    const QRgb c = t < 0.5 ? mix(qRgb(255, 255, 200), qRgb(255, 200, 0), t * 2)
                                           : mix(qRgb(255, 170, 0), qRgb(220, 30, 0), (t - 0.5) * 2);
                    px.set(x, y, c);
                } else if (lit(x - 1, y) || lit(x + 1, y) || lit(x, y - 1) || lit(x, y + 1)) {
                    px.set(x, y, qRgb(90, 10, 0));
                } else if (lit(x, y + 1) || lit(x, y + 2) || (lit(x, y + 3) && (hash(x, 3) & 1))) {
                    // Pixels touching a letter have become outline already, so this reaches those
                    // two or three rows above a lit one. The third row is coloured just in columns
                    // where the noise is odd, which makes the tongues uneven.
                    px.set(x, y, qRgb(170, 40, 0));   // flames licking upward
                }
            }
        // the first player's dragon, made alone: the chooser needs no other figure
        QPainter p(&img);
        p.drawImage(1, 1, dragon(0, 1));
        return img;
    }();
    return img;
}

QImage icon(Icon which) {
    if (which == Icon::program) return from_xpm(icon_program_xpm);
    return drawn_icon(which, kCell);
}

QImage icon_small(Icon which) {
    constexpr int kSmall = 21;
    // This icon exists as a pixel map alone, so the small one is a smooth reduction of it; the
    // others are drawn anew at the smaller size.
    if (which == Icon::program)
        return from_xpm(icon_program_xpm).scaled(kSmall, kSmall, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return drawn_icon(which, kSmall);
}

QImage moto(int side) {
    // pause frame <- sprite of mast_g. The happening figures stand at the
    // right end of a row and face or act along it to the left; the left square
    // shows every figure facing right or to the front, so those are turned
    // (both frames of a figure, so that it keeps its side while it moves).
    static constexpr struct { int frame, sprite; bool turn; } kFrameSprite[] = {
        {0, 0, false},    {1, 12, false},   {6, 99, true},    {7, 100, true},
        {8, 104, true},   {9, 105, true},   {10, 112, false}, {11, 113, false},
        {12, 115, false}, {13, 116, false}, {14, 108, false}, {15, 109, false},
        {16, 102, false}, {17, 103, false}, {18, 122, false}, {19, 123, false},
        {20, 180, false}, {21, 181, true},  {22, 131, false}, {23, 132, false},
        {24, 125, false}, {25, 126, false}, {26, 129, false}, {27, 130, false},
        {31, 145, false}, {32, 146, false}, {33, 143, false}, {34, 144, false},
        {35, 148, false}, {36, 149, false}, {37, 150, true},  {38, 151, true},
        {39, 152, true},  {40, 153, true},  {41, 154, true},  {42, 155, true},
        {43, 156, true},  {44, 157, true},  {45, 166, true},  {46, 167, true},
        {47, 117, false}, {59, 118, false}, {57, 163, false}, {58, 164, false},
    };
    static const std::array<QImage, 2> sheets = [] {
        std::array<QImage, 2> s;
        QImage right(kSheetCols * kCell, 5 * kCell, QImage::Format_RGB32);
        right.fill(Qt::black);
        QImage left = right;
        {
            QPainter pr(&right), pl(&left);
            for (const auto& fs : kFrameSprite) {
                QImage f = figure(fs.sprite);
                // A sprite without a figure leaves its frame black on both sheets, just like the
                // frame numbers missing from the table.
                if (f.isNull()) continue;
                // Turned before either sheet is drawn, so the table describes the right-facing
                // sheet and the left one follows from it.
                if (fs.turn) f = f.mirrored(true, false);
                const int x = fs.frame % kSheetCols * kCell, y = fs.frame / kSheetCols * kCell;
                pr.drawImage(x, y, f);
                // Each frame is mirrored within its own cell. Mirroring the finished sheet would
                // also reverse the order of the columns, and frame numbers would no longer find
                // their pictures.
                pl.drawImage(x, y, f.mirrored(true, false));
            }
        }
        s[0] = right;
        s[1] = left;
        return s;
    }();
    // Any value other than 0 selects the mirrored sheet.
    return sheets[side ? 1 : 0];
}

} // namespace dm::art
