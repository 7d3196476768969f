#!/usr/bin/env bash
# Under openbox, the race game started with 5 players stored: GAME OVER, MOOD,
# the settings dialog's 閉じる (which lays a board for 12 out while the main
# window is still hidden), GO. The settings dialog stands at the main window's
# place + 4890, 645 twips, the main window shows with its frame's corner at the
# stored place and its outer size for 12, and the place stored at exit is the
# one it was opened at. Then END in the first betting window ends the program
# without the main window ever showing, and stores the place unchanged.
#   race_place.sh PROGRAM
source "$(dirname "$0")/display.sh"
prog=$(realpath "$1")
x_start
x_settings "$x_dir" 5 0 1500 1500 0 0 0 1 1
x_run "$x_dir" "$prog"

ope=$(x_window "ドルメキプログラム起動．．．") || fail "no start chooser"
x_click "$ope" 180 166                         # レースゲーム, its top half inside
rees=$(x_window "レース予想") || fail "no betting window"
h=$(xdotool getwindowgeometry --shell "$rees" | sed -n 's/^HEIGHT=//p')
top=$((h - 304))                               # the board lies below the menu bar
x_click "$rees" 200 $((top + 125))             # GAME OVER
x_click "$rees" 324 $((top + 283))             # MOOD
x_expect_first "設定" "426 143 363 346" "settings dialog from MOOD"
x_click "$(x_window "設定")" 180 308            # 閉じる
x_click "$rees" 160 $((top + 283))             # GO
x_expect_first "レースゲーム" "100 100 686 526" "main window after the hidden layout"

x_close "$(x_window "レースゲーム")"
for _ in $(seq 100); do kill -0 "$x_prog" 2>/dev/null || break; sleep 0.05; done
kill -0 "$x_prog" 2>/dev/null && fail "the program did not end"
stored_place() {
    /usr/bin/python3 - "$x_dir/USER.DAT" "$1" <<'PY'
import struct, sys
left, top = struct.unpack_from("<2h", open(sys.argv[1], "rb").read(), 4)
if (left, top) != (1500, 1500):
    sys.exit(f"race_place: stored {left}, {top} {sys.argv[2]}, expected 1500, 1500")
print(f"race_place: stored 1500, 1500 {sys.argv[2]}")
PY
}
stored_place "at exit" || exit 1

x_run "$x_dir" "$prog"
x_mapped "ドルメキプログラム起動．．．" 2 || fail "no start chooser the second time"
x_click "$(x_window "ドルメキプログラム起動．．．")" 180 166
x_mapped "レース予想" 2 || fail "no betting window the second time"
rees=$(x_window "レース予想")
x_click "$rees" 200 $((top + 125))             # GAME OVER (its lock holds END too)
x_click "$rees" 218 $((top + 283))             # END
for _ in $(seq 100); do kill -0 "$x_prog" 2>/dev/null || break; sleep 0.05; done
kill -0 "$x_prog" 2>/dev/null && fail "END in the first betting window did not end the program"
[ "$(grep -c "^map レースゲーム " "$x_dir/frames.log")" = 1 ] || fail "END at start-up showed the main window"
stored_place "after END at start-up"
