#!/usr/bin/env bash
# Runs the built program on a virtual X display managed by an ordinary window
# manager, Openbox, which activates whatever window is clicked and offers to
# close and minimise every window. Played with the real keyboard and mouse:
# the window manager's close on the setup window and on the Foul dialog does
# nothing; a click on the disabled main screen while Foul is open leaves the
# keys with Foul, so "4" and Enter record the foul; every window in front of
# the main screen is kept there (WM_TRANSIENT_FOR), also shown anew; End of
# Game minimised takes the main screen with it, and once the main screen is
# restored End of Game has the keys again, Enter ending the run with code 0.
#
# Usage: under_openbox.sh PROGRAM
# Exits 77 (skipped) when Openbox or a tool the test uses is missing.
set -euo pipefail

program=$1
tools="openbox wmctrl xprop xwininfo import convert"
source "$(dirname "$0")/x_session.sh"

# Whether player 1 or 2 is at the table: the arrows beside the table show on
# that player's side only.
player_at_table() {
    local lit=() x
    import -window root "$work/table.png"
    for x in 182 420; do
        lit+=("$(convert "$work/table.png" -crop "18x277+$((main_x + x))+$((main_y + bar + 52))" -format '%[fx:mean > 0.02]' info:)")
    done
    [ "${lit[*]}" = "$([ "$1" -eq 1 ] && echo '1 0' || echo '0 1')" ]
}

expect_in_front_of_main() {
    [ "$(owner_of "$1")" = "$main" ] || fail "$2 is not kept in front of the main screen (WM_TRANSIENT_FOR '$(owner_of "$1")')"
}

# The window manager asked to close the window, then to activate the main
# screen: the activation passes back to the window, which is still shown.
# The program hears the close before the activation, so it has refused the
# close by the time it passes the activation on.
expect_close_refused() {
    local window=$1 what=$2 mark
    mark=$(activations)
    wmctrl -i -c "$window"
    wmctrl -i -a "$main"
    expect_active_since "$mark" "$window" "$what, asked to close"
    is_shown "$window" || fail "$what closed by the window manager"
}

start_display
start_openbox
start_program "$program"

expect_windows 2 "at start"
find_main_screen
setup=$(window_sized 510x108)
read -r main_x main_y <<< "$(place_of "$main")"
expect_in_front_of_main "$setup" "the setup window"
wait_until is_active "$setup" || fail "the setup window is not active at start"
expect_close_refused "$setup" "the setup window"

# First to 1 frame; the hand-off gives the main screen the keys.
xdotool key Tab Tab
xdotool type 1
xdotool key Return
expect_windows 1 "the setup window closed by Enter"
wait_until is_active "$main" || fail "the main screen is not active after the setup"

# Foul, and a click on the disabled main screen: the window manager
# activates it, and the activation passes straight back to Foul.
click_on_board $((92 + 44)) $((362 + 16))
foul=$(window_titled '^Foul$')
expect_in_front_of_main "$foul" "the Foul dialog"
wait_until is_active "$foul" || fail "the Foul dialog is not active"
mark=$(activations)
click_on_board 312 20
expect_active_since "$mark" "$foul" "a click on the main screen with Foul open"
xdotool type 4
xdotool key Return
foul_closed() { [ -z "$(visible '^Foul$')" ]; }
wait_until foul_closed || fail "the Foul dialog did not close on 4 and Enter after a click on the main screen"
wait_until player_at_table 2 || fail "the foul was not recorded: player 2 did not come to the table"

# Foul shown anew is still kept in front; the window manager cannot close it.
click_on_board $((92 + 44)) $((362 + 16))
wait_until is_active "$foul" || fail "the Foul dialog is not active when shown again"
expect_in_front_of_main "$foul" "the Foul dialog shown again"
expect_close_refused "$foul" "the Foul dialog"
xdotool type 4
xdotool key Return
wait_until foul_closed || fail "the Foul dialog did not close on 4 and Enter after the close request"
wait_until player_at_table 1 || fail "the second foul was not recorded"

# 4-4: End Frame, and player 1 picked by Tab and Enter; the game is over.
click_on_board $((534 + 44)) $((373 + 11))
frame=$(window_titled '^End of Frame$')
wait_until is_active "$frame" || fail "the End of Frame dialog is not active"
xdotool key Tab Return
expect_windows 2 "the End of Game window over the main screen"
game=$(window_sized 473x44)
expect_in_front_of_main "$game" "the End of Game window"
wait_until is_active "$game" || fail "the End of Game window is not active"

# Minimised, End of Game takes the main screen with it; the main screen
# restored brings it back, and it has the keys.
xdotool windowminimize "$game"
expect_windows 0 "End of Game minimised, with the main screen"
mark=$(activations)
xdotool windowactivate "$main"
expect_windows 2 "the main screen restored, with End of Game"
expect_active_since "$mark" "$game" "the main screen restored"
xdotool key Return
expect_exit 0 "after Enter on End of Game"
echo "PASS: under Openbox, closes refused, keys kept by the window in front of the main screen, End of Game minimised and restored, exit code 0"
