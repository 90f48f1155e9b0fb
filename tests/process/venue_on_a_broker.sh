#!/usr/bin/env bash
# A venue on one machine, as scripts/venue.sh starts it: a mosquitto of the
# test's own, on ports of its own, with a WebSocket listener, and three
# tables' programs publishing to it, on a virtual X display. A headless
# Chromium shows the venue's board at 1920 by 1080, table 2's board and
# table 3's overlay, all read from the broker, from the disk. Each table is set up and scored with the keys,
# and the venue's board follows every table, the table's board its own.
# Table 2 killed shows offline on both; started again (with its live feed,
# whose /venue shows the venue too) its card keeps its game, waiting to be
# taken up, and goes on as it was once "Resume" is pressed; the broker stopped and started again: both pages say
# "offline" and take up the tables again by themselves. Then what anyone
# may publish: a document of another version, text that is no JSON, a
# message of 1 MiB, names and a table's name with markup, a flood of 2,000
# states of one table, and more tables than a grid holds: shown as text or
# ignored, never run, the flood's last state shown; a table's state cleared
# takes it off the board. Last, a broker that drops every connection: the
# venue's board tries again after pauses that grow.
#
# Usage: venue_on_a_broker.sh PROGRAM VENUE_SCRIPT DOCUMENT
#   DOCUMENT: a document of a frame in play, made into the untrusted ones.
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
venue=$work/venue
mqtt_port=$(free_port)
ws_port=$(free_port)
"$venue_script" --program "$program" --folder "$venue" --mqtt-port "$mqtt_port" --ws-port "$ws_port" \
    > "$work/venue.out" 2> "$work/err" &
others+=($!)
ready() { grep -q '^Ready' "$work/venue.out"; }
wait_until ready || fail "the venue did not start"
broker=ws://127.0.0.1:$ws_port
pages=$(dirname "$program")/feed/pages
[ "$(sed -n "s/^The venue's board: //p" "$work/venue.out")" = "file://$(cd "$pages" && pwd)/venue.html?broker=$broker" ] \
    || fail "the venue's board is not where the script says: $(cat "$work/venue.out")"

names='[...document.querySelectorAll(".table")].map(card => card.dataset.table).join(" ")'

start_browser
venue_page=$(devtools open "file://$pages/venue.html?broker=$broker" 1920 1080)
board=$(devtools open "file://$pages/board.html?broker=$broker&table=2" 1280 720)
overlay=$(devtools open "file://$pages/overlay.html?broker=$broker&table=3" 1280 720)
expect_on "$venue_page" "$names" "1 2 3" "three tables started"
expect_on "$venue_page" "$(card 1)" "||||-|No game yet|online" "a table with no game yet"
expect_on "$venue_page" "$status" "(none)" "the broker reached"

pot_on_three_tables
expect_on "$venue_page" "$(card 1)" "Ann 1|8|Bea 1|0|Break 8|-|online" "a red and the black on table 1"
expect_on "$venue_page" "$(card 2)" "Ann 2|1|Bea 2|0|Break 1|-|online" "a red on table 2"
expect_on "$venue_page" "$(card 3)" "Ann 3|7|Bea 3|0|Break 7|-|online" "a red and the pink on table 3"
expect_on "$board" "document.getElementById('p1name').textContent" "Ann 2" "table 2's board"
expect_on "$board" "document.getElementById('p1score').textContent" 1 "table 2's board"
expect_on "$board" "$status" "(none)" "table 2's board"
expect_on "$overlay" "document.getElementById('p1score').textContent + ' ' + document.getElementById('break').textContent" \
    "7 7" "table 3's overlay"

# Three tables fill the screen as a grid, every card whole.
fits='(cards => cards.length === 3 && cards.every(card => { const box = card.getBoundingClientRect();
    return box.width > 400 && box.bottom <= innerHeight && box.right <= innerWidth; }))(
    [...document.querySelectorAll(".table")]) && !document.body.classList.contains("paged")'
expect_on "$venue_page" "$fits" true "three tables as a grid at 1920 by 1080"

# Table 2 killed: its last will greys it; started again, it is back as it was
# and goes on being followed.
table2=$(cat "$venue/table-2.pid")
kill -KILL "$table2"
expect_on "$venue_page" "$(card 2)" "Ann 2|1|Bea 2|0|Break 1|-|offline" "table 2 killed"
expect_on "$board" "$status" "Offline: table 2 is not connected" "table 2 killed"
# Started again with its live feed too, whose /venue reads the broker as well:
# until its game is taken up, its card keeps the game as it was left, waiting.
"$program" --data-dir "$venue/table-2" --mqtt "127.0.0.1:$mqtt_port" --table 2 --feed 0 \
    > "$work/out" 2>> "$work/err" &
others+=($!)
echo $! > "$venue/table-2.pid"
waiting="(card => card.classList.contains('waiting') + '|' + (card.querySelector('.time').checkVisibility()
    ? card.querySelector('.time').textContent.split(' · ')[0] : '-'))(
    [...document.querySelectorAll('.table')].find(card => card.dataset.table === '2'))"
expect_on "$venue_page" "$(card 2)" "Ann 2|1|Bea 2|0|Break 1|-|online" "table 2 started again"
expect_on "$venue_page" "$waiting" "true|Waiting to be taken up" "table 2 started again, its game not taken up"
# "Resume" in its setup window (510 by 142 with the game offered).
find_setup() { setup=$(window_of "$(cat "$venue/table-2.pid")" 510); }
wait_until find_setup || fail "table 2 started again shows no setup window"
click_in "$setup" $((416 + 40)) $((108 + 4 + 12))
expect_on "$venue_page" "$waiting" "false|Frame 1" "table 2's game taken up"
expect_on "$board" "$status" "(none)" "table 2 started again"
served=$(devtools open "http://127.0.0.1:$(feed_port)/venue?broker=$broker" 1280 720)
expect_on "$served" "$(card 2)" "Ann 2|1|Bea 2|0|Break 1|-|online" "the venue's board served by the feed"
keys_on 2 7
expect_on "$venue_page" "$(card 2)" "Ann 2|8|Bea 2|0|Break 8|-|online" "the black on table 2 after its restart"
expect_on "$board" "document.getElementById('p1score').textContent" 8 "the black on table 2 after its restart"

# The broker gone, then back: the pages say so, and take up the tables again
# by themselves once the tables have published again.
kill "$(cat "$venue/broker.pid")"
expect_on "$venue_page" "$status" "Offline: reconnecting to the broker…" "the broker stopped"
expect_on "$board" "$status" "Offline: reconnecting to the broker…" "the broker stopped"
mosquitto -c "$venue/broker.conf" 2>> "$work/err" &
others+=($!)
expect_on "$venue_page" "$status" "(none)" "the broker back" 30
expect_on "$venue_page" "$(card 3)" "Ann 3|7|Bea 3|0|Break 7|-|online" "the broker back" 30
expect_on "$board" "$status" "(none)" "the broker back" 30
keys_on 2 1
expect_on "$venue_page" "$(card 2)" "Ann 2|9|Bea 2|0|Break 9|-|online" "a red on table 2 after the broker's return"
expect_on "$board" "document.getElementById('break').textContent" 9 "a red on table 2 after the broker's return"

# What anyone may publish, made from a document of a frame in play.
publish() { mosquitto_pub -p "$mqtt_port" -r -t "cuetally/$1/state" "${@:2}"; }
made() { "$python" -c "import json, sys; match = json.load(open('$document')); $1; print(json.dumps(match))"; }
markup='<img src=x onerror="window.ran = 1">'
# A table's name with markup (and no "/", which would make it another topic).
table_markup='<img src=x onerror=window.ran=2>'
publish markup -m "$(made "match['players'][0]['name'] = '''$markup'''")"
publish "$table_markup" -m "$(made "match['result'] = '''$markup'''; match['state'] = 'frame over'")"
publish newer -m "$(made "match['version'] = 2")"
publish wrong -m "$(made "match['players'][0]['score'] = '<script>window.ran = 1</script>'")"
publish text -m 'not a document'
# A document padded to 1 MiB: too large to be read at all. The broker, whose
# packets are capped, drops the client that sends it, which may or may not
# have finished sending by then: either way nothing of it reaches a page.
made pass | tr -d '\n' > "$work/one"
{ head -c 1048576 /dev/zero | tr '\0' ' '; cat "$work/one"; } > "$work/huge"
publish huge -f "$work/huge" 2> /dev/null || true
"$python" -c "import json; match = json.load(open('$document'))
for score in range(2000):
    match['players'][0]['score'] = score
    print(json.dumps(match))" | mosquitto_pub -p "$mqtt_port" -r -t cuetally/flood/state -l
expect_on "$venue_page" "$(card flood)" "Ann Carter|1999|Bea Lindqvist|7|Break 16|-|online" "the flood's last state"
expect_on "$venue_page" "$names" "$table_markup 1 2 3 flood markup" "only the documents of version 1 shown"
expect_on "$venue_page" "$(card markup)" "$markup|16|Bea Lindqvist|7|Break 16|-|online" "a name with markup, as text"
expect_on "$venue_page" "[...document.querySelectorAll('.table')].find(card => card.dataset.table === '$table_markup')
    .querySelector('.result').textContent" "$markup" "a result with markup, as text"
board_of_markup=$(devtools open "file://$pages/board.html?broker=$broker&table=markup" 1280 720)
expect_on "$board_of_markup" "document.getElementById('p1name').textContent" "$markup" "a name with markup on a board"
for page in $venue_page $board_of_markup; do
    expect_on "$page" "document.querySelectorAll('img, script:not(body > script)').length + ' ' + window.ran" \
        "0 undefined" "markup from the broker is never made into elements, nor run"
done
# A board's table that is no table's name: a wildcard would read any table.
wildcard=$(devtools open "file://$pages/board.html?broker=$broker&table=%2B" 1280 720)
expect_on "$wildcard" "$status" "Name the table in the address: ?broker=ws://HOST:PORT&table=NAME" "a wildcard for a table"
# A later message that is no document leaves the board as it was.
publish markup -m 'not a document'
publish markup -m "$(made "match['version'] = 2; match['players'][0]['name'] = 'Newer'")"
# Read once a message sent after them is: the broker keeps their order.
mosquitto_pub -p "$mqtt_port" -r -t cuetally/markup/online -m false
expect_on "$board_of_markup" "$status" "Offline: table markup is not connected" "the messages after the document read"
expect_on "$board_of_markup" "document.getElementById('p1name').textContent" "$markup" "no document, nothing changed"

# More tables than stay readable on one screen at 1920 by 1080: shown a page
# at a time, the page named.
for table in $(seq 4 30); do
    publish "extra $table" -f "$work/one"
done
expect_on "$venue_page" "document.body.classList.contains('paged') + ' ' + document.querySelectorAll('.table').length + ' '
    + document.getElementById('pages').textContent.replace(/^Page [12] /, 'Page N ')" "true 33 Page N of 2" "33 tables paged"
# Their states cleared: they leave the board, which is one grid again.
for table in $(seq 4 30); do
    publish "extra $table" -n
done
for table in markup "$table_markup" flood; do
    publish "$table" -n
done
mosquitto_pub -p "$mqtt_port" -r -t cuetally/markup/online -n
expect_on "$venue_page" "$names" "1 2 3" "the states cleared"
expect_on "$venue_page" "$fits" true "a grid again"
# A broker that takes each connection and drops it at once: the venue's board
# says it is offline and tries again after pauses that grow (1, 2, 4 s).
dropper=$(free_port)
"$python" -c "import socket, time
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(('127.0.0.1', $dropper))
server.listen(8)
server.settimeout(0.2)
tries = []
deadline = time.monotonic() + 15
while len(tries) < 4 and time.monotonic() < deadline:
    try:
        client, _ = server.accept()
    except socket.timeout:
        continue
    tries.append(time.monotonic())
    client.close()
pauses = [later - earlier for earlier, later in zip(tries, tries[1:])]
print(' '.join(f'{pause:.1f}' for pause in pauses))
# A pause can come late on a busy machine, never early.
growing = len(pauses) == 3 and all(pause >= 0.9 * 2 ** index for index, pause in enumerate(pauses))
print('growing' if growing else 'not growing')" > "$work/pauses" &
dropping=$!
others+=($dropping)
dropped=$(devtools open "file://$pages/venue.html?broker=ws://127.0.0.1:$dropper" 1280 720)
expect_on "$dropped" "$status" "Offline: reconnecting to the broker…" "a broker that drops every connection"
wait "$dropping"
[ "$(tail -n 1 "$work/pauses")" = growing ] \
    || fail "the pauses between tries were $(head -n 1 "$work/pauses") s, not at least 1, 2 and 4"
echo "PASS: the venue's board and a table's board followed three tables through the broker, a table's and the broker's restarts, and showed what anyone may publish as text or not at all"
