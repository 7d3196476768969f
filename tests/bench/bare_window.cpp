// The yardstick of the first-window benchmark: a plain Qt window with the
// start chooser's title and three buttons in the same fonts, sizes, colours
// and places, and nothing else (no pictures, no game, no sound).
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle("Windows");
    QApplication::setPalette(QPalette(QColor(192, 192, 192)));
    QFont gothic("IPAPGothic");
    gothic.setPointSizeF(9);
    app.setFont(gothic);

    QWidget w;
    w.setWindowTitle("bare window");
    w.setFixedSize(5445 / 15, 2895 / 15);   // the chooser's size with no window manager

    auto* title = new QLabel("ドルメキプログラム for Win95", &w);
    QFont mincho("IPAPMincho");
    mincho.setPointSizeF(14.25);
    mincho.setBold(true);
    mincho.setItalic(true);
    title->setFont(mincho);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette blue = title->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    title->setPalette(blue);
    title->setGeometry(8, 8, 345, 25);

    const char* texts[] = {"ドルメキ", "ラッキー抽選", "レースゲーム"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(texts[i]), &w);
        b->setFont(gothic);
        b->setGeometry(8, 96 + 32 * i, 345, 25);
    }

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    w.move(screen.center() - QPoint(w.width() / 2, w.height() / 2));
    w.show();
    return app.exec();
}
