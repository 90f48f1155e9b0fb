#!/usr/bin/env bash
# Runs the built program on a virtual X display of two screens, the operator
# on the first: F2 opens the audience display full screen on the second, the
# keys stay with the main screen (a pot by key shows on both), and F2 closes
# it again. A screenshot of the second screen is left in the given folder.
#
# Usage: audience_two_screens.sh PROGRAM SCREENSHOT_FOLDER
# Exits 77 (skipped) when a tool the test uses is missing.
set -euo pipefail

program=$1
shots=$2
tools="xwininfo import convert"
source "$(dirname "$0")/x_session.sh"

start_display -screen 1 1920x1080x24
start_program "$program"
expect_windows 2 "at start"
find_main_screen
setup_has_keys
xdotool key Return
expect_windows 1 "the setup window closed by Enter"
wait_until has_focus "$main" || fail "the main screen did not take the keys after the setup"

# The audience display, on the second screen, filling it.
audience_size() {
    xwininfo -display "$DISPLAY.1" -name 'The Cuetally - Audience' 2> /dev/null \
        | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } /Map State:/ { m = $3 } END { print w "x" h, m }'
}
xdotool key F2
full_on_second() { [ "$(audience_size)" = "1920x1080 IsViewable" ]; }
wait_until full_on_second || fail "the audience display is not full screen on the second screen: $(audience_size)"
[ -z "$(xdotool search --screen 0 --onlyvisible --name '^The Cuetally - Audience$' 2> /dev/null)" ] \
    || fail "the audience display opened on the operator's screen"

# The keys stay with the operator: a red and the black by keys.
wait_until has_focus "$main" || fail "the main screen lost the keys to the audience display"
xdotool key 1 7
mkdir -p "$shots"
shows_score() {
    import -display "$DISPLAY.1" -window root "$shots/audience-second-screen.png" 2> /dev/null
    # The score's digits, white on the dark board, in player 1's column.
    local lit
    lit=$(convert "$shots/audience-second-screen.png" -crop 600x400+40+190 -format '%[fx:mean > 0.1]' info:)
    [ "$lit" = 1 ]
}
wait_until shows_score || fail "the audience display does not show the score (see $shots/audience-second-screen.png)"

xdotool key F2
closed() { [ "$(audience_size | awk '{ print $2 }')" != IsViewable ]; }
wait_until closed || fail "F2 did not close the audience display"
echo "PASS: the audience display full screen on the second screen, the keys kept by the main screen; screenshot in $shots"
