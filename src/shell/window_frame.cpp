/*
 * Works out the frame a window manager puts around a top-level window and uses it to turn outer
 * sizes and places into client geometry. window_frame tries Qt's own figures first, then asks the
 * manager through X properties. FrameFit runs the caller's fit, which calls back into frame();
 * that call records in known_ whether the answer was definite, and known_ decides whether the fit
 * is run again later.
 */
#include "shell/window_frame.h"

#include <QGuiApplication>
#include <QShowEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <xcb/xcb.h>

namespace dm {

namespace {

// Interns the name, creating the atom if the server lacks it; a failed request gives
// XCB_ATOM_NONE. xcb replies are malloc'ed, so each one is released with free.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Reads a CARDINAL or ATOM list property of up to n values.
int read_list(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type,
              uint32_t* out, int n) {
    // The length is asked for in 32-bit units, so n is the count of values. A property that is
    // absent or of another type gives 0 and leaves out untouched.
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, n), nullptr);
    int got = 0;
    if (r && r->type == type && r->format == 32) {
        got = std::min(n, xcb_get_property_value_length(r) / 4);
        std::memcpy(out, xcb_get_property_value(r), got * 4);
    }
    std::free(r);
    return got;
}

bool wm_supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t what) {
    // A manager that answers the request lists it; an empty root means no manager.
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    uint32_t list[512];
    const int n = read_list(c, root, supported, XCB_ATOM_ATOM, list, 512);
    for (int i = 0; i < n; ++i)
        if (list[i] == what) return true;
    return false;
}

// Anything but four values counts as no answer. The property's order differs from QMargins' left,
// top, right, bottom: 4, 4, 24, 5 becomes QMargins(4, 24, 4, 5).
std::optional<QMargins> extents(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop) {
    uint32_t v[4];
    if (read_list(c, w, prop, XCB_ATOM_CARDINAL, v, 4) != 4) return std::nullopt;
    // left, right, top, bottom
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

} // namespace

std::optional<QMargins> window_frame(QWidget* w) {
    if (w->isVisible()) {
        const QRect outer = w->frameGeometry(), inner = w->geometry();
        // Equal rectangles don't tell a frameless window from one whose frame Qt hasn't learnt
        // yet, so that case goes on to ask the manager.
        if (outer != inner)
            return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                            outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return std::nullopt;   // told by Qt once shown, if ever
    xcb_connection_t* c = x11->connection();
    // winId() creates the native window if there is none yet, which lets the manager be asked
    // before the first show.
    const auto win = static_cast<xcb_window_t>(w->winId());
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, win), nullptr);
    if (!g) return QMargins();
    const xcb_window_t root = g->root;
    std::free(g);

    const xcb_atom_t frame = atom(c, "_NET_FRAME_EXTENTS");
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // A frame already announced saves the request and the wait.
    if (auto known = extents(c, win, frame)) return known;
    if (!wm_supports(c, root, frame)) return QMargins();   // no manager, no frame
    if (!wm_supports(c, root, request)) return std::nullopt;

    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = win;
    ask.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    // The manager answers within a few milliseconds; a busy or odd one is not
    // waited on for long.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    // Blocks the calling thread, rereading the property about every millisecond, for 300 ms at
    // most; after that the frame stays untold.
    while (std::chrono::steady_clock::now() < until) {
        if (auto known = extents(c, win, frame)) return known;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

QRect outer_rect(const QWidget* w) {
    const QVariant planned = w->property("planned_outer_rect");
    if (!w->isVisible() && planned.isValid()) return planned.toRect();
    return w->frameGeometry();
}

void set_planned_outer_rect(QWidget* w, const QRect& r) {
    // An invalid QVariant removes the dynamic property, so outer_rect falls back to
    // frameGeometry().
    w->setProperty("planned_outer_rect", r.isEmpty() ? QVariant() : QVariant(r));
}

void set_outer_geometry(QWidget* w, const QMargins& f, std::optional<QPoint> at, QSize outer,
                        bool fixed) {
    // With margins 4, 24, 4, 4, an outer 300 x 200 leaves 292 x 172 for the client.
    const QSize inside(outer.width() - f.left() - f.right(), outer.height() - f.top() - f.bottom());
    if (fixed) w->setFixedSize(inside);
    if (!at) {
        w->resize(inside);
        return;
    }
    // A client position, so that the manager (static gravity) keeps it where it is asked.
    w->setGeometry(QRect(*at + QPoint(f.left(), f.top()), inside));
}

QMargins FrameFit::frame() {
    const std::optional<QMargins> f = window_frame(w_);
    known_ = f.has_value();
    return f.value_or(QMargins());
}

void FrameFit::shown(const QShowEvent* e) {
    if (e->spontaneous()) return;   // mapped already: fitted at the first show
    fit_();
    // known_ is tested again when the timer fires, since a move or resize may have fitted the
    // window in between.
    if (!known_) QTimer::singleShot(0, w_, [this] { if (!known_) fit_(); });
}

// Differing rectangles mean window_frame can answer from Qt, so the frame() call inside fit_ sets
// known_ and later moves and resizes no longer refit.
void FrameFit::event(const QEvent* e) {
    if (!known_ && w_->isVisible() && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
        w_->frameGeometry() != w_->geometry())
        fit_();
}

} // namespace dm
