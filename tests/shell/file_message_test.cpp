// The message over the main window when a data file cannot be saved: after a
// draw for KAKO.DAT, at exit for USER.DAT, each once a run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "shell/main_window.h"
#include "shell/message.h"
#include "support/modal.h"
#include "support/real_draw.h"
#include "support/temp_folder.h"

using namespace dm;

namespace {

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Closes every message box that opens, noting its text, the window it is
// over and how far its outer centre stands from that window's.
struct BoxWatch {
    struct Seen { QString text; QWidget* parent; QPoint off_centre; };
    BoxWatch() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                const QPoint off = box->frameGeometry().center() -
                                   box->parentWidget()->frameGeometry().center();
                seen.push_back({box->text(), box->parentWidget(), off});
                box->accept();
            }
        });
        timer.start(20);
    }
    std::vector<Seen> seen;
    QTimer timer;
};

bool run_draw(MainWindow& w) {
    QTest::mouseClick(w.board_widget(), Qt::LeftButton, {}, QPoint(100, 20));
    dmtest::wait_for([&] { return dmtest::draw_saved(w.game()); }, 60000);
    QTest::qWait(100);   // the message follows the tick that saved
    return w.game().draw_st == st_finished;
}

} // namespace

TEST(FileMessage, FailedWritesAreToldOnceAfterTheDrawAndAtExitOverTheWindow) {
    dmtest::TempFolder f;
    ASSERT_TRUE(DataFiles(f.path).write_settings(dmtest::quick_draw_settings()));
    KakoRec k;
    k.money = 40;
    ASSERT_TRUE(DataFiles(f.path).write_kako(k));
    const std::string user = bytes_of(f.file("USER.DAT")), kako = bytes_of(f.file("KAKO.DAT"));
    // Folders where the temporary files go: the writes fail, for root too.
    std::filesystem::create_directory(f.file("USER.DAT.tmp"));
    std::filesystem::create_directory(f.file("KAKO.DAT.tmp"));

    BoxWatch watch;
    MainWindow w(0, QString::fromStdString(f.path));
    w.load();
    w.show();
    ASSERT_TRUE(run_draw(w));
    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_TRUE(watch.seen[0].text.startsWith("KAKO.DAT"));
    EXPECT_TRUE(watch.seen[0].text.contains("この抽選の成績は保存されていません"));
    EXPECT_EQ(watch.seen[0].parent, &w);
    EXPECT_LE(watch.seen[0].off_centre.manhattanLength(), 2);

    QTest::mouseClick(w.board_widget(), Qt::LeftButton, {}, QPoint(100, 20));   // clears the board
    ASSERT_TRUE(run_draw(w));
    EXPECT_EQ(watch.seen.size(), 1u);   // once a run

    w.close();
    ASSERT_EQ(watch.seen.size(), 2u);   // before the close returns
    EXPECT_TRUE(watch.seen[1].text.startsWith("USER.DAT"));
    EXPECT_TRUE(watch.seen[1].text.contains("設定は保存されていません"));
    EXPECT_LE(watch.seen[1].off_centre.manhattanLength(), 2);
    EXPECT_EQ(bytes_of(f.file("USER.DAT")), user);
    EXPECT_EQ(bytes_of(f.file("KAKO.DAT")), kako);
}

TEST(Message, CentredOverTheWindowAndReturnEnterOrEscClosesIt) {
    QWidget main;
    main.setGeometry(140, 90, 640, 420);
    main.show();
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bool closed = false;
        dmtest::when_open<QMessageBox>([&](QMessageBox& box) {
            QTest::qWait(20);
            const QPoint off = box.frameGeometry().center() - main.frameGeometry().center();
            EXPECT_LE(off.manhattanLength(), 2) << k;
            QTest::keyClick(&box, k);
            closed = !box.isVisible();
        });
        tell(&main, QMessageBox::Warning, "KAKO.DAT", "not_saved");
        EXPECT_TRUE(closed) << k;
    }
}
