#include "shell/fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace dm {

const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");

void install_font_substitutes() {
    QFont::insertSubstitutions(kGothic, {"IPAPGothic", "IPA P Gothic", "IPAGothic"});
    QFont::insertSubstitutions(kMincho, {"IPAPMincho", "IPA P Mincho", "IPAMincho"});
    QFont::insertSubstitutions("MS PGothic", {"IPAPGothic"});
    QFont::insertSubstitutions("MS PMincho", {"IPAPMincho"});
}

QFont jp_font(const QString& family, double pt, bool bold, bool italic) {
    // The designed faces are not installed here: naming the IPA P face first
    // spares each first use of a face a search through the font fallbacks.
    // The designed name stays behind it, with its substitutes.
    QFont f;
    if (family == kGothic) f.setFamilies({QStringLiteral("IPAPGothic"), family});
    else if (family == kMincho) f.setFamilies({QStringLiteral("IPAPMincho"), family});
    else f.setFamily(family);
    f.setPointSizeF(pt);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

namespace {
double dpi(bool x) {
    QScreen* s = QGuiApplication::primaryScreen();
    const double d = s ? (x ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY()) : 96.0;
    return d > 0 ? d : 96.0;
}
} // namespace

double twips_per_pixel_x() { return 1440.0 / dpi(true); }
double twips_per_pixel_y() { return 1440.0 / dpi(false); }

QPoint twips_to_pixels(double x, double y) {
    return QPoint(static_cast<int>(std::lround(x / twips_per_pixel_x())),
                  static_cast<int>(std::lround(y / twips_per_pixel_y())));
}

} // namespace dm
