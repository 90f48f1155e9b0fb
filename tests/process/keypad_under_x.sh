#!/usr/bin/env bash
# Runs the built program on a virtual X display, whose keyboard starts with
# NumLock off as many desktops do, and scores from the numeric keypad alone
# with xdotool: the keypad then sends KP_End for 1, KP_Home for 7, KP_Left
# for 4, KP_Insert for 0, and these pot the balls and end the break as the
# digits do; the foul's points are typed the same way; and the keypad's
# Enter ends the break while another button (End Frame) has the focus. Then
# with NumLock on: a foul called a miss (Tab, Tab, Space in the Foul window),
# Play Again by the keypad's decimal point, and the next foul's points typed
# on the keypad at once, however the Foul window was closed the time before.
# The game is read from the live feed after each step.
#
# Usage: keypad_under_x.sh PROGRAM
# Exits 77 (skipped) when Xvfb, xdotool or Python is missing.
set -euo pipefail

program=$1
tools="python3"
source "$(dirname "$0")/x_session.sh"

start_display
start_program "$program" --feed 0
port=$(feed_port)

expect_windows 2 "at start"
find_main_screen
setup_has_keys
xdotool key Return
expect_windows 1 "the setup window closed by Enter"
wait_until has_focus "$main" || fail "the main screen did not take the keys after the setup"
expect_game "$port" "0 0 1 15 playing" "the game started"

# The focus on End Frame, which the main keys' Enter would press.
xdotool key Tab

xdotool key KP_End KP_Home
expect_game "$port" "8 0 1 14 playing" "KP_End and KP_Home: a red and the black"
xdotool key KP_Enter
expect_game "$port" "8 0 2 14 playing" "the keypad's Enter with End Frame focused: the break ended, the frame not"
xdotool key KP_End KP_Left
expect_game "$port" "8 5 2 13 playing" "KP_End and KP_Left: a red and the brown"

# A foul of 4, its points typed on the keypad.
xdotool key KP_Divide
window_titled '^Foul$' > /dev/null
xdotool key KP_Left KP_Enter
expect_game "$port" "12 5 1 13 playing" "KP_Divide, KP_Left and KP_Enter: a foul of 4"
xdotool key KP_Subtract
expect_game "$port" "8 5 2 13 playing" "KP_Subtract: the foul taken back"
xdotool key KP_Add
expect_game "$port" "12 5 1 13 playing" "KP_Add: the foul put back"
xdotool key KP_End KP_Insert
expect_game "$port" "13 5 2 12 playing" "KP_End and KP_Insert: a red, then End of Break"

# NumLock on: the keypad sends its digits and its decimal point.
xdotool key Num_Lock
numlock_on() { xset q | grep -q 'Num Lock: *on'; }
wait_until numlock_on || fail "NumLock did not come on"
xdotool key KP_Divide
window_titled '^Foul$' > /dev/null
xdotool key KP_4 Tab Tab space KP_Enter
expect_game "$port" "17 5 1 12 playing" "a foul of 4 called a miss, Miss ticked from the keys"
xdotool key KP_Decimal
expect_game "$port" "17 5 2 12 playing" "the keypad's decimal point with NumLock on: Play Again"
# The Foul window was closed from Miss: it opens on its points all the same.
xdotool key KP_Divide
window_titled '^Foul$' > /dev/null
xdotool key KP_5 KP_Enter
expect_game "$port" "22 5 1 12 playing" "KP_Divide, KP_5 and KP_Enter after Play Again: a foul of 5"

# "Exit" by a click ends the run.
click_on_board $((534 + 44)) $((350 + 11))
expect_exit 0 "after a click on Exit"
echo "PASS: with NumLock off the keypad pots, ends the break (its Enter too, whatever has the focus), types a foul's points, undoes and redoes; with NumLock on its decimal point plays again and a foul's points go straight into the Foul window"
