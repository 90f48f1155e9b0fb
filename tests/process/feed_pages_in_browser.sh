#!/usr/bin/env bash
# The live feed's pages in a real browser. The program runs on a virtual X
# display with --feed 0; a headless Chromium shows /overlay, and /board as
# on a television and as on a phone. A red and the black potted with the
# real mouse show on every page as 1, then 8, without a reload; the boards
# write the frame's running time as the program writes a length. The program
# killed, the game played on meanwhile to two misses in a row (by PLAY_ON,
# on the program's own games file), and the program started again on the
# same port with --resume: the pages connect again by themselves, warn of
# the misses, and follow the next pot, which ends the warning. End Frame
# and the last frame: every page shows the frame's result, then the game's,
# and no ball on or points remaining. Then the pages' looks: the overlay
# transparent round its bar, ?side=top putting the bar at the top, and the
# board never cut short or scrolling sideways, down to 360 pixels wide and
# with a name of 255 letters, in the result and the warning too. Screenshots
# of the pages are left in the given folder.
#
# Usage: feed_pages_in_browser.sh PROGRAM SCREENSHOT_FOLDER PLAY_ON
# Exits 77 (skipped) when a tool the test uses is missing.
set -euo pipefail

program=$1
shots=$2
play_on=$3
here=$(dirname "$0")
tools="chromium convert"
source "$here/x_session.sh"

source "$here/browser_session.sh"

# Waits until every page shows the text in the element of the given id.
expect_on_pages() {
    local page
    for page in $pages; do
        expect_on "$page" "document.getElementById('$1').textContent" "$2" "$3"
    done
}

# Waits until every page shows the text in the element of the given id as a
# viewer sees it: "(not shown)" while the element or one round it is hidden.
expect_seen_on_pages() {
    local page
    for page in ${4:-$pages}; do
        expect_on "$page" "(element => element.checkVisibility() ? element.textContent : '(not shown)')(
            document.getElementById('$1'))" "$2" "$3"
    done
}

# Waits until both boards say whether they have lost the program.
expect_lost() {
    local page
    for page in $board $phone; do
        expect_on "$page" "!document.getElementById('status').hidden" "$1" "$2"
    done
}

# The port the program serves the feed on, once it says.
feed_port() {
    says() { grep -q 'live feed at' "$work/out"; }
    wait_until says || fail "the program did not start the live feed"
    sed -n 's|.*live feed at http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/out"
}

start_display
start_program "$program" --feed 0
expect_windows 2 "at start"
find_main_screen
port=$(feed_port)
# First to 2: two frames won end the game.
set_up_game "Ann Carter" "Bea Lindqvist" 2

start_browser
overlay=$(devtools open "http://127.0.0.1:$port/overlay" 1280 720)
board=$(devtools open "http://127.0.0.1:$port/board" 1280 720)
phone=$(devtools open "http://127.0.0.1:$port/board" 390 844)
pages="$overlay $board $phone"
# A mark that a reload of a page would wipe out.
for page in $pages; do
    devtools eval "$page" "window.neverReloaded = true" > /dev/null
done
expect_on_pages p1name "Ann Carter" "the game set up"
expect_on_pages p2name "Bea Lindqvist" "the game set up"
expect_on_pages p1score 0 "the game set up"
expect_seen_on_pages result "(not shown)" "a frame in play"
expect_seen_on_pages misses "(not shown)" "a frame in play"

# A red, then the black, by the mouse on the program's table.
click_on_board 310 256
expect_on_pages p1score 1 "a red potted"
expect_on_pages break 1 "a red potted"
expect_on_pages ballon Colour "a red potted"
click_on_board 310 298
expect_on_pages p1score 8 "the black potted after the red"
expect_on_pages break 8 "the black potted after the red"
expect_on_pages ballon Red "the black potted after the red"

# The frame's running time on the boards, written as the program writes a
# length (half a second added, so that a tick during the check changes nothing).
lengths='[0, 59, 60, 125, 3599, 3600, 3930].map(s => runningTime(Date.now() - s * 1000 - 500)).join("|")'
for page in $board $phone; do
    expect_on "$page" "$lengths" "0 s|59 s|1 min|2 min 05 s|59 min 59 s|1 h|1 h 05 min" "lengths of time"
done

# The program gone: the board says so. Meanwhile Ann fouls with a miss, Bea
# has her play again, and she misses again: 8-8, Bea at the table. Started
# again on the same port and the same games, it is followed again without a
# reload, the misses warned of until Bea pots a red.
kill -KILL "$app"
wait "$app" 2> /dev/null || true
app=
expect_lost true "the program killed"
"$play_on" "$work/games" miss4 again miss4 || fail "the game could not be played on"
start_program "$program" --resume --feed "$port"
[ "$(feed_port)" = "$port" ] || fail "the program started again on port $(feed_port), not $port"
expect_windows 1 "resumed at once"
find_main_screen
wait_until has_focus "$main" || fail "the main screen did not take the keys after --resume"
expect_on_pages p2score 8 "two misses while the program was away"
expect_seen_on_pages misses "Ann Carter: 2 misses — a third loses the frame" "two misses in a row"
click_on_board 310 256
expect_on_pages p2score 9 "a red potted after the restart"
expect_on_pages break 1 "a red potted after the restart"
expect_seen_on_pages misses "(not shown)" "a red potted after the misses"
expect_lost false "the program started again"
for page in $pages; do
    expect_on "$page" "window.neverReloaded === true" true "no reload"
done

mkdir -p "$shots"
devtools shot "$board" "$shots/feed-board-1280.png"
devtools shot "$phone" "$shots/feed-board-390.png"
devtools shot "$overlay" "$shots/feed-overlay-1280.png" transparent
# The overlay as a stream would show it, over a picture.
convert -size 1280x720 radial-gradient:'#2e7d4a-#0b2416' "$shots/feed-overlay-1280.png" -composite -depth 8 \
    "$shots/feed-overlay-over-picture-1280.png"
[ "$(convert "$shots/feed-overlay-1280.png" -format '%[fx:p{0,0}.a]' info:)" = 0 ] \
    || fail "the overlay is not transparent round its bar (see $shots/feed-overlay-1280.png)"

# The bar at the bottom, and at the top with ?side=top.
bar_in_top_half='document.getElementById("bar").getBoundingClientRect().bottom < innerHeight / 2'
expect_on "$overlay" "$bar_in_top_half" false "the overlay at the bottom"
top=$(devtools open "http://127.0.0.1:$port/overlay?side=top" 1280 720)
expect_on "$top" "document.getElementById('p2score').textContent" 9 "the overlay at the top"
expect_on "$top" "$bar_in_top_half" true "the overlay at the top"

# End Frame at 8-9: every page names the winner and the score, and shows
# no ball on, no points remaining and no snookers. Enter closes End of
# Frame and the next frame is in play.
end_frame() {
    click_on_board $((534 + 44)) $((373 + 11))
    frame=$(window_titled '^End of Frame$')
    wait_until has_focus "$frame" || fail "the End of Frame window did not take the keys"
}
end_frame
expect_seen_on_pages result "Bea Lindqvist wins the frame 9–8" "End Frame at 8-9"
expect_seen_on_pages ballon "(not shown)" "the frame over"
expect_seen_on_pages remaining "" "the frame over" "$board $phone"
expect_seen_on_pages snookers "" "the frame over" "$board $phone"
devtools shot "$board" "$shots/feed-board-frame-over-1280.png"
xdotool key Return
expect_seen_on_pages ballon Red "the next frame"
expect_seen_on_pages result "(not shown)" "the next frame"

# Bea breaks off the second frame, pots a red and wins it: the game's result.
click_on_board 310 256
expect_on_pages p2score 1 "a red in the second frame"
end_frame
expect_seen_on_pages result "Bea Lindqvist wins the frame 1–0" "the last frame over"
xdotool key Return
expect_seen_on_pages result "Bea Lindqvist wins 2–0" "the game won"
expect_seen_on_pages ballon "(not shown)" "the game won"
expect_seen_on_pages remaining "" "the game won" "$board $phone"

# The board at 360 pixels and at 1280, and the overlay, with the longest name
# and the widest scores, the game's result and a warning of misses: only the
# names give way, with "…"; nothing scrolls sideways.
devtools size "$phone" 360 740
long='"Bea ".repeat(64).slice(0, 255)'
extremes="fetch('/state.json').then(answer => answer.json()).then(shown => show({...shown,
    players: [{...shown.players[0], score: -32768}, {...shown.players[1], name: $long, score: 147, missesInARow: 2}],
    result: shown.result.replace('Bea Lindqvist', $long),
    missWarning: $long + ': 2 misses — a third loses the frame'}))"
cut_short='[...document.querySelectorAll("#board *, #overlay *")]
    .filter(element => element.scrollWidth > element.clientWidth)
    .map(element => element.id + (getComputedStyle(element).textOverflow === "ellipsis" ? "…" : "")).join(" ")'
for page in $pages; do
    devtools eval "$page" "$extremes" > /dev/null
    width=$(devtools eval "$page" innerWidth)
    expect_on "$page" "$cut_short" "p2name… resultwho… misseswho…" "what is cut short at $width pixels"
    expect_on "$page" "document.documentElement.scrollWidth <= innerWidth" true "at $width pixels"
done
echo "PASS: the overlay and the board followed the pots, the misses, the frame's and the game's result, and the program's restart, without a reload; screenshots in $shots"
