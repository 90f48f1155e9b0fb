#!/usr/bin/env bash
# Runs the built program under a window manager, Openbox, on a virtual X
# display of one screen: the audience display, opened and left open as the
# program ends, opens again at the next start beside the main screen, and
# its window comes back whole within the screen's free area, its title bar
# included, though the window manager frames the windows only once the
# program has placed them.
#
# Usage: audience_restarted_under_openbox.sh PROGRAM
# Exits 77 (skipped) when Openbox or a tool the test uses is missing.
set -euo pipefail

program=$1
tools="openbox xprop xwininfo"
source "$(dirname "$0")/x_session.sh"

# A window's frame on the screen, title bar and borders included, as
# "LEFT TOP RIGHT BOTTOM" (the edges' own pixels).
frame_of() {
    local x y w h extents l r t b
    x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
    h=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
    read -r l r t b <<< "${extents:-0 0 0 0}"
    echo "$((x - l)) $((y - t)) $((x + w - 1 + r)) $((y + h - 1 + b))"
}

framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2> /dev/null | grep -q '= '; }

# Within the work area the window manager gives the windows.
within_the_screen() {
    local left top right bottom area
    read -r left top right bottom <<< "$(frame_of "$1")"
    area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ',')
    read -r ax ay aw ah _ <<< "$area"
    [ "$left" -ge "$ax" ] && [ "$top" -ge "$ay" ] && [ "$right" -lt $((ax + aw)) ] && [ "$bottom" -lt $((ay + ah)) ]
}

start_display
start_openbox
start_program "$program"
expect_windows 2 "at start"
setup_has_keys
xdotool key Return
expect_windows 1 "the setup window closed by Enter"
find_main_screen
wait_until has_focus "$main" || fail "the main screen did not take the keys after the setup"
xdotool key F2
audience=$(window_titled '^The Cuetally - Audience$')
wait_until framed "$audience" || fail "the audience display is not framed"
wait_until within_the_screen "$audience" || fail "the audience display, opened, is at $(frame_of "$audience")"

# Left open as the program ends, by the main screen's Exit (Alt+G, X).
xdotool key alt+g x
expect_exit 0 "after Game > Exit"

start_program "$program"
audience=$(window_titled '^The Cuetally - Audience$')
wait_until framed "$audience" || fail "the audience display is not framed at the next start"
wait_until within_the_screen "$audience" \
    || fail "the audience display, kept open, came back at $(frame_of "$audience"), not within $(xprop -root _NET_WORKAREA)"
echo "PASS: the audience display kept open comes back whole within the screen, its title bar included"
