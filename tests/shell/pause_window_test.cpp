// The pause window's widgets: place, frames in the two squares, the word that ends it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

#include "art/art.h"
#include "shell/pause_window.h"
#include "support/fakes.h"

using namespace dm;

namespace {
// Cuts frame n out of the sheet for one side, laid out as twelve 32-pixel frames to a row: frame 6
// starts at (192, 0), frame 12 at (0, 32).
QImage frame(int side, int n) { return art::moto(side).copy((n % 12) * 32, (n / 12) * 32, 32, 32); }
} // namespace

TEST(PauseWindow, SquaresFaceEachOtherAndAlternateFrames) {
    dmtest::ScriptedRandom rnd;
    rnd.push({5});
    QWidget main;
    main.setGeometry(100, 100, 686, 302);
    PauseWindow w(rnd, &main);
    EXPECT_EQ(w.size(), QSize(360, 51));
    // The main window is not shown, so its frame equals its geometry, and the expected place is
    // 100 + 343 - 180 - 47 = 216 across and 100 + 151 - 25 + 13 = 239 down.
    const QRect m = main.frameGeometry();
    // 700 twips left and 200 down, rounded to pixels at 15 twips a pixel.
    EXPECT_EQ(w.pos(), QPoint(m.x() + m.width() / 2 - 180 - 47, m.y() + m.height() / 2 - 25 + 13));
    EXPECT_EQ(w.word()->text(), QString("Ｐ Ａ Ｕ Ｓ Ｅ"));

    QImage black(32, 32, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(w.picture(0), black);   // black until the first tick
    w.tick();
    EXPECT_EQ(w.picture(0), frame(0, 0).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(w.picture(1), frame(1, 0).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(w.picture(1), w.picture(0).mirrored(true, false));
    w.tick();
    EXPECT_EQ(w.picture(0), frame(0, 1).convertToFormat(QImage::Format_RGB32));
    // windowHandle() is null until the native window exists, so the double-click below needs the
    // dialog shown first.
    w.show();
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, w.square(1)->geometry().center());
    EXPECT_EQ(w.picture(0), frame(0, 1).convertToFormat(QImage::Format_RGB32));   // changes at the tick
    w.tick();
    EXPECT_EQ(w.picture(0), frame(0, 6).convertToFormat(QImage::Format_RGB32));
}

TEST(PauseWindow, OnlyAClickOnTheWordEndsThePause) {
    dmtest::ScriptedRandom rnd;
    PauseWindow w(rnd, nullptr);
    bool ended = false;
    // exec() blocks, so the clicks are queued beforehand and run once its event loop turns.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(w.square(0), Qt::LeftButton);
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(w.isVisible());
        // A plain QDialog rejects on Esc, and Return or Enter presses its default button; here the
        // pause must outlast all three.
        for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(&w, k);
            EXPECT_TRUE(w.isVisible()) << k;
        }
        QTest::mouseClick(w.word(), Qt::LeftButton);
        ended = true;
    });
    EXPECT_EQ(w.exec(), QDialog::Accepted);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(w.isVisible());
}
