// The window manager's frame around a top-level window. A designed outer size
// or place counts the frame in, so it has to be known before the window is
// first mapped, or the window would show at the wrong size and then jump.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class QEvent;
class QShowEvent;
class QWidget;

namespace dm {

// The frame the manager puts (or will put) around the top-level window w:
// what Qt knows once the window is framed, or else what the manager answers
// for the window not yet mapped (_NET_REQUEST_FRAME_EXTENTS, a short bounded
// wait). Under X without a manager: no frame. nullopt when it cannot be told
// yet (a manager that does not answer, another window system before Qt knows).
std::optional<QMargins> window_frame(QWidget* w);

// Gives the top-level w the client geometry that puts its frame's corner at
// `at` (when given) and makes its outer size `outer`, for the frame `f`.
// fixed: the size is also its only size.
// The outer rectangle of the top-level w, frame included: where it stands, or
// for a window laid out but not yet shown, where it will first show (what Qt
// reports for a window never mapped can be moved by the manager's answer).
QRect outer_rect(const QWidget* w);
// Sets or clears (an empty rect) what outer_rect tells for w while it is hidden.
void set_planned_outer_rect(QWidget* w, const QRect& r);

void set_outer_geometry(QWidget* w, const QMargins& f, std::optional<QPoint> at, QSize outer,
                        bool fixed);

// Runs a top-level window's fit to its frame at its show, before it is
// mapped, and, where the frame could not be told beforehand, again on a 0 ms
// timer and at the first move or resize that shows the window framed.
class FrameFit {
public:
    // fit sizes and places the window; it asks frame() for the frame.
    FrameFit(QWidget* w, std::function<void()> fit) : w_(w), fit_(std::move(fit)) {}
    // The frame as far as it can be told now (none where it cannot be yet).
    QMargins frame();
    void shown(const QShowEvent* e);   // from the window's show event, after its base class
    void event(const QEvent* e);       // from the window's event(), after its base class

private:
    QWidget* w_;
    std::function<void()> fit_;
    bool known_ = false;   // the last frame() was the manager's own
};

} // namespace dm
