#include "shell/help.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "shell/message.h"

namespace dm {

const char kHelpFile[] = "VORKANE.HLP";
const char kHelpMissing[] = "ヘルプファイル VORKANE.HLP が見つかりません。";
const int kViewerWaitMs = 3000;

bool open_with_desktop(const QUrl& file) { return QDesktopServices::openUrl(file); }

ViewerQuestion::ViewerQuestion(const QString& path, QObject* owner, std::function<void(bool)> answer)
    : QObject(owner), tool_(new QProcess(this)), answer_(std::move(answer)) {
    // Whichever comes first answers: the tool's reply, its failure to start, the time limit.
    connect(tool_, &QProcess::finished, this,
            [this] { reply(!tool_->readAllStandardOutput().trimmed().isEmpty()); });
    connect(tool_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) reply(true);
    });
    QTimer::singleShot(kViewerWaitMs, Qt::PreciseTimer, this, [this] { reply(true); });   // a coarse one may come 5% early
    // The arguments go to the tool as they are; no shell reads them.
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    tool_->start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
}

ViewerQuestion::~ViewerQuestion() {
    // A tool still running is killed; reaping it after the kill takes no time.
    if (tool_->state() != QProcess::NotRunning) {
        tool_->kill();
        tool_->waitForFinished(1000);
    }
}

void ViewerQuestion::drop() {
    answer_ = nullptr;
    deleteLater();
}

void ViewerQuestion::reply(bool yes) {
    if (!answer_) return;
    const std::function<void(bool)> answer = std::move(answer_);
    answer_ = nullptr;
    deleteLater();
    answer(yes);
}

HelpCommand::HelpCommand(QWidget* main_window, const QString& folder, HelpOpener open)
    : QObject(main_window), main_(main_window), folder_(folder), open_(std::move(open)) {
    if (main_window) main_window->installEventFilter(this);
}

void HelpCommand::run() {
    if (waiting_) return;   // the answer to the last one is still to come
    // Only a regular file is handed on: a folder or a device of that name is no help file.
    const QFileInfo file(QDir(folder_), QString::fromLatin1(kHelpFile));
    if (!file.isFile() || !open_) {
        tell_missing();
        return;
    }
    waiting_ = true;
    const QString path = file.absoluteFilePath();
    const int asked = ++asked_;
    question_ = new ViewerQuestion(path, this, [this, path, asked](bool viewer) {
        // Out of the process's signal before a modal message runs its own loop.
        QTimer::singleShot(0, this, [this, path, viewer, asked] {
            if (asked == asked_) answered(path, viewer);
        });
    });
}

void HelpCommand::answered(const QString& path, bool viewer) {
    // The file is looked at again: it may have been replaced while the desktop was asked.
    const bool shown = viewer && QFileInfo(path).isFile() && open_ && open_(QUrl::fromLocalFile(path));
    if (!shown) tell_missing();
    waiting_ = false;
}

void HelpCommand::tell_missing() {
    if (main_) tell(main_, QMessageBox::Information, QString::fromUtf8(kHelpMissing), "help_missing");
}

bool HelpCommand::eventFilter(QObject* o, QEvent* e) {
    // The window is closing: the program ends, and nobody waits for help any more.
    if (o == main_ && e->type() == QEvent::Close && waiting_) {
        if (question_) question_->drop();
        ++asked_;   // an answer already on its way is dropped too
        waiting_ = false;
    }
    return QObject::eventFilter(o, e);
}

} // namespace dm
