#!/usr/bin/python3
"""Time to the first pixels, measured from outside the program in a private X
display (Xvfb, no window manager):

  first window: exec of the program -> the start chooser's title and buttons
                are on the screen; in turn with bare_window, a plain Qt window
                showing the same title and buttons in the same fonts
  main window:  the click on the chooser's first button -> the main window's
                pixels are on the screen

    tests/bench/first_pixels.py [BUILD_DIR] [-n RUNS] [--program PATH] [--compare PATH]

Each run starts the program afresh in an empty working folder. Prints the
median, quartiles and range of each measure in milliseconds. --compare times
another build of the program (an older one, say) in the same turns.
Needs Xvfb and python3-xlib."""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from array import array

from Xlib import X, display, error
from Xlib.ext import xtest

FACE = 0xC0C0C0   # button-face grey of both windows
BLUE = 0x0000FF   # the title's colour
TIMEOUT = 10.0


def start_xvfb():
    n = 600 + os.getpid() % 300
    while os.path.exists(f"/tmp/.X{n}-lock"):
        n += 1
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-br"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        try:
            return xvfb, f":{n}", display.Display(f":{n}")
        except Exception:
            time.sleep(0.05)
    xvfb.kill()
    sys.exit("first_pixels: Xvfb did not start")


class Screen:
    def __init__(self, d):
        self.d = d
        self.root = d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        d.sync()

    def drain(self):
        while self.d.pending_events():
            self.d.next_event()

    def pixels(self, win):
        """The window's pixels as 0xRRGGBB words, or None if it is gone."""
        try:
            g = win.get_geometry()
            img = win.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
        except (error.BadDrawable, error.BadMatch, error.BadWindow):
            return None
        return array("I", img.data), g.width * g.height

    def wait_painted(self, painted, skip=(), deadline=None):
        """Waits for a newly mapped top-level window whose pixels satisfy painted(words, area)."""
        win = None
        while time.perf_counter() < deadline:
            while self.d.pending_events():
                e = self.d.next_event()
                if e.type == X.MapNotify and e.window.id not in skip:
                    win = e.window
            if win is None:
                time.sleep(0.0002)
                continue
            got = self.pixels(win)
            if got and painted(*got):
                return time.perf_counter(), win
        return None, win

    def click(self, win, x, y):
        g = win.get_geometry()
        xtest.fake_input(self.d, X.MotionNotify, x=g.x + x, y=g.y + y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.sync()
        time.sleep(0.05)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()
        return time.perf_counter()


def count(words, colour):
    # the pad byte of a 24-bit visual reads as 0xff under Xvfb; 0 elsewhere
    return words.count(colour) + words.count(0xFF000000 | colour)


def chooser_painted(words, area):
    # the title lettering and the grey of the window and its buttons
    return count(words, BLUE) >= 100 and count(words, FACE) >= area // 2


def main_painted(words, area):
    return count(words, FACE) >= area // 5


def run(screen, prog, env, click):
    folder = tempfile.mkdtemp(prefix="dm_first_pixels.")
    screen.drain()
    t0 = time.perf_counter()
    p = subprocess.Popen([prog], cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        t1, win = screen.wait_painted(chooser_painted, deadline=t0 + TIMEOUT)
        if t1 is None:
            sys.exit(f"first_pixels: {prog}: no painted window within {TIMEOUT} s")
        first = (t1 - t0) * 1000
        main = None
        if click:
            time.sleep(0.3)   # let it settle: the click lands on an idle program
            screen.drain()
            tc = screen.click(win, 180, 108)
            t2, _ = screen.wait_painted(main_painted, skip={win.id}, deadline=tc + TIMEOUT)
            if t2 is None:
                sys.exit(f"first_pixels: {prog}: no main window within {TIMEOUT} s of the click")
            main = (t2 - tc) * 1000
        return first, main
    finally:
        p.send_signal(signal.SIGKILL)
        p.wait()
        shutil.rmtree(folder, ignore_errors=True)


def summary(name, values):
    values = sorted(values)
    q = statistics.quantiles(values, n=4) if len(values) > 1 else values * 3
    return (f"{name:43} median {statistics.median(values):6.1f} ms   quartiles {q[0]:6.1f} {q[2]:6.1f}"
            f"   range {values[0]:6.1f} {values[-1]:6.1f}   (n={len(values)})")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build", nargs="?", default="build")
    ap.add_argument("-n", "--runs", type=int, default=20)
    ap.add_argument("--program", help="the program to time instead of BUILD_DIR/dorumeki")
    ap.add_argument("--compare", help="another build of the program, timed in the same turns")
    a = ap.parse_args()
    ours = os.path.abspath(a.program or os.path.join(a.build, "dorumeki"))
    bare = os.path.abspath(os.path.join(a.build, "tests", "bare_window"))
    progs = [("", ours)] + ([("compared ", os.path.abspath(a.compare))] if a.compare else [])
    for f in [bare] + [p for _, p in progs]:
        if not os.access(f, os.X_OK):
            sys.exit(f"first_pixels: {f} not built")
    if not shutil.which("Xvfb"):
        sys.exit("first_pixels: needs Xvfb")
    xvfb, name, d = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb")
        env.pop("SESSION_MANAGER", None)
        screen = Screen(d)
        # one unmeasured run of each: the page cache and the font cache are warm for all
        run(screen, bare, env, False)
        for _, p in progs:
            run(screen, p, env, True)
        bares = []
        firsts = {p: [] for _, p in progs}
        mains = {p: [] for _, p in progs}
        for i in range(a.runs):
            b, _ = run(screen, bare, env, False)
            bares.append(b)
            line = f"run {i + 1:3}: bare {b:6.1f}"
            for label, p in progs:
                o, m = run(screen, p, env, True)
                firsts[p].append(o)
                mains[p].append(m)
                line += f"   {label}chooser {o:6.1f}  main window {m:6.1f}"
            print(line + " ms", flush=True)
        print(summary("bare window, exec -> pixels", bares))
        for label, p in progs:
            print(summary(f"{label}start chooser, exec -> pixels", firsts[p]))
            print(summary(f"{label}main window, click -> pixels", mains[p]))
        for label, p in progs:
            ratio = statistics.median(firsts[p]) / statistics.median(bares)
            per_run = statistics.median(o / b for o, b in zip(firsts[p], bares))
            print(f"{label}start chooser / bare window: {ratio:.2f} (median of the per-run ratios {per_run:.2f})")
    finally:
        d.close()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
