#!/usr/bin/env bash
# The race game on the real program in a bare X display (no window manager):
# start it from the start chooser, lift GAME OVER, stake 10 on A and 3 on B,
# GO, click the board, and check that the wallet KAKO.DAT holds after the race
# is 37 plus the first arrival's payout (120 for A, 36 for B, 0 for nobody else).
#   race_wallet.sh PROGRAM
source "$(dirname "$0")/display.sh"
prog=$(realpath "$1")
x_start nowm
# Two players, no happenings, the fastest speed, no sound: a race of seconds.
x_settings "$x_dir" 2 0 1500 1500 0 0 0 1 1
x_run "$x_dir" "$prog"

ope=$(x_window "ドルメキプログラム起動．．．") || fail "no start chooser"
# Without a manager there is no frame: the windows' outer sizes are their insides.
[ "$(x_first "ドルメキプログラム起動．．．")" = "331 288 363 193" ] || fail "chooser not at 331 288 363 193"
x_click "$ope" 180 172                    # レースゲーム
rees=$(x_window "レース予想") || fail "no betting window"
h=$(xdotool getwindowgeometry --shell "$rees" | sed -n 's/^HEIGHT=//p')
top=$((h - 304))                          # the board lies below the menu bar
x_click "$rees" 200 $((top + 125))        # GAME OVER: a new wallet of 50
x_click "$rees" 59 $((top + 99))          # A
x_click "$rees" 56 $((top + 284))         # +10
x_click "$rees" 59 $((top + 152))         # B
for _ in 1 2 3; do x_click "$rees" 56 $((top + 252)); done   # + three times
x_click "$rees" 165 $((top + 283))        # GO
main=$(x_window "レースゲーム") || fail "no main window"
x_click "$main" 200 90                    # the board: the race starts

for _ in $(seq 600); do
    [ "$(stat -c %s "$x_dir/KAKO.DAT" 2>/dev/null)" = 362 ] && break
    sleep 0.1
done
/usr/bin/python3 - "$x_dir/KAKO.DAT" <<'PY' || exit 1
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
PY
