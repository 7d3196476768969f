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
#include "support/real_draw.h"
#include "support/temp_folder.h"

using namespace dm;

namespace {

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Closes every message box that opens, noting its text and the window it is over.
struct BoxWatch {
    struct Seen { QString text; QWidget* parent; };
    BoxWatch() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.push_back({box->text(), box->parentWidget()});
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
    w.show();
    ASSERT_TRUE(run_draw(w));
    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_TRUE(watch.seen[0].text.startsWith("KAKO.DAT"));
    EXPECT_TRUE(watch.seen[0].text.contains("この抽選の成績は保存されていません"));
    EXPECT_EQ(watch.seen[0].parent, &w);

    QTest::mouseClick(w.board_widget(), Qt::LeftButton, {}, QPoint(100, 20));   // clears the board
    ASSERT_TRUE(run_draw(w));
    EXPECT_EQ(watch.seen.size(), 1u);   // once a run

    w.close();
    ASSERT_EQ(watch.seen.size(), 2u);   // before the close returns
    EXPECT_TRUE(watch.seen[1].text.startsWith("USER.DAT"));
    EXPECT_TRUE(watch.seen[1].text.contains("設定は保存されていません"));
    EXPECT_EQ(bytes_of(f.file("USER.DAT")), user);
    EXPECT_EQ(bytes_of(f.file("KAKO.DAT")), kako);
}
