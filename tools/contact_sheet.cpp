// Writes the program's pictures at twice size into a folder, for looking them over:
//   contact_sheet OUTDIR
#include "art/art.h"
#include "engine/sprites.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

namespace {

// Fast transformation takes the nearest pixel, so each one becomes a sharp 2 by 2 block instead of
// being blurred.
QImage doubled(const QImage& img) {
    return img.scaled(img.width() * 2, img.height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Every sprite of mast_g at 2x with its number under it, 12 to a row.
QImage sprite_page(const QImage& sheet) {
    const int cell = dm::kCell * 2, padX = 8, padY = 22;
    // Rounds up, so a last row that is only partly filled still gets its space.
    const int cols = dm::kSheetCols, rows = (dm::kSprites + cols - 1) / cols;
    QImage page(cols * (cell + padX) + padX, rows * (cell + padY) + padX, QImage::Format_RGB32);
    page.fill(QColor(48, 48, 48));
    QPainter p(&page);
    QFont f("DejaVu Sans");
    f.setPixelSize(12);
    p.setFont(f);
    for (int n = 0; n < dm::kSprites; ++n) {
        QRect src((n % cols) * dm::kCell, (n / cols) * dm::kCell, dm::kCell, dm::kCell);
        // padY is the label strip under each cell, while padX is both the gap between columns and
        // the outer margin.
        int x = padX + (n % cols) * (cell + padX), y = padX + (n / cols) * (cell + padY);
        p.drawImage(QRect(x, y, cell, cell), sheet, src);
        p.setPen(QColor(220, 220, 220));
        p.drawText(QRect(x, y + cell, cell, padY), Qt::AlignCenter, QString::number(n));
    }
    p.end();
    return page;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    // Must be set before the application object, which picks its platform when built. A value
    // already in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the folder with its parents, and also succeeds when it already exists.
    if (!out.mkpath(".")) return 1;
    struct Page { const char* name; QImage image; };
    // Built after the application object because drawing text on the sprite page needs its fonts.
    const Page pages[] = {
        {"mast_g.png", sprite_page(dm::art::mast_g())},
        {"moto0.png", doubled(dm::art::moto(0))},
        {"moto1.png", doubled(dm::art::moto(1))},
        {"bet_board.png", doubled(dm::art::bet_board())},
        {"mast_lg.png", doubled(dm::art::mast_lg())},
        {"hmo.png", doubled(dm::art::hmo())},
    };
    int failed = 0;
    // A picture that fails is reported and the rest are still written; the exit code then tells of
    // the failure.
    for (const Page& pg : pages)
        if (pg.image.isNull() || !pg.image.save(out.filePath(pg.name))) {
            std::fprintf(stderr, "could not write %s\n", pg.name);
            ++failed;
        }
    return failed ? 1 : 0;
}
