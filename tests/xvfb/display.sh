# Shared by the tests of the real program: a private X display with openbox,
# the program started in a folder of its own, and its windows found, watched
# and clicked. Source it, then call x_start.
#   x_start [nowm]        Xvfb (1024x768, 96 dpi) and, unless nowm, openbox
#   x_run DIR PROGRAM     the program in DIR, its output in DIR/program.log
#   x_window NAME         id of the visible client named exactly NAME (waits up to 15 s)
#   x_first NAME          "X Y W H": the outer rectangle NAME had when it was first mapped
#   x_mapped NAME [N]     waits until NAME has been mapped N times (default 1)
#   x_frame ID            "X Y W H": the outer rectangle of client ID now
#   x_click ID X Y        a click at client coordinates, then a pause that keeps
#                         two clicks from pairing into a double-click
#   fail MESSAGE          exit 1 with the message
# Needs Xvfb, xdotool, xwininfo, openbox and /usr/bin/python3 with python3-xlib:
# a missing tool fails the test (never skips it).
set -u
x_name=${x_name:-$(basename "$0" .sh)}
fail() { echo "$x_name: $*" >&2; exit 1; }

x_dir=$(mktemp -d "/tmp/dm_${x_name}.XXXXXX")
x_pids=()
x_cleanup() {
    local p
    for p in "${x_pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$x_dir"
}
trap x_cleanup EXIT

x_start() {
    local t
    for t in Xvfb xdotool xwininfo openbox; do
        command -v $t >/dev/null || fail "needs $t (bash build.sh test installs it)"
    done
    /usr/bin/python3 -c 'import Xlib' 2>/dev/null || fail "needs python3-xlib"
    local n=$(( 500 + RANDOM % 400 ))
    while [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
    export DISPLAY=:$n QT_QPA_PLATFORM=xcb
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    Xvfb :$n -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 & x_pids=("$!" "${x_pids[@]}")
    for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done
    xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb did not start"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/frames.py" "$x_dir/frames.log" 2>/dev/null &
    x_pids=("$!" "${x_pids[@]}")
    for _ in $(seq 100); do grep -q ready "$x_dir/frames.log" 2>/dev/null && break; sleep 0.05; done
    if [ "${1:-}" != nowm ]; then
        HOME="$x_dir" openbox >/dev/null 2>&1 & x_pids=("$!" "${x_pids[@]}")
        # Ready once it has named itself on the root window.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.05
        done
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || fail "openbox did not start"
    fi
}

x_run() {
    ( cd "$1" && exec "$2" ) >"$1/program.log" 2>&1 & x_pids=("$!" "${x_pids[@]}")
    x_prog=$!
}

x_window() {
    local w=""
    for _ in $(seq 300); do
        w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.05
    done
    return 1
}

x_mapped() {
    local want=${2:-1}
    for _ in $(seq 300); do
        [ "$(grep -c "^map ${1// /_} " "$x_dir/frames.log")" -ge "$want" ] && return 0
        sleep 0.05
    done
    return 1
}

x_first() {
    x_mapped "$1" || return 1
    grep "^map ${1// /_} " "$x_dir/frames.log" | head -1 | awk '{print $3, $4, $5, $6}'
}

x_frame() {
    local f=$1 p r
    for _ in 1 2 3 4 5 6; do
        p=$(xwininfo -tree -id "$f" | awk '/Parent window id/{print $4}')
        r=$(xwininfo -tree -id "$f" | awk '/Root window id/{print $4}')
        { [ -z "$p" ] || [ "$p" = "$r" ]; } && break
        f=$p
    done
    xwininfo -id "$f" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}/Width/{w=$2}/Height/{h=$2}END{print x, y, w, h}'
}

x_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.6
}

# Every line of the log of the window NAME after its first map: "map|move X Y W H".
x_history() {
    grep -E "^(map|move) ${1// /_} " "$x_dir/frames.log" | awk '{print $1, $3, $4, $5, $6}'
}

# Writes USER.DAT into DIR: players, happening level, left, top (twips), speed,
# mode, sound, bar, slot.
x_settings() {
    /usr/bin/python3 - "$@" <<'PY'
import struct, sys
v = [int(a) for a in sys.argv[2:]]
open(sys.argv[1] + "/USER.DAT", "wb").write(struct.pack("<9h", *v))
PY
}

# Asks the client ID to close, as its close box does.
x_close() {
    /usr/bin/python3 - "$1" <<'PY'
import sys
from Xlib import display, X, protocol
d = display.Display(); w = d.create_resource_object("window", int(sys.argv[1]))
p = d.intern_atom("WM_PROTOCOLS"); dw = d.intern_atom("WM_DELETE_WINDOW")
w.send_event(protocol.event.ClientMessage(window=w, client_type=p, data=(32, [dw, X.CurrentTime, 0, 0, 0])))
d.flush()
PY
}

# Checks that NAME was first mapped as "X Y W H" and still stands so (no jump
# after it was first seen), or fails with WHAT.
x_expect_first() {
    local name=$1 want=$2 what=$3 got now id
    got=$(x_first "$name") || fail "$what: no window \"$name\""
    [ "$got" = "$want" ] || fail "$what: first shown at $got, expected $want"
    id=$(x_window "$name") || fail "$what: \"$name\" gone"
    sleep 0.4
    now=$(x_frame "$id")
    [ "$now" = "$want" ] || fail "$what: moved to $now after showing at $want"
    echo "$x_name: $what at $got"
}
