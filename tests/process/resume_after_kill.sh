#!/usr/bin/env bash
# Runs the built program on a virtual X display, pots a few balls with the
# real mouse, kills it with SIGKILL, starts it again on the same folder of
# games and presses "Resume": the scoreboard shows the same figures as when
# it was killed (the top bar, the current break, the ball on and the table,
# compared pixel for pixel; the clock and the blinking records aside).
#
# Usage: resume_after_kill.sh PROGRAM
# Exits 77 (skipped) when a tool the test uses is missing.
set -euo pipefail

program=$1
tools="import compare xwininfo"
source "$(dirname "$0")/x_session.sh"

# The parts of the scoreboard that hold the game's figures, as pictures.
figures() {
    local shot=$work/$1.png
    import -window root "$shot"
    convert "$shot" -crop "625x102+$main_x+$((main_y + bar))" +repage "$work/$1-top.png"
    convert "$shot" -crop "217x304+$((main_x + 200))+$((main_y + bar + 52))" +repage "$work/$1-table.png"
}

# Whether two sets of pictures of the figures are the same, pixel for pixel.
same_figures() {
    local part differing
    for part in top table; do
        differing=$(compare -metric AE "$work/$1-$part.png" "$work/$2-$part.png" null: 2>&1) || true
        [ "$differing" = 0 ] || return 1
    done
}

start_display
start_program "$program"
expect_windows 2 "at start"
find_main_screen
read -r main_x main_y <<< "$(place_of "$main")"
setup_has_keys
xdotool key Return
expect_windows 1 "the setup window closed by Enter"
wait_until has_focus "$main" || fail "the main screen did not take the keys after the setup"

# A red, the pink, a red: 8 to player 1, on a colour. Once the screen shows
# them, they are on disk.
figures start
for point in "310 256" "310 235" "310 256"; do
    read -r x y <<< "$point"
    click_on_board "$x" "$y"
done
shown_and_still() { figures before && ! same_figures start before && figures again && same_figures before again; }
wait_until shown_and_still || fail "the pots did not show"

kill -KILL "$app"
wait "$app" 2> /dev/null || true
app=

# Started again on the same games: the setup window offers the game.
start_program "$program"
expect_windows 2 "started again"
find_main_screen
read -r main_x main_y <<< "$(place_of "$main")"
setup=$(window_sized 510x142)
click_in "$setup" $((416 + 40)) $((108 + 4 + 12))
expect_windows 1 "the setup window closed by Resume"
wait_until has_focus "$main" || fail "the main screen did not take the keys after Resume"
resumed() { figures after && same_figures before after; }
wait_until resumed || fail "the game resumed does not show the same figures (see $work/*-top.png, *-table.png)"
echo "PASS: killed with SIGKILL after three pots, started again, Resume: the same figures"
