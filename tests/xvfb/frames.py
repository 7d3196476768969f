#!/usr/bin/env python3
# Writes a line for each top-level window as the window manager maps it and
# each time it moves or resizes after:
#   map|move NAME X Y WIDTH HEIGHT
# the outer rectangle, frame included, taken from the events themselves, so a
# window that shows at one size and then fits itself shows as both.
import sys
from Xlib import X, display

out = open(sys.argv[1], "w", buffering=1)
d = display.Display()
root = d.screen().root
root.change_attributes(event_mask=X.SubstructureNotifyMask)
d.sync()
geom = {}    # top-level (frame) window id -> [x, y, w, h]
names = {}   # frame id -> client name, once mapped


def client_name(w, depth=0):
    try:
        prop = w.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
        n = prop.value.decode("utf-8", "replace") if prop else w.get_wm_name()
        if isinstance(n, bytes):
            n = n.decode("utf-8", "replace")
        if n:
            return n
        if depth < 3:
            for c in w.query_tree().children:
                n = client_name(c, depth + 1)
                if n:
                    return n
    except Exception:
        pass
    return None


def line(kind, wid):
    g = geom.get(wid)
    if g and wid in names:
        out.write(f"{kind} {names[wid]} {g[0]} {g[1]} {g[2]} {g[3]}\n")


print("ready", file=out)
while True:
    e = d.next_event()
    if e.type == X.CreateNotify and e.parent == root:
        geom[e.window.id] = [e.x, e.y, e.width + 2 * e.border_width, e.height + 2 * e.border_width]
    elif e.type == X.ConfigureNotify and e.window.id in geom:
        new = [e.x, e.y, e.width + 2 * e.border_width, e.height + 2 * e.border_width]
        if new != geom[e.window.id]:
            geom[e.window.id] = new
            line("move", e.window.id)
    elif e.type == X.MapNotify and e.window.id in geom:
        n = client_name(e.window)
        if n:
            names[e.window.id] = n.replace(" ", "_")
            line("map", e.window.id)
    elif e.type == X.UnmapNotify and e.window.id in names:
        out.write(f"unmap {names[e.window.id]}\n")
    elif e.type == X.DestroyNotify:
        geom.pop(e.window.id, None)
        names.pop(e.window.id, None)
