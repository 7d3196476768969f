// The help command: the help file VORKANE.HLP of the working folder goes to
// the desktop's opener; when it is missing or nothing opens it, a short
// message over the main window says so. The file name is fixed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QProcess;
class QWidget;

namespace dm {

extern const char kHelpFile[];          // "VORKANE.HLP"
extern const char kHelpMissing[];       // the message when it cannot be shown
extern const int kViewerWaitMs;         // how long the desktop is given to answer

// The last step: the desktop's opener, which says whether it took the file.
using HelpOpener = std::function<bool(const QUrl&)>;
bool open_with_desktop(const QUrl& file);   // QDesktopServices::openUrl

// A question to the desktop's defaults: does an application take the file's
// type? The opener reports success even when none does, hence the question.
// It is asked without waiting: answer runs later from the event loop, once.
// With no tool to ask, or no answer within kViewerWaitMs, the answer is yes
// and the opener's word stands. The question is a child of owner and goes
// once it is answered; drop() (or deleting owner) ends it unanswered.
class ViewerQuestion : public QObject {
public:
    ViewerQuestion(const QString& path, QObject* owner, std::function<void(bool)> answer);
    ~ViewerQuestion() override;
    void drop();

private:
    void reply(bool yes);

    QProcess* tool_;
    std::function<void(bool)> answer_;
};

// The help command of a main window. The command returns at once; the
// viewer or the message follows when the desktop has answered, so the board
// goes on meanwhile. A command given while an answer is awaited is dropped,
// and closing the main window drops the question.
class HelpCommand : public QObject {
public:
    HelpCommand(QWidget* main_window, const QString& folder, HelpOpener open = open_with_desktop);

    void run();
    bool waiting() const { return waiting_; }
    void set_opener(HelpOpener open) { open_ = std::move(open); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void answered(const QString& path, bool viewer);
    void tell_missing();

    QPointer<QWidget> main_;
    QString folder_;
    HelpOpener open_;
    QPointer<ViewerQuestion> question_;
    int asked_ = 0;   // numbers the questions, so that only the last one's answer counts
    bool waiting_ = false;
};

} // namespace dm
