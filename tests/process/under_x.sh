#!/usr/bin/env bash
# Runs the built program as a process of its own on a virtual X display and
# plays it with the real keyboard and mouse: a frames-to-win that cannot be
# read brings up the message box, the corrected setup is closed with Enter, a
# foul whose points cannot be read is refused the same way and then put
# right, and "Exit" is pressed by a mouse click, which must end the run with
# exit code 0. A screenshot of the windows as they first appear is left in the
# given folder.
#
# Usage: under_x.sh PROGRAM SCREENSHOT_FOLDER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.
set -euo pipefail

program=$1
shots=$2
title='^The Cuetally$'

for tool in Xvfb xdotool import identify; do
    if ! command -v "$tool" > /dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb=
app=
finish() {
    [ -z "$app" ] || kill "$app" 2> /dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$app" ] && [ -s "$work/err" ]; then
        echo "--- the program's standard error:" >&2
        cat "$work/err" >&2
    fi
    exit 1
}

# A display of its own: Xvfb picks a free number and writes it once ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2> /dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

visible() {
    xdotool search --onlyvisible --name "$title" 2> /dev/null || true
}

# Waits until exactly the given number of the program's windows are shown.
expect_windows() {
    local want=$1 why=$2 count=0
    for _ in $(seq 100); do
        count=$(visible | wc -l)
        [ "$count" -eq "$want" ] && return 0
        kill -0 "$app" 2> /dev/null || fail "the program ended while waiting: $why"
        sleep 0.1
    done
    fail "$why: $want windows expected, $count shown"
}

# The geometry of the shown window of the given client size, as X Y. A
# height of 0 takes any height, and gives it as a third figure.
place_of() {
    local id WIDTH HEIGHT X Y SCREEN WINDOW
    local want_width=${1%x*} want_height=${1#*x}
    for id in $(visible); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" = "$want_width" ] && { [ "$want_height" = 0 ] || [ "$HEIGHT" = "$want_height" ]; }; then
            echo "$X $Y $HEIGHT"
            return 0
        fi
    done
    fail "no window of $1 is shown"
}

# The colour of a pixel of a picture, as "R G B".
pixel() {
    local x=$2 y=$3
    identify -format "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]" "$1"
}

"$program" --data-dir "$work/games" > "$work/out" 2> "$work/err" &
app=$!

# The main screen, and the setup window in front of it, collapsed.
expect_windows 2 "at start"
# The main screen's scoreboard stands under its menu bar.
read -r main_x main_y main_height <<< "$(place_of 625x0)"
main_y=$((main_y + main_height - 420))
read -r setup_x setup_y _ <<< "$(place_of 510x108)"
sleep 0.5
mkdir -p "$shots"
import -window root "$shots/cuetally-start.png"
# The table shows green beside the setup window; where the setup window
# covers the black of the main screen, the setup window's face shows.
table=$(pixel "$shots/cuetally-start.png" $((main_x + 210)) $((main_y + 60)))
[ "$table" = "0 128 0" ] || fail "the table is not drawn beside the setup window (colour $table)"
face=$(pixel "$shots/cuetally-start.png" $((setup_x + 450)) $((setup_y + 60)))
[ "$face" != "0 0 0" ] || fail "the setup window is not in front of the main screen"

# Letters as the frames to win: refused in the message box, over the windows.
# The pointer rests off the windows, so keys reach only the window that has
# the input focus.
xdotool mousemove --sync 0 0
xdotool key Tab Tab
xdotool type x
xdotool key Return
expect_windows 3 "the message box after a refused number"
xdotool key Return
expect_windows 2 "the setup window kept after the message box"

# The refused box has the keys back, its text selected: typed over, then Enter.
xdotool type 3
xdotool key Return
expect_windows 1 "the setup window closed by Enter"
kill -0 "$app" 2> /dev/null || fail "the program ended with the setup window"

# The hand-off runs on the next 20 ms tick; then the main screen takes clicks.
sleep 1

# "Foul", and letters as its points: the same refusal, then 4 typed over them.
xdotool mousemove --sync $((main_x + 92 + 44)) $((main_y + 362 + 16))
xdotool click 1
xdotool search --sync --onlyvisible --name '^Foul$' > /dev/null
xdotool mousemove --sync 0 0
xdotool type x
xdotool key Return
expect_windows 2 "the message box over the Foul dialog"
xdotool key Return
expect_windows 1 "the main screen after the message box"
[ -n "$(xdotool search --onlyvisible --name '^Foul$')" ] || fail "the Foul dialog closed on a refused entry"
xdotool type 4
xdotool key Return
for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name '^Foul$')" ] && break
    sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Foul$')" ] || fail "the Foul dialog did not close on 4"

# "Exit" by a click ends the run.
xdotool mousemove --sync $((main_x + 534 + 44)) $((main_y + 350 + 11))
xdotool click 1
for _ in $(seq 50); do
    kill -0 "$app" 2> /dev/null || break
    sleep 0.1
done
kill -0 "$app" 2> /dev/null && fail "the program is still running after a click on Exit"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "exit code $status after Exit, 0 expected"
echo "PASS: refused numbers in the setup and the Foul dialog, setup closed by Enter, Exit by a click, exit code 0; screenshot in $shots"
