#!/usr/bin/env bash
# Under openbox: a draw whose KAKO.DAT cannot be written (a folder stands at
# its temporary file's name, which stops root too) tells so in a message box
# centred over the main window's frame from its first map; Return closes it.
#   message_place.sh PROGRAM
source "$(dirname "$0")/display.sh"
prog=$(realpath "$1")
x_start
# Two players, no happenings, the fastest speed, no sound: a draw of seconds.
x_settings "$x_dir" 2 0 1500 1500 0 0 0 1 1
mkdir "$x_dir/KAKO.DAT.tmp"
x_run "$x_dir" "$prog"

ope=$(x_window "ドルメキプログラム起動．．．") || fail "no start chooser"
x_click "$ope" 180 108                         # ドルメキ
x_expect_first "ドルメキ（ 2人）" "100 100 686 206" "main window"
main=$(x_window "ドルメキ（ 2人）")
x_click "$main" 200 70                         # the board: the draw starts
x_mapped "ドルメキ" || fail "no message after the draw"
read -r x y w h < <(x_first "ドルメキ")
# Its centre on the main window's (443, 203), to the pixel the halves allow.
dx=$(( 2 * x + w - 886 )) dy=$(( 2 * y + h - 406 ))
[ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ] || fail "message first shown at $x $y $w $h, not centred on 100 100 686 206"
echo "$x_name: message at $x $y $w $h"
box=$(x_window "ドルメキ") || fail "message gone"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 40); do xdotool search --onlyvisible --name "^ドルメキ\$" >/dev/null 2>&1 || break; sleep 0.05; done
xdotool search --onlyvisible --name "^ドルメキ\$" >/dev/null 2>&1 && fail "Return left the message open"
exit 0
