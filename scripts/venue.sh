#!/usr/bin/env bash
# A venue on one machine, for a demonstration and for the tests: a mosquitto
# broker listening on loopback for the tables (MQTT) and for the pages
# (MQTT over WebSockets), and a scoreboard for each table, publishing to it
# as table 1, 2, 3, ... with its games in a folder of its own. Prints the
# address of the venue's board and of each table's board, then runs until
# interrupted (Ctrl+C), and stops everything it started.
#
# Usage: scripts/venue.sh [--program PROGRAM] [--folder FOLDER] [--tables N]
#                         [--mqtt-port PORT] [--ws-port PORT]
#                         [--league HOST:PORT [--venue NAME]]
#
#   --program    the scoreboard (build/cuetally)
#   --folder     where the broker's settings and each table's games are kept
#                (a new temporary folder, removed at the end)
#   --tables     how many tables (3)
#   --mqtt-port  the broker's port for the tables (1883)
#   --ws-port    its WebSocket port for the pages (9001)
#   --league     a league's broker to bridge the tables to, under
#                venues/NAME/ (none)
#   --venue      the venue's name there, with no spaces (hall)
#
# The folder holds broker.conf, broker.pid and table-N.pid, and each table's
# games in table-N/, for a test to stop and start them again.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
program=$here/build/cuetally
folder=
tables=3
mqtt_port=1883
ws_port=9001
league=
venue_name=hall
while [ $# -gt 0 ]; do
    case $1 in
    --program) program=$2 ;;
    --folder) folder=$2 ;;
    --tables) tables=$2 ;;
    --mqtt-port) mqtt_port=$2 ;;
    --ws-port) ws_port=$2 ;;
    --league) league=$2 ;;
    --venue) venue_name=$2 ;;
    *)
        sed -n '/^# Usage/,/^$/p' "$0" >&2
        exit 2
        ;;
    esac
    shift 2
done

# Debian keeps the broker in /usr/sbin, which a user's PATH may leave out.
broker_program=$(PATH=$PATH:/usr/local/sbin:/usr/sbin command -v mosquitto) \
    || { echo "venue.sh: mosquitto is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
[ -x "$program" ] || { echo "venue.sh: no scoreboard at $program (build it first: ./run.sh or scripts/build.sh)" >&2; exit 1; }

own_folder=
if [ -z "$folder" ]; then
    folder=$(mktemp -d)
    own_folder=$folder
fi
mkdir -p "$folder"

started=()
finish() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    wait 2> /dev/null || true
    [ -z "$own_folder" ] || rm -rf "$own_folder"
}
trap finish EXIT
trap 'exit 0' INT TERM

# The tables write on 127.0.0.1:MQTT_PORT, the pages read on
# 127.0.0.1:WS_PORT. Nothing is kept on disk: each table publishes its state
# again, retained, whenever it connects.
cat > "$folder/broker.conf" << EOF
listener $mqtt_port 127.0.0.1
allow_anonymous true
listener $ws_port 127.0.0.1
protocol websockets
persistence false
set_tcp_nodelay true
max_packet_size 2097152
EOF
# Bridged to a league as the README has it, tried again a second after the
# league is lost.
if [ -n "$league" ]; then
    cat >> "$folder/broker.conf" << EOF
connection league
address $league
topic cuetally/# out 1 "" venues/$venue_name/
restart_timeout 1
EOF
fi
"$broker_program" -c "$folder/broker.conf" 2> "$folder/broker.log" &
started+=($!)
echo $! > "$folder/broker.pid"

# Both listeners open, or the broker has ended.
listening() { (exec 3<> "/dev/tcp/127.0.0.1/$1") 2> /dev/null; }
for _ in $(seq 100); do
    listening "$mqtt_port" && listening "$ws_port" && break
    kill -0 "${started[0]}" 2> /dev/null || { cat "$folder/broker.log" >&2; exit 1; }
    sleep 0.1
done
listening "$ws_port" || { echo "venue.sh: the broker did not open its ports" >&2; exit 1; }

for table in $(seq "$tables"); do
    "$program" --data-dir "$folder/table-$table" --mqtt "127.0.0.1:$mqtt_port" --table "$table" \
        > "$folder/table-$table.log" 2>&1 &
    started+=($!)
    echo $! > "$folder/table-$table.pid"
done

pages=$(cd "$(dirname "$program")" && pwd)/feed/pages
broker=ws://127.0.0.1:$ws_port
echo "The venue's board: file://$pages/venue.html?broker=$broker"
for table in $(seq "$tables"); do
    echo "Table $table's board: file://$pages/board.html?broker=$broker&table=$table"
done
[ -z "$league" ] || echo "Bridged to the league's broker at $league as venues/$venue_name/"
echo "Ready; Ctrl+C ends the venue."
wait
