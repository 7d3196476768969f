#include "shell/fonts.h"

#include <QFontDatabase>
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

namespace {

// The installed IPA P font for a designed face, or the designed name (and so
// its substitutes) where that font is missing. A font of one installed family
// spares each first use of a face the search through the fallback fonts that
// a family missing here, or a list of families, costs.
QString face_for(const QString& family) {
    static const bool gothic = QFontDatabase::hasFamily(QStringLiteral("IPAPGothic"));
    static const bool mincho = QFontDatabase::hasFamily(QStringLiteral("IPAPMincho"));
    if (family == kGothic && gothic) return QStringLiteral("IPAPGothic");
    if (family == kMincho && mincho) return QStringLiteral("IPAPMincho");
    return family;
}

} // namespace

QFont jp_font(const QString& family, double pt, bool bold, bool italic) {
    QFont f(face_for(family));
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
