#!/usr/bin/env bash
# Runs the built program as a process of its own on a virtual X display with
# no window manager and plays it with the real keyboard and mouse: a
# frames-to-win that cannot be read brings up the message box, the corrected
# setup is closed with Enter, a foul whose points cannot be read is refused
# the same way and then put right, and "Exit" is pressed by a mouse click,
# which must end the run with exit code 0. A screenshot of the windows as they
# first appear is left in the given folder.
#
# Usage: under_x.sh PROGRAM SCREENSHOT_FOLDER
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or xwininfo is missing.
set -euo pipefail

program=$1
shots=$2
tools="import identify xwininfo"
source "$(dirname "$0")/x_session.sh"

start_display
start_program "$program"

# The main screen, and the setup window in front of it, collapsed.
expect_windows 2 "at start"
find_main_screen
setup=$(window_sized 510x108)
read -r main_x main_y <<< "$(place_of "$main")"
read -r setup_x setup_y <<< "$(place_of "$setup")"

# The table shows green beside the setup window; where the setup window
# covers the black of the main screen, the setup window's face shows.
mkdir -p "$shots"
shot="$shots/cuetally-start.png"
drawn() {
    import -window root "$shot"
    [ "$(pixel "$shot" $((main_x + 210)) $((main_y + bar + 60)))" = "0 128 0" ] \
        && [ "$(pixel "$shot" $((setup_x + 450)) $((setup_y + 60)))" != "0 0 0" ]
}
wait_until drawn || fail "the table beside the setup window, or the setup window in front, is not drawn (see $shot)"

# Letters as the frames to win: refused in the message box, over the windows.
xdotool mousemove --sync 0 0
setup_has_keys
xdotool key Tab Tab
xdotool type x
xdotool key Return
expect_windows 3 "the message box after a refused number"
wait_until keys_elsewhere "$main" "$setup" || fail "the message box does not have the keys"
xdotool key Return
expect_windows 2 "the setup window kept after the message box"
wait_until has_focus "$setup" || fail "the setup window did not get the keys back"

# The refused box has the keys back, its text selected: typed over, then Enter.
xdotool type 3
xdotool key Return
expect_windows 1 "the setup window closed by Enter"

# The hand-off gives the main screen the keys.
wait_until has_focus "$main" || fail "the main screen did not take the keys after the setup"

# "Foul", and letters as its points: the same refusal, then 4 typed over them.
click_on_board $((92 + 44)) $((362 + 16))
foul=$(window_titled '^Foul$')
wait_until has_focus "$foul" || fail "the Foul dialog does not have the keys"
xdotool type x
xdotool key Return
expect_windows 2 "the message box over the Foul dialog"
wait_until keys_elsewhere "$main" || fail "the message box does not have the keys"
xdotool key Return
expect_windows 1 "the main screen after the message box"
[ -n "$(visible '^Foul$')" ] || fail "the Foul dialog closed on a refused entry"
wait_until has_focus "$foul" || fail "the Foul dialog did not get the keys back"
xdotool type 4
xdotool key Return
foul_closed() { [ -z "$(visible '^Foul$')" ]; }
wait_until foul_closed || fail "the Foul dialog did not close on 4"

# "Exit" by a click ends the run.
click_on_board $((534 + 44)) $((350 + 11))
expect_exit 0 "after a click on Exit"
echo "PASS: refused numbers in the setup and the Foul dialog, setup closed by Enter, Exit by a click, exit code 0; screenshot in $shots"
