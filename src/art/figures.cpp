// Happening figures: sprites 96 to 106 and 108 to 183 of mast_g, built from the
// pixel maps in assets/figures/ and a few variants made from them here.
#include "art/art.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "assets/board/dragon1.xpm"

#include "assets/figures/android.xpm"
#include "assets/figures/android_push.xpm"
#include "assets/figures/angel.xpm"
#include "assets/figures/ball.xpm"
#include "assets/figures/bandage.xpm"
#include "assets/figures/bat.xpm"
#include "assets/figures/beam_head.xpm"
#include "assets/figures/beam_thick.xpm"
#include "assets/figures/beam_thin.xpm"
#include "assets/figures/blast.xpm"
#include "assets/figures/bolt.xpm"
#include "assets/figures/boulder.xpm"
#include "assets/figures/burning.xpm"
#include "assets/figures/burnt.xpm"
#include "assets/figures/circle.xpm"
#include "assets/figures/cloud.xpm"
#include "assets/figures/crack.xpm"
#include "assets/figures/dark_knight1.xpm"
#include "assets/figures/dark_knight2.xpm"
#include "assets/figures/egg.xpm"
#include "assets/figures/fire_spirit.xpm"
#include "assets/figures/fire_spirit_point.xpm"
#include "assets/figures/fireball.xpm"
#include "assets/figures/fist.xpm"
#include "assets/figures/flame_skull.xpm"
#include "assets/figures/flame_thick.xpm"
#include "assets/figures/flame_thin.xpm"
#include "assets/figures/genie1.xpm"
#include "assets/figures/genie2.xpm"
#include "assets/figures/golem1.xpm"
#include "assets/figures/golem2.xpm"
#include "assets/figures/heart.xpm"
#include "assets/figures/imp.xpm"
#include "assets/figures/keeper.xpm"
#include "assets/figures/knight.xpm"
#include "assets/figures/knight_strike.xpm"
#include "assets/figures/medusa1.xpm"
#include "assets/figures/medusa2.xpm"
#include "assets/figures/memnon.xpm"
#include "assets/figures/memnon_fire.xpm"
#include "assets/figures/mirror.xpm"
#include "assets/figures/missile.xpm"
#include "assets/figures/mummy.xpm"
#include "assets/figures/mummy_throw.xpm"
#include "assets/figures/palm.xpm"
#include "assets/figures/pedestal.xpm"
#include "assets/figures/pharaoh1.xpm"
#include "assets/figures/pharaoh2.xpm"
#include "assets/figures/pierrot.xpm"
#include "assets/figures/pierrot_bolt.xpm"
#include "assets/figures/pillar.xpm"
#include "assets/figures/reaper.xpm"
#include "assets/figures/reaper_swing.xpm"
#include "assets/figures/shell.xpm"
#include "assets/figures/skull.xpm"
#include "assets/figures/spikeball.xpm"
#include "assets/figures/summoner.xpm"
#include "assets/figures/summoner_open.xpm"
#include "assets/figures/tglow.xpm"
#include "assets/figures/tornado1.xpm"
#include "assets/figures/tornado2.xpm"
#include "assets/figures/transporter.xpm"
#include "assets/figures/vampire.xpm"
#include "assets/figures/vampire_spread.xpm"
#include "assets/figures/vhand.xpm"
#include "assets/figures/warrior.xpm"
#include "assets/figures/warrior_fire.xpm"
#include "assets/figures/wizard.xpm"
#include "assets/figures/wizard_cast.xpm"

namespace dm::art {
namespace {

using Xpm = const char* const*;

QImage load(Xpm xpm) {
    return QImage(xpm).convertToFormat(QImage::Format_ARGB32);
}

// b painted over a, shifted by (dx, dy).
QImage over(QImage a, const QImage& b, int dx = 0, int dy = 0) {
    QPainter p(&a);
    p.drawImage(dx, dy, b);
    return a;
}

QImage mirrored(const QImage& img) {
    return img.mirrored(true, false);
}

// Every painted pixel through f(colour).
template <class F> QImage recolour(QImage img, F f) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = img.pixel(x, y);
            if (qAlpha(c)) img.setPixel(x, y, f(c, x, y));
        }
    return img;
}

// The race dragon's map, one character a pixel: the palette lines are skipped.
char dragon_char(int x, int y) {
    if (x < 0 || y < 0 || x >= 32 || y >= 32) return '.';
    return dragon1_xpm[1 + 14 + y][x];
}

bool dragon_flame(char c) { return c == 'y' || c == 'Y' || c == 'r' || c == 'R'; }

// The dragon without its tail flame; flame pixels touching the body close the tail tip.
char dragon_body(int x, int y) {
    char c = dragon_char(x, y);
    if (!dragon_flame(c)) return c;
    const int n[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto& d : n) {
        char e = dragon_char(x + d[0], y + d[1]);
        if (e != '.' && !dragon_flame(e)) return 'o';
    }
    return '.';
}

unsigned noise(int x, int y) {
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The race dragon turned to stone: its shading in greys, grainy, with a few cracks.
QImage stone_dragon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int v;
            switch (dragon_body(x, y)) {
            case '.': continue;
            case 'o': v = 50; break;
            case 'D': v = 100; break;
            case 'P': v = 138; break;
            case 'L': v = 178; break;
            case 'B': v = 158; break;
            case 'h': v = 190; break;
            case 'H': v = 122; break;
            case 'W': v = 112; break;   // the eye a blind stone socket
            case 'k': v = 58; break;
            default: v = 120; break;
            }
            if (v > 60) v += int(noise(x, y) % 17) - 8;
            img.setPixel(x, y, qRgb(v, v, v + 8));
        }
    // cracks: a dark line with a lit lip on its right
    const int cracks[][2] = {
        {8, 5}, {9, 6}, {9, 7}, {10, 8}, {10, 9}, {11, 10},               // wing
        {25, 7}, {26, 8}, {26, 9}, {27, 10},                              // head
        {19, 14}, {20, 15},                                               // neck
        {13, 17}, {14, 18}, {14, 19}, {15, 20}, {16, 21}, {16, 22},       // body
        {21, 19}, {20, 20}, {8, 21}, {9, 22},
    };
    for (auto& c : cracks) {
        const int x = c[0], y = c[1];
        if (dragon_body(x, y) == 'o' || dragon_body(x, y) == '.') continue;
        img.setPixel(x, y, qRgb(34, 34, 40));
        char r = dragon_body(x + 1, y);
        if (r != 'o' && r != '.') img.setPixel(x + 1, y, qRgb(196, 196, 204));
    }
    return img;
}

// A strip of bandage over the cells near the line a-b, light edge, cream middle, shaded edge.
struct Strip { float ax, ay, bx, by, half; };

// The race dragon wrapped in bandages: strips crossing its body, loose ends trailing.
QImage bandaged_dragon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(0);
    // the dragon in its own red, muted so the cloth stands out
    auto body_colour = [](char c) -> QRgb {
        switch (c) {
        case 'o': return qRgb(64, 0, 0);
        case 'D': return qRgb(136, 16, 12);
        case 'P': return qRgb(200, 36, 28);
        case 'L': return qRgb(216, 110, 100);
        case 'B': return qRgb(216, 168, 112);
        case 'h': return qRgb(232, 224, 196);
        case 'H': return qRgb(160, 144, 100);
        case 'W': return qRgb(255, 255, 255);
        case 'k': return qRgb(0, 0, 0);
        default: return qRgb(200, 36, 28);
        }
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (char c = dragon_body(x, y); c != '.') img.setPixel(x, y, body_colour(c));

    const QRgb lit = qRgb(255, 250, 232), cloth = qRgb(236, 226, 196), shade = qRgb(184, 168, 128),
               seam = qRgb(120, 104, 72);
    const Strip strips[] = {
        {6.0f, 19.5f, 7.5f, 25.0f, 1.1f},      // round the tail
        {10.0f, 16.5f, 19.0f, 25.5f, 1.1f},    // across the body, down
        {24.0f, 16.0f, 12.0f, 25.5f, 1.1f},    // and back, crossing it
        {15.5f, 13.0f, 21.5f, 18.0f, 1.1f},    // round the neck
        {6.5f, 6.0f, 13.5f, 13.0f, 1.1f},      // across the wing
        {26.5f, 6.0f, 27.5f, 13.5f, 0.8f},     // the jaws tied shut
        {8.0f, 25.5f, 12.0f, 25.5f, 0.6f},     // the feet
        {16.0f, 25.5f, 21.0f, 25.5f, 0.6f},
    };
    auto inside = [](int x, int y) { return dragon_body(x, y) != '.'; };
    QImage mask(32, 32, QImage::Format_ARGB32);
    mask.fill(0);
    for (const Strip& s : strips) {
        const float dx = s.bx - s.ax, dy = s.by - s.ay, len = std::sqrt(dx * dx + dy * dy);
        const float ux = dx / len, uy = dy / len;
        for (int y = 1; y <= 30; ++y)
            for (int x = 1; x <= 30; ++x) {
                if (!inside(x, y)) continue;
                const char c = dragon_body(x, y);
                if (c == 'W' || c == 'k') continue;             // the eye stays free
                const float px = x - s.ax, py = y - s.ay;
                const float t = px * ux + py * uy, n = px * -uy + py * ux;
                if (t < -1.0f || t > len + 1.0f || std::fabs(n) > s.half) continue;
                QRgb col = n < -0.45f ? lit : n > 0.45f ? shade : cloth;
                if (s.half < 1.0f) col = n < 0 ? lit : cloth;
                // where the strip turns round the edge of the body it falls in shadow
                bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
                if (edge) col = c == 'o' ? seam : shade;
                img.setPixel(x, y, col);
                mask.setPixel(x, y, 0xffffffffu);
            }
    }
    // the body right next to the cloth sinks into shadow, so the strips stand proud
    QImage out = img;
    for (int y = 1; y <= 30; ++y)
        for (int x = 1; x <= 30; ++x) {
            if (!inside(x, y) || qAlpha(mask.pixel(x, y))) continue;
            const char c = dragon_body(x, y);
            if (c == 'W' || c == 'k' || c == 'o') continue;
            if (qAlpha(mask.pixel(x - 1, y)) || qAlpha(mask.pixel(x + 1, y)) || qAlpha(mask.pixel(x, y - 1)) ||
                qAlpha(mask.pixel(x, y + 1))) {
                QRgb p = img.pixel(x, y);
                out.setPixel(x, y, qRgb(qRed(p) * 3 / 5, qGreen(p) * 3 / 5, qBlue(p) * 3 / 5));
            }
        }
    // loose ends fluttering free: cloth over its shaded underside
    const int ends[][3] = {
        {6, 26, 0}, {5, 27, 0}, {4, 28, 0}, {6, 27, 1}, {5, 28, 1},                          // tail
        {11, 15, 0}, {10, 14, 0}, {9, 14, 0}, {8, 13, 0}, {10, 15, 1}, {9, 15, 1}, {8, 14, 1},   // back
        {28, 14, 0}, {28, 15, 0}, {29, 16, 1}, {29, 15, 1},                                  // jaw
    };
    for (auto& e : ends) out.setPixel(e[0], e[1], e[2] ? shade : cloth);
    return out;
}

// The mirror come alive: the glass glows white, the purple eyes turn red.
QImage glowing(const QImage& img) {
    return recolour(img, [](QRgb c, int, int) -> QRgb {
        switch (c & 0xFFFFFF) {
        case 0x1830A0: return qRgb(236, 240, 255);   // glass
        case 0x602880: return qRgb(176, 200, 255);   // glass rim and mouth
        case 0xB0E0FF: return qRgb(255, 255, 255);   // glint
        case 0xB050D0: return qRgb(255, 32, 32);     // eyes
        case 0xFF40FF: return qRgb(255, 230, 80);    // pupils
        default: return c;
        }
    });
}

// The keeper with the candle out: the flame cleared, a wisp of smoke above the wick.
QImage candle_out(QImage img) {
    for (int y = 1; y <= 11; ++y)
        for (int x = 1; x <= 10; ++x) {
            QRgb c = img.pixel(x, y) & 0xFFFFFF;
            if (c == 0xFFE838 || c == 0xFFFFB0 || c == 0xFF9010 || (y < 11 && c == 0xFFFFFF))
                img.setPixel(x, y, 0);
        }
    const int wisp[][2] = {{5, 10}, {6, 9}, {6, 8}, {5, 7}, {5, 6}, {6, 5}, {7, 4}};
    for (auto& w : wisp) img.setPixel(w[0], w[1], qRgb(150, 150, 160));
    return img;
}

// The magic circle tilted flat: squashed to a third of its height, low in the cell.
QImage flattened(const QImage& circle) {
    QImage out(32, 32, QImage::Format_ARGB32);
    out.fill(0);
    for (int y = 0; y < 10; ++y)
        for (int x = 1; x <= 30; ++x) {
            int sy = 1 + (y * 30 + 15) / 10;
            QRgb best = 0;
            for (int k = -1; k <= 1 && !best; ++k) {      // keep thin lines from vanishing
                int yy = std::clamp(sy + k, 1, 30);
                if (qAlpha(circle.pixel(x, yy))) best = circle.pixel(x, yy);
            }
            if (best) out.setPixel(x, 17 + y, best);
        }
    return out;
}

// A small star of sparks where the spiked ball strikes, on its left.
QImage with_spark(QImage img) {
    const QRgb hot = qRgb(255, 255, 255), warm = qRgb(255, 232, 56), red = qRgb(255, 144, 16);
    const int cx = 4, cy = 25;
    img.setPixel(cx, cy, hot);
    for (int d = 1; d <= 3; ++d) {
        QRgb c = d == 1 ? warm : red;
        img.setPixel(cx - d, cy, c), img.setPixel(cx + d, cy, c);
        img.setPixel(cx, cy - d, c), img.setPixel(cx, cy + d, c);
    }
    img.setPixel(cx - 2, cy - 2, warm), img.setPixel(cx + 2, cy - 2, warm);
    img.setPixel(cx - 2, cy + 2, warm), img.setPixel(cx + 2, cy + 2, warm);
    return img;
}

// Digits 5 wide, 7 high, for the numbers on the egg shells; drawn at twice size.
const char* const kDigit[] = {
    "01110" "10001" "10011" "10101" "11001" "10001" "01110",
    "00100" "01100" "00100" "00100" "00100" "00100" "01110",
    "01110" "10001" "00001" "00110" "01000" "10000" "11111",
    "11110" "00001" "00001" "01110" "00001" "00001" "11110",
    "00010" "00110" "01010" "10010" "11111" "00010" "00010",
    "11111" "10000" "11110" "00001" "00001" "10001" "01110",
};
const char* const kPlus = "00000" "00100" "00100" "11111" "00100" "00100" "00000";
const char* const kMinus = "00000" "00000" "00000" "11111" "00000" "00000" "00000";

void glyph(QImage& img, const char* bits, int left, int top, QRgb ink, QRgb dark) {
    // the dark edge first, then the ink, so the number stands out on the shell
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c) {
                if (bits[r * 5 + c] != '1') continue;
                for (int y = top + 2 * r - (1 - pass); y <= top + 2 * r + 1 + (1 - pass); ++y)
                    for (int x = left + 2 * c - (1 - pass); x <= left + 2 * c + 1 + (1 - pass); ++x)
                        if (x >= 1 && x <= 30 && y >= 1 && y <= 30) img.setPixel(x, y, pass ? ink : dark);
            }
}

// The broken shell with a step count: -5 to -2 in cyan, +2 to +5 in red.
QImage numbered_shell(int steps) {
    QImage img = load(shell_xpm);
    bool up = steps > 0;
    QRgb ink = up ? qRgb(255, 48, 48) : qRgb(64, 232, 255);
    QRgb dark = up ? qRgb(96, 0, 0) : qRgb(0, 48, 112);
    glyph(img, up ? kPlus : kMinus, 3, 3, ink, dark);
    glyph(img, kDigit[up ? steps : -steps], 16, 3, ink, dark);
    return img;
}

// A figure standing on the red pedestal (the circle seen edge-on).
QImage on_pedestal(Xpm figure) {
    return over(load(pedestal_xpm), load(figure), 0, -6);
}

QImage make(int n) {
    switch (n) {
    // explosion frames
    case 96: return load(fireball_xpm);
    case 97: return load(blast_xpm);
    case 98: return load(cloud_xpm);
    // missiles
    case 99: return load(warrior_xpm);
    case 100: return load(warrior_fire_xpm);
    case 101: return load(missile_xpm);
    case 102: return load(golem1_xpm);
    case 103: return load(golem2_xpm);
    case 104: return load(wizard_xpm);
    case 105: return load(wizard_cast_xpm);
    case 106: return load(beam_thick_xpm);
    case 108: return load(genie1_xpm);
    case 109: return load(genie2_xpm);
    case 110: return load(tornado1_xpm);
    case 111: return load(tornado2_xpm);
    case 112: return load(vampire_xpm);
    case 113: return load(vampire_spread_xpm);
    case 114: return load(bat_xpm);
    case 115: return load(android_xpm);
    case 116: return load(android_push_xpm);
    case 117: return load(ball_xpm);
    case 118: return with_spark(load(spikeball_xpm));
    case 119: return mirrored(load(imp_xpm));                 // the imp facing right
    case 120: return load(beam_thin_xpm);                      // red, yellow and white
    case 121: return recolour(load(beam_thin_xpm), [](QRgb c, int, int) {
                  return qRgb(qBlue(c), qGreen(c), qRed(c));   // blue, cyan and white
              });
    case 122: return load(pierrot_xpm);
    case 123: return load(pierrot_bolt_xpm);
    case 124: return load(bolt_xpm);
    case 125: return load(knight_xpm);
    case 126: return load(knight_strike_xpm);
    case 127: return mirrored(load(knight_xpm));
    case 128: return mirrored(load(knight_strike_xpm));
    case 129: return load(pharaoh1_xpm);
    case 130: return load(pharaoh2_xpm);
    case 131: return load(transporter_xpm);
    case 132: return over(load(transporter_xpm), load(tglow_xpm));
    case 133: return load(egg_xpm);
    case 134: return over(load(egg_xpm), load(crack_xpm));
    case 135: case 136: case 137: case 138: return numbered_shell(n - 140);   // -5 .. -2
    case 139: case 140: case 141: case 142: return numbered_shell(n - 137);   // +2 .. +5
    case 143: return load(mirror_xpm);
    case 144: return glowing(load(mirror_xpm));
    case 145: return load(medusa1_xpm);
    case 146: return load(medusa2_xpm);
    case 147: return stone_dragon();
    case 148: return load(summoner_xpm);
    case 149: return load(summoner_open_xpm);
    case 150: return load(reaper_xpm);
    case 151: return load(reaper_swing_xpm);
    case 152: return load(memnon_xpm);
    case 153: return load(memnon_fire_xpm);
    case 154: return load(keeper_xpm);
    case 155: return candle_out(load(keeper_xpm));
    case 156: return load(fire_spirit_xpm);
    case 157: return load(fire_spirit_point_xpm);
    case 158: return load(flame_skull_xpm);
    case 159: return load(flame_thin_xpm);
    case 160: return load(flame_thick_xpm);
    case 161: return load(burning_xpm);
    case 162: return load(burnt_xpm);
    case 163: return load(dark_knight1_xpm);
    case 164: return load(dark_knight2_xpm);
    case 165: return load(boulder_xpm);
    case 166: return load(mummy_xpm);
    case 167: return load(mummy_throw_xpm);
    case 168: return load(bandage_xpm);
    case 169: return bandaged_dragon();
    case 170: return load(circle_xpm);
    case 171: return flattened(load(circle_xpm));
    case 172: return load(pedestal_xpm);
    case 173: return load(pillar_xpm);
    case 174: return on_pedestal(fist_xpm);
    case 175: return on_pedestal(vhand_xpm);
    case 176: return on_pedestal(palm_xpm);
    case 177: return on_pedestal(skull_xpm);
    case 178: return load(heart_xpm);                           // drawn with its pedestal
    case 179: return load(beam_head_xpm);
    case 180: return load(angel_xpm);
    case 181: return load(imp_xpm);                             // the devil, facing left
    case 182: return load(ball_xpm);
    case 183: return load(spikeball_xpm);
    default: return QImage();
    }
}

} // namespace

QImage happening_figure(int n) {
    if (n < 96 || n > 183 || n == 107) return QImage();
    return make(n);
}

} // namespace dm::art
