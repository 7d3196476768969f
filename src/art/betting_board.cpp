// The betting board picture, drawn in four greens with its fields laid exactly
// over the hot spots of race/bet_fields.h.
#include "art/art.h"
#include "race/bet_fields.h"

#include <QFont>
#include <QPainter>
#include <QString>

namespace dm::art {
namespace {

const QColor kGround(0, 125, 0);
const QColor kField(0, 105, 0);
const QColor kLine(0, 85, 0);
const QColor kLight(0, 145, 0);

QRect rect_of(const BetRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

QFont board_font(const char* family, int px, bool bold = true) {
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);   // keep the four greens pure
    return f;
}

// Raised panel: light on the top and left, dark on the bottom and right.
void panel(QPainter& p, const QRect& r) {
    p.fillRect(r, kField);
    p.fillRect(r.left(), r.top(), r.width(), 1, kLight);
    p.fillRect(r.left(), r.top(), 1, r.height(), kLight);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, kLine);
    p.fillRect(r.right(), r.top(), 1, r.height(), kLine);
}

// Lettering with a dark drop, in the light green.
void letter(QPainter& p, const QRect& r, const QString& text, const QFont& f) {
    p.setFont(f);
    p.setPen(kLine);
    p.drawText(r.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(kLight);
    p.drawText(r, Qt::AlignCenter, text);
}

// Where a stake of up to two digits shows inside label k: its middle.
QRect stake_middle(int k) {
    const BetRect l = stake_label_rect(k);
    const int cx = (l.left + l.right) / 2;
    return QRect(cx - kStakeMiddleHalf, l.top, 2 * kStakeMiddleHalf + 1, l.height());
}

// A circle lettered at its top: the stake shows in its middle.
void circle_field(QPainter& p, int field, const QString& text, const QFont& f) {
    const QRect cell = rect_of(kBetField[field - 1]);
    panel(p, cell);
    QRect c = cell.adjusted(2, 2, -2, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    p.drawEllipse(c.translated(1, 1));
    p.setBrush(kGround);
    p.drawEllipse(c);
    p.setBrush(kField);
    p.drawEllipse(c.adjusted(3, 3, -3, -3));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLight, 1));
    p.drawArc(c.adjusted(2, 2, -2, -2), 45 * 16, 180 * 16);
    const int top = c.top() + 4;
    letter(p, QRect(cell.left(), top, cell.width(), stake_label_rect(field - 1).top + 1 - top), text, f);
}

// A pair field lettered at both ends, clear of the stake in its middle.
void pair_field(QPainter& p, int field, const QString& first, const QString& second, const QFont& f) {
    const QRect r = rect_of(kBetField[field - 1]);
    const QRect mid = stake_middle(field - 1);
    panel(p, r);
    letter(p, QRect(r.left() + 1, r.top(), mid.left() - r.left() - 2, r.height() - 1), first, f);
    letter(p, QRect(mid.right() + 1, r.top(), r.right() - mid.right() - 2, r.height() - 1), second, f);
}

// A wide field lettered in its part left of the stake label, which shows
// over the field's middle.
void wide_field(QPainter& p, const BetRect& spot, int field, const QString& text, const QFont& f) {
    const QRect r = rect_of(spot);
    const BetRect label = stake_label_rect(field - 1);
    panel(p, r);
    letter(p, QRect(r.left() + 1, r.top(), label.left - r.left() - 2, r.height()), text, f);
}

void button(QPainter& p, const QRect& r, const QString& text, const QFont& f) {
    p.fillRect(r.adjusted(1, 1, 1, 1), kLine);
    panel(p, r);
    letter(p, r, text, f);
}

} // namespace

QImage bet_board() {
    QImage img(384, 307, QImage::Format_RGB32);
    img.fill(kGround);
    QPainter p(&img);

    // ground texture: a faint diagonal weave of the highlight green
    for (int y = 0; y < img.height(); ++y)
        for (int x = (y * 3) % 8; x < img.width(); x += 8) img.setPixel(x, y, kLight.rgb());

    // outer frame
    p.setPen(kLine);
    p.drawRect(0, 0, 383, 306);
    p.setPen(kLight);
    p.drawRect(1, 1, 381, 304);
    p.setPen(kLine);
    p.drawRect(3, 3, 377, 300);

    // title banner
    QRect banner(kBetGridLeft, 7, kBetGridRight - kBetGridLeft + 1, 33);
    p.fillRect(banner.adjusted(2, 2, 2, 2), kLine);
    panel(p, banner);
    p.setPen(kLight);
    p.drawRect(banner.adjusted(3, 3, -4, -4));
    for (int i = 0; i < 3; ++i) {   // small diamonds at each end
        int y = banner.center().y();
        for (int cx : {banner.left() + 14 + i * 9, banner.right() - 14 - i * 9}) {
            QPoint d[4] = {{cx, y - 4}, {cx + 4, y}, {cx, y + 4}, {cx - 4, y}};
            p.setPen(Qt::NoPen);
            p.setBrush(i == 1 ? kGround : kLight);
            p.drawPolygon(d, 4);
        }
    }
    p.setBrush(Qt::NoBrush);
    letter(p, banner, QStringLiteral("レ ー ス 予 想"), board_font("IPAPMincho", 22));

    // grid back plate
    QRect plate(kBetGridLeft, 45, kBetGridRight - kBetGridLeft + 1, 189);
    p.fillRect(plate, kLine);

    const QFont big = board_font("IPAPGothic", 22);
    const QFont mid = board_font("IPAPGothic", 15);
    const QFont narrow = board_font("IPAPGothic", 13);
    const QString letters = QStringLiteral("ABCDEFGHIJKL");

    // halves (G~L drawn only to the grid's edge)
    BetRect gl = kBetField[13];
    gl.right = kBetHalfDrawnRight;
    wide_field(p, kBetField[12], 13, QStringLiteral("A～F"), mid);
    wide_field(p, gl, 14, QStringLiteral("G～L"), mid);

    // singles, pairs, quads
    const QFont tiny = board_font("IPAPGothic", 12);
    for (int k = 0; k < 12; ++k) circle_field(p, k + 1, letters.mid(k, 1), tiny);
    for (int k = 0; k < 6; ++k) pair_field(p, 15 + k, letters.mid(2 * k, 1), letters.mid(2 * k + 1, 1), tiny);
    const QString quads[] = {QStringLiteral("A～D"), QStringLiteral("E～H"), QStringLiteral("I～L")};
    for (int k = 0; k < 3; ++k) wide_field(p, kBetField[20 + k], 21 + k, quads[k], narrow);

    // stake row: + and -, the word Money: and the wallet box
    const QFont small = board_font("IPAPGothic", 11);
    button(p, rect_of(kBetPlus1), QStringLiteral("+"), big);
    button(p, rect_of(kBetMinus1), QStringLiteral("−"), big);
    letter(p, QRect(140, 240, 112, 25), QStringLiteral("Money:"), mid);
    QRect wallet = rect_of(kBetWallet).adjusted(-2, -2, 2, 2);
    p.fillRect(wallet, kLine);
    p.fillRect(wallet.adjusted(2, 2, -1, -1), kField);
    p.fillRect(wallet.left(), wallet.bottom(), wallet.width(), 1, kLight);
    p.fillRect(wallet.right(), wallet.top(), 1, wallet.height(), kLight);

    // last row
    button(p, rect_of(kBetPlus10), QStringLiteral("+10"), mid);
    button(p, rect_of(kBetMinus10), QStringLiteral("−10"), mid);
    button(p, rect_of(kBetGo), QStringLiteral("GO"), small);
    button(p, rect_of(kBetEnd), QStringLiteral("END"), small);
    button(p, rect_of(kBetData), QStringLiteral("DATA"), small);
    button(p, rect_of(kBetMood), QStringLiteral("MOOD"), small);
    p.end();
    return img;
}

} // namespace dm::art
