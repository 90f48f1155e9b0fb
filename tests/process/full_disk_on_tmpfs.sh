#!/usr/bin/env bash
# Runs the built program on a virtual X display, keeping its games on a small
# tmpfs of the test's own that is filled up once the program has started: the
# game's first step is refused and the notice of the full disk comes up with
# the keys, Enter closing it and nothing else; scoring goes on; Exit asks
# first, and Enter ("No") keeps the program running. With room again, Exit
# writes every step and ends. Started again with --resume, the game is as it
# was left; and a few seconds after a pot, a copy of games.db alone, without
# its log, holds it too. The game is read from the live feed.
#
# Usage: full_disk_on_tmpfs.sh PROGRAM
# Exits 77 (skipped) when a tmpfs cannot be mounted (that takes root) or a
# tool the test uses is missing.
set -euo pipefail

program=$1
tools="python3 mount umount"
source "$(dirname "$0")/x_session.sh"

games=$work/games
mkdir -p "$games"
if ! mount -t tmpfs -o size=512k,mode=0700 tmpfs "$games" 2> /dev/null; then
    echo "SKIP: a tmpfs cannot be mounted here (it takes root)"
    exit 77
fi
# The program ends before its disk goes.
unmount_and_finish() {
    if [ -n "$app" ]; then
        kill "$app" 2> /dev/null || true
        wait "$app" 2> /dev/null || true
        app=
    fi
    umount "$games" 2> /dev/null || true
    finish
}
trap unmount_and_finish EXIT

exit_button() { click_on_board $((534 + 44)) $((350 + 11)); }

start_display
start_program "$program" --feed 0
port=$(feed_port)
expect_windows 2 "at start"
find_main_screen

# Full to the last page.
dd if=/dev/zero of="$games/filler" bs=4k 2> /dev/null || true

# The game's start is refused: the notice has the keys, and Enter on it
# does not end the break behind it.
setup_has_keys
xdotool key Return
notice=$(other_window "$main" "$setup")
expect_windows 2 "the notice of the full disk"
wait_until has_focus "$notice" || fail "the notice of the full disk does not have the keys"
xdotool key Return
expect_windows 1 "the notice closed by Enter"
expect_game "$port" "0 0 1 15 playing" "after Enter on the notice"

# A red and the pink, scored all the same.
click_on_board 310 256
click_on_board 310 235
expect_game "$port" "7 0 1 14 playing" "the pots on a full disk"

# Exit asks first; Enter is "No".
exit_button
expect_windows 2 "the question before Exit"
question=$(other_window "$main")
wait_until has_focus "$question" || fail "the question before Exit does not have the keys"
xdotool key Return
expect_windows 1 "the question answered by Enter"
kill -0 "$app" 2> /dev/null || fail "the program ended on \"No\""
expect_game "$port" "7 0 1 14 playing" "after \"No\""

# Room again: Exit writes the steps and ends without a question.
rm "$games/filler"
exit_button
expect_exit 0 "after Exit with room again"

start_program "$program" --feed 0 --resume
port=$(feed_port)
expect_game "$port" "7 0 1 14 playing" "the game taken up again"

# Another red: soon the games file alone holds it.
expect_windows 1 "the game taken up at once"
find_main_screen
click_on_board 310 256
expect_game "$port" "8 0 1 13 playing" "the red after the restart"
mkdir "$work/copy"
copy_holds() {
    cp "$games/games.db" "$work/copy/games.db"
    local id
    id=$("$program" --data-dir "$work/copy" --list-games 2> /dev/null | cut -f1 | head -n 1)
    [ -n "$id" ] && "$program" --data-dir "$work/copy" --export "$id" --json "$work/copy.json" 2> /dev/null \
        && python3 -c 'import json, sys; sys.exit(json.load(open(sys.argv[1]))["frames"][-1]["scores"] != [8, 0])' \
            "$work/copy.json"
}
wait_until copy_holds || fail "a copy of games.db alone does not hold the red a few seconds on"
echo "PASS: a full disk said, Exit asked first, every step written once there was room, and the games file alone holds them"
