#!/usr/bin/env bash
# A league of venues, bridged as the README has it: a league's mosquitto of
# the test's own, on ports of its own (MQTT for the venues' bridges,
# WebSockets for the pages), and a venue as scripts/venue.sh starts it, its
# broker bridged to the league's under venues/Hall/, with three tables'
# programs publishing to it on a virtual X display. A headless Chromium shows
# the league's board (venue.html?broker=...&league) at 1920 by 1080, read
# from the league's broker alone: it follows a pot on each table through the
# bridge, each card named with its venue and table, and table 2 killed shows
# offline there. Another venue's tables, published on the league's broker,
# take their place in the order of the venues, then the tables; a venue's
# name with markup is shown as text, and an empty one not at all. The venue's
# own board on the league's broker (no &league) shows no table.
#
# Usage: league_over_a_bridge.sh PROGRAM VENUE_SCRIPT DOCUMENT
#   DOCUMENT: a document of a frame in play, for the other venue's tables.
# Exits 77 (skipped) when a tool the test uses is missing.
set -euo pipefail

program=$1
venue_script=$2
document=$3
here=$(dirname "$0")
tools="chromium mosquitto_pub"
source "$here/x_session.sh"
source "$here/browser_session.sh"
source "$here/venue_tables.sh"

start_display

# The league's broker: the venues' bridges write on its MQTT port, the
# pages read on its WebSocket port.
league_port=$(free_port)
league_ws_port=$(free_port)
cat > "$work/league.conf" << EOF
listener $league_port 127.0.0.1
allow_anonymous true
listener $league_ws_port 127.0.0.1
protocol websockets
persistence false
EOF
mosquitto -c "$work/league.conf" 2> "$work/league.log" &
others+=($!)
listening() { (exec 3<> "/dev/tcp/127.0.0.1/$1") 2> /dev/null; }
wait_until listening "$league_port" && wait_until listening "$league_ws_port" \
    || fail "the league's broker did not start: $(cat "$work/league.log")"

# A port found free may be taken by another program before the venue's
# broker listens on it: the venue is then started again, on other ports.
ready() { grep -qs '^Ready' "$work/venue.out"; }
for attempt in 1 2 3; do
    venue=$work/venue$attempt
    "$venue_script" --program "$program" --folder "$venue" --mqtt-port "$(free_port)" --ws-port "$(free_port)" \
        --league "127.0.0.1:$league_port" --venue Hall > "$work/venue.out" 2> "$work/err" &
    others+=($!)
    if wait_until ready; then
        break
    fi
    grep -qs 'Unable to create' "$work/err" && [ "$attempt" -lt 3 ] || fail "the venue did not start"
    kill "${others[-1]}" 2> /dev/null || true
done

pages=$(dirname "$program")/feed/pages
league=ws://127.0.0.1:$league_ws_port
names='[...document.querySelectorAll(".table")].map(card => card.dataset.venue + ":" + card.dataset.table).join(" ")'
start_browser
board=$(devtools open "file://$pages/venue.html?broker=$league&league" 1920 1080)
expect_on "$board" "$names" "Hall:1 Hall:2 Hall:3" "the venue's three tables through the bridge"
expect_on "$board" "$(card 1 Hall)" "Hall|1|||||-|No game yet|online" "a table with no game yet"
expect_on "$board" "$status" "(none)" "the league's broker reached"
expect_on "$board" "document.title" "The Cuetally - League" "the league's board"

pot_on_three_tables
expect_on "$board" "$(card 1 Hall)" "Hall|1|Ann 1|8|Bea 1|0|Break 8|-|online" "a red and the black on table 1"
expect_on "$board" "$(card 2 Hall)" "Hall|2|Ann 2|1|Bea 2|0|Break 1|-|online" "a red on table 2"
expect_on "$board" "$(card 3 Hall)" "Hall|3|Ann 3|7|Bea 3|0|Break 7|-|online" "a red and the pink on table 3"

# Table 2 killed: its last will, given by the venue's broker, crosses the
# bridge and greys it on the league's board, its last score kept.
kill -KILL "$(cat "$venue/table-2.pid")"
expect_on "$board" "$(card 2 Hall)" "Hall|2|Ann 2|1|Bea 2|0|Break 1|-|offline" "table 2 killed"
expect_on "$board" "$(card 1 Hall)" "Hall|1|Ann 1|8|Bea 1|0|Break 8|-|online" "table 1 after table 2 was killed"

# Another venue, as its bridge would publish it: in the order of the venues'
# names, then the tables', "9" before "10".
publish() { mosquitto_pub -p "$league_port" -r -t "venues/$1/cuetally/$2/state" -f "$document"; }
publish Annex 10
publish Annex 9
expect_on "$board" "$names" "Annex:9 Annex:10 Hall:1 Hall:2 Hall:3" "two venues in order"
expect_on "$board" "$(card 10 Annex)" "Annex|10|Ann Carter|16|Bea Lindqvist|7|Break 16|-|online" "the other venue's table"

# A venue's name with markup, shown as text; an empty one names no venue.
markup='<img src=x onerror=window.ran=1>'
publish "$markup" 1
publish "" 1
expect_on "$board" "$(card 1 "$markup")" "$markup|1|Ann Carter|16|Bea Lindqvist|7|Break 16|-|online" \
    "a venue's name with markup, as text"
expect_on "$board" "document.querySelectorAll('.table').length + ' ' + document.querySelectorAll('img').length + ' ' + window.ran" \
    "6 0 undefined" "a venue's name never made into elements, nor run, and an empty one ignored"

# The venue's own board on the league's broker reads cuetally/+/ alone: no table.
own=$(devtools open "file://$pages/venue.html?broker=$league" 1280 720)
expect_on "$own" "$status + ' ' + document.querySelectorAll('.table').length" "(none) 0" "the venue's board on a league's broker"
expect_on "$own" "document.getElementById('empty').hidden" false "the venue's board on a league's broker"
echo "PASS: the league's board followed a venue's three tables through the bridge, a table killed, and another venue's tables in order"
