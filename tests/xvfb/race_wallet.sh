#!/usr/bin/env bash
# The race game on the real program in a private X display: start it from the
# start chooser, lift GAME OVER, stake 10 on A and 3 on B, GO, click the board,
# and check that the wallet KAKO.DAT holds after the race is 37 plus the first
# arrival's payout (120 for A, 36 for B, 0 for nobody else).
#   race_wallet.sh PROGRAM      exit 0 pass, 1 fail, 77 skipped (no Xvfb or xdotool)
set -u
prog=$(realpath "$1")
for t in Xvfb xdotool python3; do command -v $t >/dev/null || exit 77; done

dir=$(mktemp -d /tmp/dm_race_wallet.XXXXXX)
xpid="" apid=""
cleanup() {
    [ -n "$apid" ] && kill "$apid" 2>/dev/null
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "race_wallet: $*" >&2; exit 1; }

# Two players, no happenings, the fastest speed, no sound: a race of seconds.
python3 - "$dir" <<'EOF'
import struct, sys
open(sys.argv[1] + "/USER.DAT", "wb").write(struct.pack("<9h", 2, 0, 1500, 1500, 0, 0, 0, 1, 1))
EOF

n=$(( 500 + RANDOM % 400 )); while [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
export DISPLAY=:$n QT_QPA_PLATFORM=xcb
Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
( cd "$dir" && exec "$prog" ) >/dev/null 2>&1 & apid=$!

window() {   # the id of the visible window named exactly $1
    local w=""
    for _ in $(seq 150); do
        w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}
click() {    # window x y; far enough apart never to pair into a double-click
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.6
}

ope=$(window "ドルメキプログラム起動．．．") || fail "no start chooser"
click "$ope" 180 172                      # レースゲーム
rees=$(window "レース予想") || fail "no betting window"
h=$(xdotool getwindowgeometry --shell "$rees" | sed -n 's/^HEIGHT=//p')
top=$((h - 304))                          # the board lies below the menu bar
click "$rees" 200 $((top + 125))          # GAME OVER: a new wallet of 50
click "$rees" 59 $((top + 99))            # A
click "$rees" 56 $((top + 284))           # +10
click "$rees" 59 $((top + 152))           # B
for _ in 1 2 3; do click "$rees" 56 $((top + 252)); done   # + three times
click "$rees" 165 $((top + 283))          # GO
main=$(window "レースゲーム") || fail "no main window"
click "$main" 200 90                      # the board: the race starts

for _ in $(seq 600); do
    [ "$(stat -c %s "$dir/KAKO.DAT" 2>/dev/null)" = 362 ] && break
    sleep 0.1
done
python3 - "$dir/KAKO.DAT" <<'EOF' || exit 1
import struct, sys
b = open(sys.argv[1], "rb").read()
if len(b) != 362:
    sys.exit("race_wallet: KAKO.DAT not written after the race")
first, = struct.unpack_from("<h", b, 338)
money, = struct.unpack_from("<h", b, 360)
expect = 37 + {1: 120, 2: 36}.get(first, 0)
if first not in (1, 2) or money != expect:
    sys.exit(f"race_wallet: first arrival {first}, wallet {money}, expected {expect}")
print(f"race_wallet: first arrival {first}, wallet {money}")
EOF
