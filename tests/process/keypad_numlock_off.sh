#!/usr/bin/env bash
# Runs the built program on a virtual X display, whose keyboard starts with
# NumLock off as many desktops do, and scores from the numeric keypad alone
# with xdotool: the keypad then sends KP_End for 1, KP_Home for 7, KP_Left
# for 4, KP_Insert for 0, and these pot the balls and end the break as the
# digits do; the foul's points are typed the same way; and the keypad's
# Enter ends the break while another button (End Frame) has the focus. The
# game is read from the live feed after each step.
#
# Usage: keypad_numlock_off.sh PROGRAM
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

# "Exit" by a click ends the run.
click_on_board $((534 + 44)) $((350 + 11))
expect_exit 0 "after a click on Exit"
echo "PASS: with NumLock off the keypad pots, ends the break (its Enter too, whatever has the focus), types a foul's points, undoes and redoes"
