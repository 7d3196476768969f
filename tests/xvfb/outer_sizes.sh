#!/usr/bin/env bash
# Under openbox (1 px borders, a 20 px title bar): the start chooser, the main
# window, the history window and the about box have their designed outer size
# and place, frame included (the chooser its designed inside), from the moment
# each is first mapped.
#   outer_sizes.sh PROGRAM
source "$(dirname "$0")/display.sh"
prog=$(realpath "$1")
x_start
x_settings "$x_dir" 5 0 1500 1500 0 0 0 1 1
x_run "$x_dir" "$prog"

# 1024 x 768 screen, 15 twips to the pixel.
# Its design size is the inside: 363 x 193 and the frame, centred.
x_expect_first "ドルメキプログラム起動．．．" "330 277 365 214" "start chooser"
ope=$(x_window "ドルメキプログラム起動．．．")
x_click "$ope" 180 108                         # ドルメキ
x_expect_first "ドルメキ（ 5人）" "100 100 686 302" "main window"
main=$(x_window "ドルメキ（ 5人）")

xdotool windowfocus --sync "$main" key --clearmodifiers alt+d   # データ
x_expect_first "過去のデータ" "468 143 319 212" "history window"   # + 5520, 645 twips
x_close "$(x_window "過去のデータ")"
sleep 0.4

x_click "$main" 196 10                         # ヘルプ
x_click "$main" 230 32                         # バージョン情報
# Centred on the main window in twips: 1500 + 686 * 15 / 2 - 3885 / 2 = 4702.5 (314 pixels),
# 1500 + 302 * 15 / 2 - 1830 / 2 = 2850 (190).
x_expect_first "バージョン情報" "314 190 259 122" "about box"
