#!/usr/bin/env bash
# A frame scored from a phone. The program runs on a virtual X display with
# --feed 0 --pad; the link with its pairing code is copied from View >
# Scoring Pad (its Copy link button) and opened in headless Chromium at a
# phone's size, 390 by 844, with touch emulated: every press is a finger's
# tap. A red and the black, the pink refused (not on), a red refused while
# the Foul window is open on the desktop (the pad says why), a foul of 4 through
# the pad's points dialog, a free ball, the blue, End of Break, Undo and
# Change Scores through its dialog: the program follows each (its game as
# the feed has it), End Frame opens End of
# Frame on the desktop and the pad's OK closes it there. A second page with
# no code is refused (403) and changes nothing, and offers its pairing
# form: a wrong number is refused, the number Pairing number makes in the
# window pairs it (it is then only told the pad is in use); "Renew code" in the window
# ends the phone's pairing. The tablet's page, handed the pad from the
# window, scores the next frame's first break. The code is never written
# out. The desktop is checked pixel for pixel: the scoreboard the pad's
# steps left is the one the same steps taken on the desktop's keys leave,
# in a second run of the program. Screenshots of the pad at a phone's size
# and a tablet's (1024 by 768) are left in the given folder.
#
# Usage: pad_from_a_phone.sh PROGRAM SCREENSHOT_FOLDER CLIPBOARD
# Exits 77 (skipped) when a tool the test uses is missing.
set -euo pipefail

program=$1
shots=$2
clipboard=$3
here=$(dirname "$0")
tools="chromium import compare xwininfo"
source "$here/x_session.sh"
source "$here/browser_session.sh"

# The scoreboard under its menu bar, the clock's line aside, as a picture.
scoreboard() {
    local shot=$work/$1-screen.png x y
    read -r x y <<< "$(place_of "$main")"
    import -window root "$shot"
    convert "$shot" -crop "625x397+$x+$((y + bar))" +repage "$work/$1.png"
}

start_display
start_program "$program" --feed 0 --pad
expect_windows 2 "at start"
find_main_screen
port=$(feed_port)
grep -q "scoring pad at http://127.0.0.1:$port/pad\$" "$work/out" || fail "the program did not say where the pad is"
set_up_game "Ann Carter" "Bea Lindqvist" 2

# The link, with its code, as the Scoring Pad window copies it.
xdotool key alt+v p
pad_window=$(window_titled '^Scoring Pad$')
wait_until has_focus "$pad_window" || fail "the Scoring Pad window did not take the keys"
xdotool key alt+c
copied() { [[ "$("$clipboard")" == "http://127.0.0.1:$port/pad#code="* ]]; }
wait_until copied || fail "Copy link gave '$("$clipboard")'"
link=$("$clipboard")
code=${link#*#code=}
[ "${#code}" = 22 ] || fail "the code '$code' is not 128 bits in base64url"
# Moved off the scoreboard, which the test looks at.
xdotool windowmove "$pad_window" 0 640

start_browser
phone=$(devtools open "$link" 390 844)
text() { echo "document.getElementById('$1').textContent"; }
expect_on "$phone" "$(text p1name)" "Ann Carter" "the pad shows the game"
expect_on "$phone" "location.href" "http://127.0.0.1:$port/pad" "the code taken out of the address"
tap() { devtools tap "$phone" "$1"; }

tap '#pot-red'
expect_game "$port" "1 0 1 14 playing" "a red from the pad"
expect_on "$phone" "$(text break)" "Break 1" "the pad's break"
expect_on "$phone" "$(text ballon)" "On: Colour" "the pad's ball on"
tap '#pot-black'
expect_game "$port" "8 0 1 14 playing" "the black from the pad"
tap '#pot-pink'
expect_on "$phone" "$(text status)" "Not taken" "the pink, not on"
expect_game "$port" "8 0 1 14 playing" "the pink refused"

# While the operator enters a foul at the desk, a press of the pad is not
# taken, and the pad says why; the 0 the Foul window offers cancels it.
click_on_board $((92 + 44)) $((362 + 16))
foul_window=$(window_titled '^Foul$')
tap '#pot-red'
expect_on "$phone" "$(text status)" "Not taken: the operator is entering a foul" "a red with the Foul window open"
expect_game "$port" "8 0 1 14 playing" "the red refused with the Foul window open"
xdotool key Return
foul_closed() { ! is_shown "$foul_window"; }
wait_until foul_closed || fail "the Foul window stays open after Enter on its 0"

# A foul of 4 through the pad's points dialog: Bea to play, a free ball hers.
tap '#foul'
expect_on "$phone" "document.getElementById('fouldialog').open" true "the points dialog"
expect_on "$phone" "$(text foulquestion)" "Ann Carter has fouled. How many points is this foul worth?" "the question"
tap '[data-points="4"]'
expect_game "$port" "8 4 2 14 playing" "a foul of 4 from the pad"
tap '#freeball'
expect_game "$port" "8 5 2 14 playing" "a free ball from the pad"
tap '#pot-blue'
expect_game "$port" "8 10 2 14 playing" "the blue after the free ball"
tap '#endofbreak'
expect_game "$port" "8 10 1 14 playing" "End of Break from the pad"
tap '#undo'
expect_game "$port" "8 10 2 14 playing" "Undo from the pad"
expect_on "$phone" "$(text p2score)" 10 "the pad's score"
scoreboard_still() { scoreboard padded && scoreboard padded-again \
    && [ "$(compare -metric AE "$work/padded.png" "$work/padded-again.png" null: 2>&1)" = 0 ]; }
wait_until scoreboard_still || fail "the desktop did not settle after the pad's steps"
# The Undo puts the break of 6 level with the frame's highest and the game's,
# which from the board's next beat flash and stay bold: the picture kept is
# one taken, still, once the flashing has begun, as the keyed run's will be.
scoreboard_flashed() { scoreboard padded-again \
    && [ "$(compare -metric AE "$work/padded.png" "$work/padded-again.png" null: 2>&1)" != 0 ]; }
wait_until scoreboard_flashed || fail "the highest breaks did not flash after the pad's Undo"
wait_until scoreboard_still || fail "the desktop did not settle once the highest breaks flashed"
mkdir -p "$shots"
devtools shot "$phone" "$shots/pad-390.png"

# A page with no code: refused, and the game unchanged.
other=$(devtools open "http://127.0.0.1:$port/pad" 390 844)
unpaired="Not paired: scan the code in View > Scoring Pad on the scoreboard, or type its pairing number"
expect_on "$other" "$(text status)" "$unpaired" "no code"
devtools eval "$other" "fetch('/pad/press', {method: 'POST', headers: {'Content-Type': 'application/json'},
    body: JSON.stringify({pad: 'anotherpad', action: 'undo'})}).then(answer => window.answered = answer.status)" \
    > /dev/null
expect_on "$other" "String(window.answered)" 403 "a press without the code"
expect_game "$port" "8 10 2 14 playing" "a press without the code"

# Paired by the number the window makes, typed on the page's own form.
shows() { echo "(e => getComputedStyle(e).display !== 'none' && e.getBoundingClientRect().height > 0)(document.getElementById('$1'))"; }
expect_on "$other" "$(shows pairing)" true "the pairing form on a page without the code"
xdotool windowfocus "$pad_window"
wait_until has_focus "$pad_window" || fail "the Scoring Pad window did not take the keys for a pairing number"
xdotool key alt+n
numbered() { [[ "$("$clipboard")" =~ ^[0-9]{6}$ ]]; }
wait_until numbered || fail "Pairing number gave '$("$clipboard")'"
number=$("$clipboard")
type_number() {
    devtools eval "$other" "document.getElementById('pairnumber').value = '$1'" > /dev/null
    devtools tap "$other" '#pair'
}
type_number "$(printf '%06d' $(((10#$number + 1) % 1000000)))"
expect_on "$other" "$(text status)" "Not the pairing number: try again" "a wrong pairing number"
type_number "${number:0:3} ${number:3}"
expect_on "$other" "$(shows pairing)" false "the pairing form once paired"
devtools tap "$other" '#undo'
expect_on "$other" "$(text status)" "In use: another pad is scoring" "a press of the page paired by number"
expect_game "$port" "8 10 2 14 playing" "a press of the page paired by number, while the phone holds the pad"

# The tablet's layout, a second tab of the pairing that does not press.
tablet=$(devtools open "$link" 1024 768)
expect_on "$tablet" "$(text p2score)" 10 "the pad on a tablet"
for page in $phone $tablet; do
    expect_on "$page" "document.documentElement.scrollWidth <= innerWidth" true "the pad fits sideways"
done
devtools shot "$tablet" "$shots/pad-1024.png"

# Change Scores through the pad's dialog: Ann's score corrected to 12.
tap '#scores'
expect_on "$phone" "document.getElementById('scoresdialog').open" true "the pad's Change Scores"
expect_on "$phone" "document.getElementById('score2').value" 10 "Bea's score in Change Scores"
devtools eval "$phone" "document.getElementById('score1').value = '12'" > /dev/null
tap '#scoresok'
expect_game "$port" "12 10 2 14 playing" "Change Scores from the pad"

# End Frame from the pad opens End of Frame on the desktop; its OK on the
# pad closes it there, and the next frame is in play.
tap '#endframe'
frame=$(window_titled '^End of Frame$')
expect_on "$phone" "document.getElementById('framedialog').open" true "End of Frame on the pad"
expect_on "$phone" "$(text frameresult)" "Ann Carter wins the frame 12–10" "the frame's result on the pad"
tap '#nextframe'
closed() { ! is_shown "$frame"; }
wait_until closed || fail "End of Frame stayed open on the desktop after the pad's OK"
expect_on "$phone" "$(text p1score)" 0 "the next frame on the pad"

# The tablet, handed the pad from the window, scores the next frame's first
# break: a red and the black, then End of Break.
tap_tablet() { devtools tap "$tablet" "$1"; }
tap_tablet '#pot-red'
expect_on "$tablet" "$(text status)" "In use: another pad is scoring" "the tablet before the hand-over"
xdotool windowfocus "$pad_window"
wait_until has_focus "$pad_window" || fail "the Scoring Pad window did not take the keys"
xdotool key alt+h
read -r _ _ breaker _ <<< "$(game_on_feed "$port")"
[ "$breaker" = 1 ] && scored="8 0" || scored="0 8"
tap_tablet '#pot-red'
tap_tablet '#pot-black'
expect_game "$port" "$scored $breaker 14 playing" "a red and the black from the tablet"
tap_tablet '#endofbreak'
expect_game "$port" "$scored $((3 - breaker)) 14 playing" "End of Break from the tablet"

# Renewed from the window: the phone's pairing has ended.
xdotool windowfocus "$pad_window"
wait_until has_focus "$pad_window" || fail "the Scoring Pad window did not take the keys again"
before=$(game_on_feed "$port")
xdotool key alt+r alt+c
renewed() { [ "$("$clipboard")" != "$link" ]; }
wait_until renewed || fail "Renew code did not give a new code"
tap '#pot-red'
expect_on "$phone" "$(text status)" "$unpaired" "after Renew"
expect_on "$phone" "$(shows pairing)" true "the pairing form after Renew"
[ "$(game_on_feed "$port")" = "$before" ] || fail "a press after Renew changed the game"
if grep -qF -- "$code" "$work/out" "$work/err"; then
    fail "the code was written out"
fi
kill "$app"
wait "$app" 2> /dev/null || true
app=

# The same steps on the desktop's keys, in a game of its own: the same
# scoreboard, pixel for pixel.
rm -rf "$work/games"
start_program "$program" --feed 0
expect_windows 2 "started again"
find_main_screen
port=$(feed_port)
set_up_game "Ann Carter" "Bea Lindqvist" 2
xdotool key 1 7
expect_game "$port" "8 0 1 14 playing" "a red and the black from the keys"
xdotool key slash
window_titled '^Foul$' > /dev/null
xdotool key 4 Return
expect_game "$port" "8 4 2 14 playing" "a foul of 4 from the keys"
xdotool key asterisk 5 0
expect_game "$port" "8 10 1 14 playing" "a free ball, the blue and End of Break from the keys"
xdotool key minus
expect_game "$port" "8 10 2 14 playing" "Undo from the keys"
keyed_as_padded() { scoreboard keyed && [ "$(compare -metric AE "$work/padded.png" "$work/keyed.png" null: 2>&1)" = 0 ]; }
wait_until keyed_as_padded || fail "the scoreboard the pad left differs from the one the keys leave in \
$(compare -metric AE "$work/padded.png" "$work/keyed.png" null: 2>&1) pixels"
echo "PASS: a frame scored from a phone and a break from a tablet, the desktop following as it does its own keys; a page without the code and a renewed pairing refused; screenshots in $shots"
