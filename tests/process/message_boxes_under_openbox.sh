#!/usr/bin/env bash
# Runs the built program under Openbox on a games file it cannot use, and
# answers its message boxes with the real keyboard: the notice that games
# are not being saved opens in front of the setup window, kept there
# (WM_TRANSIENT_FOR) and active; Enter closes it and nothing else, the setup
# window having the keys again. In play, a foul whose points cannot be read
# brings up its message box over the Foul dialog: "1" and Enter close it and
# reach neither the dialog nor the main screen, and Foul has the keys again.
# The game is read from the live feed.
#
# Usage: message_boxes_under_openbox.sh PROGRAM
# Exits 77 (skipped) when Openbox or a tool the test uses is missing.
set -euo pipefail

program=$1
tools="openbox xprop xwininfo python3"
source "$(dirname "$0")/x_session.sh"

# Whether the first window stands above the second, by the window manager's
# stacking order (bottom to top).
stands_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do echo $((id)); done)
    local below above
    below=$(grep -n -x "$2" <<< "$order" | cut -d: -f1)
    above=$(grep -n -x "$1" <<< "$order" | cut -d: -f1)
    [ -n "$below" ] && [ -n "$above" ] && [ "$above" -gt "$below" ]
}

mkdir -p "$work/games"
head -c 3000 /dev/zero | tr '\0' x > "$work/games/games.db"

start_display
start_openbox
start_program "$program" --feed 0
port=$(feed_port)

expect_windows 3 "the main screen, the setup window and the notice"
find_main_screen
setup=$(window_sized 510x108)
notice=$(other_window "$main" "$setup")
[ "$(owner_of "$notice")" = "$setup" ] || fail "the notice is not kept in front of the setup window (WM_TRANSIENT_FOR '$(owner_of "$notice")')"
wait_until is_active "$notice" || fail "the notice does not have the keys"
stands_above "$notice" "$setup" || fail "the notice stands behind the setup window"

# Enter closes the notice alone; the setup window has the keys again.
xdotool key Return
expect_windows 2 "the notice closed by Enter, the setup window still open"
wait_until is_active "$setup" || fail "the setup window did not get the keys back"

xdotool key Return
expect_windows 1 "the setup window closed by Enter"
wait_until is_active "$main" || fail "the main screen is not active after the setup"
expect_game "$port" "0 0 1 15 playing" "the game started"

# A foul's points that cannot be read: the message box over Foul.
click_on_board $((92 + 44)) $((362 + 16))
foul=$(window_titled '^Foul$')
wait_until is_active "$foul" || fail "the Foul dialog is not active"
xdotool type x
xdotool key Return
# (Foul has a title of its own: the windows of the program's title are the
# main screen and the box.)
expect_windows 2 "the message box over the Foul dialog"
box=$(other_window "$main")
[ "$(owner_of "$box")" = "$foul" ] || fail "the message box is not kept in front of the Foul dialog"
wait_until is_active "$box" || fail "the message box does not have the keys"
xdotool type 1
xdotool key Return
expect_windows 1 "the message box closed by Enter"
[ -n "$(visible '^Foul$')" ] || fail "the Foul dialog closed with the message box"
wait_until is_active "$foul" || fail "the Foul dialog did not get the keys back"
expect_game "$port" "0 0 1 15 playing" "nothing scored while the message box was up"

# Foul's entry kept "x", selected: 4 typed over it, and Enter.
xdotool type 4
xdotool key Return
foul_closed() { [ -z "$(visible '^Foul$')" ]; }
wait_until foul_closed || fail "the Foul dialog did not close on 4"
expect_game "$port" "0 4 2 15 playing" "the foul of 4"
echo "PASS: under Openbox, the notice in front of the setup window and the message box over Foul take the keys; Enter and 1 reach no other window"
